// The queue of rewards, and the displays that go away by themselves.
#include "framework/reward/get_manager.hpp"

#include "engine/log.hpp"
#include "engine/timing/time.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/resources/audio_manager.hpp"
#include "framework/reward/reward_times.hpp"
#include "framework/reward/show_item.hpp"
#include "framework/text/localization_manager.hpp"

namespace orb {
namespace {

constexpr int goldDraw = 3;
constexpr int ordinaryDraw = 1;
// The name the hide timer is booked under, so that it can be cancelled without touching the other
// delayed calls.
constexpr const char* hideCall = "hideDisplays";

}  // namespace

void GetManager::awake() {
    SingletonBehaviour::awake();
    RefreshBtn->clicked.add(*this, [this] { reroll(); });
    GetBtn->clicked.add(*this, [this] { take(); });
    SureBtn->clicked.add(*this, [this] { playTake(); });
    UIManager::addClickSounds(*CardRoot);
}

void GetManager::ShowItems(const std::vector<DisplayItem>& items) {
    setReplaceCount(rerollsPerPick);
    // A card display still on screen keeps the new queue waiting. A display that runs on a timer
    // does not: the next reward may cut it short.
    _showing = cardStage_ != CardStage::Closed;
    _hasDraw = false;
    _waitList.clear();
    for (const auto& reward : items) {
        auto item = findItem(reward.beforeItemId);
        // Gold is shown without an entry; every other display needs its first.
        if (item && (item->itemType == ItemType::Gold || !reward.rewardItems.empty())) {
            _waitList.push_back({reward, std::move(item)});
        }
    }
    // Lowest `sort` first; being stable, it keeps rewards of equal rank in the order they came.
    // The filter above guarantees that `item` is there to read.
    std::ranges::stable_sort(_waitList, {}, [](const Waiting& waiting) { return waiting.item->sort; });
    setActive(true);
}

void GetManager::update() {
    _doTime += Time::delta();
    if (_doTime < RewardTimes::queueCheck) return;
    _doTime = 0;
    checkQueue();
}

// Waiting rewards come first, then the draw a ticket has earned, and only then does the pop-up
// close. At most one of these happens per check.
void GetManager::checkQueue() {
    if (_showing) return;
    if (!_waitList.empty()) {
        const Waiting next = std::move(_waitList.front());
        _waitList.pop_front();
        show(next);
    } else if (_hasDraw) {
        openDraw();
    } else {
        hideDisplays();
        setActive(false);
    }
    // The cards' backdrop was kept in case another card followed.
    if (cardStage_ == CardStage::Closed) CardRoot->setActive(false);
}

void GetManager::show(const Waiting& next) {
    const auto& rewards = next.reward.rewardItems;
    const RewardItem first = rewards.empty() ? RewardItem{} : rewards.front();  // only for gold
    switch (next.item->itemType) {
        case ItemType::Gold: showGold(first.count); break;
        case ItemType::Card: showOneCard(next.item->itemId, first.count); break;
        case ItemType::CardPick:
        // The pick is copied into the routine, because `next` is gone by the time the routine
        // resumes after its wait.
        case ItemType::PerkPick: startRoutine(showPick(next.reward)); break;
        case ItemType::Ticket:
            showItem(first);
            // The draw opens only once the queue is empty. If several tickets are shown, the last
            // one decides its type.
            _hasDraw = true;
            _drawType = first.itemId == "goldlottery" ? goldDraw : ordinaryDraw;
            break;
        case ItemType::Bonus:
        case ItemType::Perk: showItem(first); break;
        // Leaves without the sound and without setting `_showing`, so the next check goes on to
        // the following reward.
        default: return;
    }
    AudioManager::Instance()->Reward();
}

// A gold draw opens whatever the ticket counts say. An ordinary one needs a low ticket, or a high
// one while the lottery is open; until then `_hasDraw` stays set and the next check asks again.
void GetManager::openDraw() {
    const bool hasTicket =
        backend_->itemCount(_lowlottery) > 0 || (backend_->itemCount(_highlottery) > 0 && backend_->isLotteryOpen());
    if (_drawType != goldDraw && !hasTicket) return;
    _hasDraw = false;
    UIManager::Instance()->ShowUI("ui_luckydraw", _drawType == goldDraw ? Args{goldDraw} : Args{});
}

void GetManager::ShowGold() {
    showGold(0);
}

void GetManager::showGold(int amount) {
    // An amount of 0 selects the general text, which is what `ShowGold` relies on.
    goldLabel_->setText(amount > 0 ? "+" + groupThousands(amount) : localized("get_gold"));
    showFor(*GoldRoot, RewardTimes::display);
    goldBurst_->PlayOriginal();
    refreshTopAfter(RewardTimes::goldArrives);
}

void GetManager::showItem(const RewardItem& reward) {
    const auto item = findItem(reward.itemId);
    // For an unknown item nothing is shown and `_showing` stays false, so the queue isn't held up.
    if (!item) return;
    for (auto* icon : ItemIcons) icon->sprite = AtlasManager::Instance()->GetSprite(item->iconName);
    itemLabel_->setText(item->itemName + " " + amountText(*item, reward.count).value_or(""));
    showFor(*ItemRoot, RewardTimes::display);
}

void GetManager::ShowBattleEndObj(bool gold, bool cup, bool active) {
    Log::info("奖杯添加，金币添加，活跃添加");
    showFor(*BattleEndRoot, RewardTimes::matchGains);
    // Marks still due from an earlier match would otherwise appear among the new ones.
    stopRoutine(marks_);
    marks_ = startRoutine(showMarks(gold, cup, active));
    refreshTopAfter(RewardTimes::matchGainsArrive);
}

// The waits run even when a mark is left out, so gold flies after one interval and activity after
// two, whichever of the others are shown.
Routine GetManager::showMarks(bool gold, bool cup, bool active) {
    const auto fly = [this](Mark mark) {
        BattleEndObj[mark]->setActive(true);
        BattleEndObj[mark]->PlayOriginal();
    };
    for (auto* mark : BattleEndObj) mark->setActive(false);
    if (cup) fly(CupMark);
    co_await seconds(RewardTimes::betweenMarks);
    if (gold) fly(GoldMark);
    co_await seconds(RewardTimes::betweenMarks);
    if (active) fly(ActiveMark);
}

void GetManager::showFor(Node& display, float duration) {
    // Must come first: it cancels the previous timer and resets `_showing`, which the next line
    // then sets.
    hideDisplays();
    _showing = true;
    setActive(true);
    display.setActive(true);
    callAfter(
        duration, [this] { hideDisplays(); }, hideCall);
}

void GetManager::refreshTopAfter(float delay) {
    // Booked without the hide timer's name, so the refresh still comes when the display is cut
    // short.
    callAfter(delay, [] { EventDispatcher::instance().DispatchEvent(EventDef::Event_MainTopRefresh); });
}

// Also called when a display is cut short, whose timer must then not end the one that follows it.
void GetManager::hideDisplays() {
    cancelCalls(hideCall);
    for (auto* display : {GoldRoot, ItemRoot, BattleEndRoot}) display->setActive(false);
    // The card display isn't among those hidden above, so while it is up the queue stays blocked.
    _showing = cardStage_ != CardStage::Closed;
}

}  // namespace orb
