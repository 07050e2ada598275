// The pop-up that shows whatever the server has granted, one reward after another, and the gains of a match.
#pragma once

#include <array>
#include <deque>

#include "framework/core/singleton_behaviour.hpp"
#include "framework/look/row_list.hpp"
#include "framework/reward/get_card_item.hpp"
#include "framework/reward/reward_backend.hpp"
#include "framework/tables/table_manager.hpp"

namespace orb {

// Two kinds of display share this pop-up: three that a timer hides, and the card display, which
// stays until the player takes it. `_showing` joins them: `checkQueue` starts nothing while it is
// set. `update` does the polling, so a display has only to clear the flag when it ends, and the
// next reward follows at a later check.
class GetManager : public SingletonBehaviour<GetManager> {
public:
    explicit GetManager(std::unique_ptr<RewardBackend> backend) : backend_(std::move(backend)) {}

    // Replaces the rewards still waiting. A card or a pick that is on screen stays until it is taken.
    void ShowItems(const std::vector<DisplayItem>& items);
    void ShowGold();
    void ShowBattleEndObj(bool gold, bool cup, bool active);

protected:
    void build() override;
    void awake() override;
    void update() override;

private:
    // A reward with its table row, looked up once in `ShowItems`; rewards without a row never get
    // this far.
    struct Waiting {
        DisplayItem reward;
        Row<ItemConfig> item;
    };
    // Goes from Closed to Open to Leaving and back. Leaving lasts while the take plays: replies
    // are ignored by then, but the queue still waits.
    enum class CardStage { Closed, Open, Leaving };
    enum class ShowType { OneCard = 1, MoreCards = 2 };
    // The values index `BattleEndObj`, so their order has to match the order in which that array
    // is filled.
    enum Mark { GoldMark, CupMark, ActiveMark };

    void buildGold();
    void buildItem();
    void buildCards();
    void buildBattleEnd();
    void placeTiles();

    void checkQueue();
    void show(const Waiting& next);
    void openDraw();

    // The displays that go away by themselves.
    void showGold(int amount);
    void showItem(const RewardItem& reward);
    Routine showMarks(bool gold, bool cup, bool active);
    void showFor(Node& display, float duration);
    void refreshTopAfter(float delay);
    void hideDisplays();

    // The display that waits for the player.
    void openCards(ShowType layout);
    void setLayout(ShowType layout);
    void showOneCard(const std::string& id, int count);
    // Takes its argument by value because the routine reads it across a wait.
    Routine showPick(DisplayItem pick);
    void bindCards(const std::vector<std::string>& ids);
    void setReplaceCount(int count);
    void showButtons(bool pick, bool sure);
    void reroll();
    void take();
    void playTake();
    void closeCards();
    // False during Leaving too, so a second reply to a take can't play it again.
    bool isOpenPick(const std::string& uuid) const { return cardStage_ == CardStage::Open && uuid == _uuid; }

    static constexpr int rerollsPerPick = 3;
    static constexpr const char* _highlottery = "highlottery";
    static constexpr const char* _lowlottery = "lowlottery";

    Node* GoldRoot = nullptr;
    Node* ItemRoot = nullptr;
    Node* CardRoot = nullptr;
    Node* OneCardRoot = nullptr;
    Node* MoreCardRoot = nullptr;
    Node* BattleEndRoot = nullptr;
    std::array<SkeletonPlay*, 3> BattleEndObj{};
    Button* RefreshBtn = nullptr;
    Button* GetBtn = nullptr;
    Button* SureBtn = nullptr;
    Text* RefreshLabel = nullptr;
    std::array<Image*, 2> ItemIcons{};
    Text* CardCount = nullptr;
    GetCardItem* BigItem = nullptr;
    RowList<GetCardItem> MoreItems;
    SkeletonPlay* BoxSkeleton = nullptr;
    SkeletonPlay* goldBurst_ = nullptr;
    Text* goldLabel_ = nullptr;
    Text* itemLabel_ = nullptr;
    Text* cardDesc_ = nullptr;

    std::unique_ptr<RewardBackend> backend_;
    float _doTime = 0;
    bool _showing = false;
    // A ticket has been shown and its draw has yet to open.
    bool _hasDraw = false;
    int _drawType = 0;
    std::deque<Waiting> _waitList;
    CardStage cardStage_ = CardStage::Closed;
    ShowType _showType = ShowType::OneCard;
    // The pick that is on offer; empty while a single granted card is shown.
    std::string _uuid;
    // Re-rolls left for this pick. At 0 the button is grey and `reroll` returns at once.
    int _replaceCount = 0;
    // The running `showMarks`, kept so that a new match can stop it.
    RoutineId marks_ = RoutineId::None;
};

}  // namespace orb
