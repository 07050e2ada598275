// The bracket of the tournament that the player is in. It follows the room that the server pushes, shows the prize at
// the end, and lets him leave only when he has no match left to play.
#pragma once

#include "framework/tables/rewards.hpp"
#include "framework/views/ui_base.hpp"
#include "lobby/interval.hpp"
#include "online/requests/tour_records.hpp"

namespace orb {

class CupBattleItem;
class Image;
class RewardStrip;
class RulePanel;
class ScrollView;

class CupView : public UIBase {
public:
    void OnEnter(const Args& obj) override;

protected:
    void build() override;
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void buildPrize();
    void buildBracket();
    void buildBanner();
    // Shows the cells that a tournament of that many players has, and lists them in `allRooms`.
    void chooseCells(int playerCount);

    void showOffer();
    void followPlayerRoom();
    void followRoom(const std::string& roomId);
    void dropPlayerRoom();
    void dropRoom();
    void onRoomState(TourBattleInfo state);
    void InitRoomInfo();
    void ShowStaring();
    void showRewards();

    void askToLeave();
    bool CanExit() const;
    void leave();

    Image* AwardIcon = nullptr;
    Image* RuleIcon = nullptr;
    Button* Close = nullptr;
    Button* RuleBtn = nullptr;
    RulePanel* RuleObj = nullptr;
    std::vector<CupBattleItem*> Round3;  // the opening matches of eight players
    std::vector<CupBattleItem*> Round2;
    CupBattleItem* Round1 = nullptr;
    RewardStrip* ShowItems = nullptr;
    ScrollView* Scroll = nullptr;
    Node* StartingObj = nullptr;
    Node* bracket_ = nullptr;

    std::optional<TourBattleInfo> tourInfo;
    std::optional<TourItem> tourData;
    std::vector<CupBattleItem*> allRooms;
    std::optional<std::string> roomID;  // while its push is subscribed
    bool awaitsRoom_ = false;           // the player-room push is subscribed
    std::vector<DisplayItem> rewards;
    Interval refreshTime{1};
};

}  // namespace orb
