#include "lobby/season/score_view.hpp"

#include "engine/engine.hpp"
#include "engine/storage/stored_settings.hpp"
#include "framework/look/screens.hpp"
#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/tables/table_manager.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/utils/utils.hpp"
#include "lobby/reward_strip.hpp"
#include "online/playerdata/data_manager.hpp"

namespace orb {
namespace {

constexpr const char* lastPointKey = "lastSeasonPoint";
constexpr const char* seasonKey = "seasonEnd";

constexpr float firstRowY = 200, rowPitch = 300, bigRowLift = 100;
constexpr float maxPointLift = 40;
constexpr int curPointShownAbove = 100;
constexpr float sliderStep = 0.002f;  // a frame
constexpr float nextSegmentDelay = 2;

}  // namespace

void ScoreView::awake() {
    UIBase::awake();
    CloseBtn->clicked.add(*this, [this] { UIManager::Instance()->CloseUI(name()); });
    ShowAwardsBtn->clicked.add(*this, [this] { showAwards(); });
    for (Button* dismiss : {AwardViewCloseBtn, SeaonAwardView->shadow}) {
        dismiss->clicked.add(*this, [this] { SeaonAwardView->setActive(false); });
    }
}

void ScoreView::OnEnter(const Args&) {
    const int segment = playerData().detalInfo.seasonInfo.cupRewardSegment;
    curSegCfg = TableManager::GetTable<SegmentTbl>()->GetSegmentInfoByID(segment);
    curSegAwardCfg = TableManager::GetTable<CupCountRewardTbl>()->GetRewardCfgByID(segment);
    fillBottomLabels();
    FillContent();
}

void ScoreView::fillBottomLabels() {
    const SegmentConfig segment = curSegCfg ? *curSegCfg : SegmentConfig{};
    BottomPointLabel->setNumber(segment.minCupCount);
    WinLabel->setText(localized("season_win", {segment.addCupCount}));
    LossLabel->setText(localized("season_loss", {segment.reduceCupCount}));
    segmentIcon_->sprite = AtlasManager::Instance()->GetSprite(segment.segmentIcon);
}

void ScoreView::FillContent() {
    seasonInfo = playerData().detalInfo.seasonInfo;
    // The point shown last time belongs to a track of another shape.
    if (!seasonItems.empty() && seasonItems.size() != curSegAwardCfg.size()) engine().storage().setInt(lastPointKey, 0);
    placeRows();
    MaxPoint->setActive(seasonInfo.maxCupCount != seasonInfo.currentCupCount);
    CurPoint->setActive(seasonInfo.currentCupCount > curPointShownAbove);
    SetCurAndMaxPoint();
    FillAnima();
}

void ScoreView::placeRows() {
    const std::size_t count = curSegAwardCfg.size();
    littleItems_.resize(std::max<std::size_t>(count, 1) - 1);
    BigItem->setActive(count > 0);
    seasonItems.assign(littleItems_.rows().begin(), littleItems_.rows().end());
    if (count > 0) seasonItems.push_back(BigItem);

    sliderHeight = firstRowY + rowPitch * static_cast<float>(littleItems_.size()) + bigRowLift;
    scale_ = {};
    for (std::size_t i = 0; i < count; ++i) {
        SeasonItem& row = *seasonItems[i];
        const bool isBig = &row == BigItem;
        row.node().position.y = isBig ? sliderHeight : firstRowY + rowPitch * static_cast<float>(i);
        row.BindValue(curSegAwardCfg[i], isBig);
        row.call = {
            *this, [this, isBig] { isBig ? callAfter(nextSegmentDelay, [this] { RefreshSeason(); }) : FillContent(); }};
        scale_.add(curSegAwardCfg[i]->cupCount, row.node().position.y / sliderHeight);
    }
    sizeTrack();
}

void ScoreView::SetCurAndMaxPoint() {
    CurPoint->position.y = GetSliderValue(seasonInfo.currentCupCount) * sliderHeight;
    MaxPoint->position.y = CurPoint->position.y + maxPointLift;
    CurLabel->setNumber(seasonInfo.currentCupCount);
    MaxLabel->setNumber(seasonInfo.maxCupCount);
}

void ScoreView::FillAnima() {
    stopRoutines();
    CheckLastPoint();
    scrollTo(GetSliderValue(lastPoint) * sliderHeight);
    MySlider->setValue(GetSliderValue(lastPoint));

    const int cups = seasonInfo.currentCupCount;
    const auto next = std::ranges::find_if(curSegAwardCfg, [cups](const auto& milestone) {
        return milestone->cupCount <= cups && !isClaimed(*milestone);
    });
    SeasonItem* claimable = next == curSegAwardCfg.end() ? nullptr : seasonItems[next - curSegAwardCfg.begin()];
    if (lastPoint == cups) {
        // A player who stands exactly on a milestone must still see that it waits for him.
        if (claimable) claimable->show(SeasonItem::Look::Claimable);
    } else if (running()) {
        startRoutine(PlaySliderAnima(claimable ? (*next)->cupCount : cups, claimable));
    }
}

void ScoreView::CheckLastPoint() {
    StoredSettings& storage = engine().storage();
    if (storage.getText(seasonKey) != seasonInfo.seasonId) {
        storage.setText(seasonKey, seasonInfo.seasonId);
        // Or last season's point would come back if the view were closed before the slider has stopped.
        storage.setInt(lastPointKey, 0);
    }
    lastPoint = storage.getInt(lastPointKey);
}

Routine ScoreView::PlaySliderAnima(int target, Handle<SeasonItem> claimable) {
    co_await endOfFrame();
    const float end = GetSliderValue(target);
    float current = GetSliderValue(lastPoint);
    const bool up = current < end;
    while (up ? current < end : current > end) {
        current += up ? sliderStep : -sliderStep;
        MySlider->setValue(current);
        CurPoint->position.y = current * sliderHeight;
        co_await endOfFrame();
    }
    CurPoint->moveToLast();
    lastPoint = target;
    engine().storage().setInt(lastPointKey, target);
    if (claimable) claimable->show(SeasonItem::Look::Claimable);
}

void ScoreView::RefreshSeason() {
    engine().storage().setInt(lastPointKey, 0);
    OnEnter({});
}

void ScoreView::showAwards() {
    const SeasonInfo season = playerData().detalInfo.seasonInfo;
    const auto rank = TableManager::GetTable<SeasonRewardTbl>()->GetCfgBySegmentId(season.segment);
    AwardViewRootTrans->show(rank ? rank->rewards : std::vector<RewardItem>{});
    AwardViewPointLabel->setNumber(season.currentCupCount);
    rankIcon_->sprite = AtlasManager::Instance()->GetSprite(Utils::GetRankIcon(season.currentCupCount));
    SeaonAwardView->open();
}

}  // namespace orb
