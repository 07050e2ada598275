// The card display of the reward pop-up: a single card, or a pick that may be re-rolled before it is taken.
#include "engine/log.hpp"
#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/reward/get_manager.hpp"
#include "framework/reward/reward_times.hpp"

namespace orb {
namespace {

// Logging is enough: `reroll` and `take` change nothing until they succeed, so after a failure the
// pick stays open with its buttons.
RewardBackend::Failed logFailure(const Object& owner) {
    return {owner, [](const std::string& error) { Log::info("{}", error); }};
}

}  // namespace

void GetManager::openCards(ShowType layout) {
    // Set before `hideDisplays`, which derives `_showing` from it. The other way round, the queue
    // would count as free and the next reward could start over this card.
    cardStage_ = CardStage::Open;
    hideDisplays();
    // The buttons stay hidden until the cards are bound, so nothing can be taken while the box is
    // still opening.
    showButtons(false, false);
    MoreItems.resize(0);
    setLayout(layout);
    CardRoot->setActive(true);
}

void GetManager::setLayout(ShowType layout) {
    _showType = layout;
    OneCardRoot->setActive(layout == ShowType::OneCard);
    MoreCardRoot->setActive(layout == ShowType::MoreCards);
}

void GetManager::showOneCard(const std::string& id, int count) {
    // With no pick on offer, a late reply to an earlier one no longer matches.
    _uuid.clear();
    openCards(ShowType::OneCard);
    bindCards({id});
    CardCount->setText("x" + std::to_string(count));
    // A count is shown from two upwards; a single card has none.
    CardCount->setActive(count >= 2);
    showButtons(false, true);
}

Routine GetManager::showPick(DisplayItem pick) {
    std::vector<std::string> ids;
    for (const auto& reward : pick.rewardItems) ids.push_back(reward.itemId);
    _uuid = pick.uuid;
    setReplaceCount(rerollsPerPick);
    openCards(ids.size() == 1 ? ShowType::OneCard : ShowType::MoreCards);
    if (_showType == ShowType::MoreCards) {
        // The first card's colour picks the box animation. `ShowItems` lets no pick through
        // without an entry, so `front` has something to return.
        BoxSkeleton->Play("born_lihe" + std::to_string(backend_->cardColor(ids.front())));
        co_await seconds(RewardTimes::boxOpens);
    }
    bindCards(ids);
    showButtons(true, false);
}

void GetManager::bindCards(const std::vector<std::string>& ids) {
    if (ids.empty()) return;
    // Chosen again here because a re-roll may bring a different number of cards than the pick
    // opened with.
    setLayout(ids.size() == 1 ? ShowType::OneCard : ShowType::MoreCards);
    if (_showType == ShowType::OneCard) {
        BigItem->BindValue(ids.front());
        cardDesc_->setText(BigItem->description());
    } else {
        MoreItems.fill(ids, [](GetCardItem& tile, const std::string& id) { tile.BindValue(id); });
        placeTiles();
    }
}

void GetManager::setReplaceCount(int count) {
    _replaceCount = count;
    RefreshLabel->setNumber(count);
    // This changes only the look; the refusal at zero is in `reroll`.
    AtlasManager::SetChildrenGray(RefreshBtn->node(), count == 0);
}

void GetManager::showButtons(bool pick, bool sure) {
    RefreshBtn->setActive(pick);
    GetBtn->setActive(pick);
    SureBtn->setActive(sure);
}

// A reply may come late or twice, so each one first checks that its pick is still the open one.
void GetManager::reroll() {
    if (_replaceCount <= 0) return;
    // The id is copied when the request is sent, since `_uuid` may name another pick by the time
    // the reply arrives.
    const auto offered = [this, uuid = _uuid](const std::vector<std::string>& itemIds) {
        if (!isOpenPick(uuid)) return;
        // Two quick taps with one re-roll left both pass the check above; their replies then take
        // the count from 1 to 0 and leave it at 0.
        setReplaceCount(std::max(_replaceCount - 1, 0));
        bindCards(itemIds);
    };
    backend_->reroll(_uuid, {*this, offered}, logFailure(*this));
}

void GetManager::take() {
    const auto taken = [this, uuid = _uuid] {
        if (isOpenPick(uuid)) playTake();
    };
    backend_->take(_uuid, {*this, taken}, logFailure(*this));
}

// Reached from the server's reply for a pick, but straight from the button for a single card,
// which needs no request.
void GetManager::playTake() {
    cardStage_ = CardStage::Leaving;
    showButtons(false, false);
    CardCount->setActive(false);
    cardDesc_->setText("");
    BigItem->GetItem();
    for (auto* tile : MoreItems.rows()) tile->GetItem();
    // The roots stay up until the tiles have played their exit.
    callAfter(RewardTimes::take, [this] { closeCards(); });
}

void GetManager::closeCards() {
    // Set before `hideDisplays` below, so that `_showing` becomes false and the queue can move on.
    cardStage_ = CardStage::Closed;
    if (_waitList.empty()) CardRoot->setActive(false);
    OneCardRoot->setActive(false);
    MoreCardRoot->setActive(false);
    hideDisplays();
}

}  // namespace orb
