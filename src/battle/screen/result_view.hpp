// The screen after a match: who won, both players, and the rewards counting up.
#pragma once

#include <array>

#include "engine/timing/countdown.hpp"
#include "framework/core/singleton_behaviour.hpp"
#include "online/requests/battle_records.hpp"

namespace orb {

class Button;
class Image;
class SkeletonPlay;
class Text;

// The pointers to nodes and widgets are null until build has run. They refer to parts of this
// view's own node tree and do not own them.
class ResultView : public SingletonBehaviour<ResultView> {
public:
    static const BattleEndPlayerInfo& ownRecord(const BattleEnd& data);

    void showView(const BattleEnd& data, const BattlePlayer& selfInfo, const BattlePlayer& enemyInfo);
    void hideView();
    const std::optional<BattleEndPlayerInfo>& endInfo() const { return _endInfo; }

protected:
    void build() override;
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    // Start waits while the first count runs, Eard lasts for one update in which doubling may
    // begin, and End does nothing.
    enum class viewState { Start, Eard, End };

    // A set of pointers into one half of the players' panel. create makes the widgets, and show
    // can fill them again for each match.
    struct PlayerPanel {
        Image* head = nullptr;
        Image* card = nullptr;
        Text* name = nullptr;
        Text* score = nullptr;
        Node* crown = nullptr;

        static PlayerPanel create(Node& parent, bool own);
        void show(const BattlePlayer& player, int points, bool won) const;
    };

    void buildRewards(Node& parent);
    void freshSelf(const BattleEndPlayerInfo& info, const BattlePlayer& player);
    void freshEnemy(const BattlePlayer& player);
    void freshStar();
    void doubleRewards();
    void clickDouble();
    void clickSure();
    void CheckCurrentUI();
    void clearEffect();

    PlayerPanel self_, enemy_;
    Text* resultText = nullptr;
    SkeletonPlay* winAni1 = nullptr;
    SkeletonPlay* winAni2 = nullptr;
    SkeletonPlay* loseAni1 = nullptr;
    // The array's length sets how many stars are both built and refreshed.
    std::array<Image*, 3> stars{};
    Text* cupSymbol = nullptr;
    Text* eardCup = nullptr;
    Text* eardMoney = nullptr;
    Text* eardActive = nullptr;
    Node* fireObj = nullptr;
    Button* btnDouble = nullptr;
    Button* btnSure = nullptr;

    // Starts at End, so that update does nothing before the first showView.
    viewState _state = viewState::End;
    Countdown waitTime;
    // Empty until the first result is shown, so users of endInfo() have to test it. Hiding the
    // view does not clear it.
    std::optional<BattleEndPlayerInfo> _endInfo;
};

}  // namespace orb
