// Covers the lobby while the server looks for an opponent, shows the one it finds, and then lets the match begin.
#pragma once

#include "framework/core/singleton_behaviour.hpp"
#include "online/requests/battle_records.hpp"

namespace orb {

class Button;
class Image;
class SkeletonPlay;
class Text;

class MatchingView : public SingletonBehaviour<MatchingView> {
public:
    static constexpr float searchLimit = 30;
    static constexpr float opponentTime = 2;

    void showView();
    void cancelMatch();
    // Starts the match `opponentTime` later, also when the overlay is not shown, as in a tournament.
    void showOpponent(const BattlePlayer& self, const BattlePlayer& enemy);
    void hideView() { setActive(false); }

protected:
    void build() override;
    void awake() override;
    void update() override;

private:
    struct PlayerPlate {
        Image* head = nullptr;
        Text* name = nullptr;
        Text* cups = nullptr;
        Image* segIcon = nullptr;

        static PlayerPlate create(Node& parent, bool own);
        void show(const BattlePlayer& player) const;
    };

    void showElapsed(int seconds);
    void hideMe();

    Node* findPart = nullptr;
    Node* enemyPart = nullptr;
    PlayerPlate self_, enemy_;
    SkeletonPlay* versus = nullptr;
    Text* estlmated = nullptr;
    Text* elapsed = nullptr;
    Button* btnCancel = nullptr;

    double nowtime = 0;
    int shownSeconds_ = 0;
    bool isCancel = false;
};

}  // namespace orb
