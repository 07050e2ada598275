/*
 * Entering looks up the settings and rewards of the player's reward segment, then FillContent lays
 * out the rows, sets the markers and starts the climb. The climb calls back into showSlider and
 * scrollTo as it goes. A row's own callback fills the track again or, for the big row, enters the
 * view afresh after a pause. Places on the track are shares of `sliderHeight`, so the rows must be
 * laid out before anything is placed by points.
 */
#include "lobby/season/score_view.hpp"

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

constexpr float firstRowY = 200, rowPitch = 300, bigRowLift = 100;
constexpr float maxPointLift = 40;
constexpr int curPointShownAbove = 100;
constexpr float nextSegmentDelay = 2;

}  // namespace

ScoreView::ScoreView()
    : climb_({.point = "lastSeasonPoint", .period = "seasonEnd"},
             {[this](float value) { showSlider(value); },
              [this](int point) { scrollTo(GetSliderValue(point) * sliderHeight); }},
             {.stepsFirst = false, .beyond = MilestoneScale::Beyond::Full}) {}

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
    // Without a row for the segment, the labels are filled from a default config.
    const SegmentConfig segment = curSegCfg ? *curSegCfg : SegmentConfig{};
    BottomPointLabel->setNumber(segment.minCupCount);
    WinLabel->setText(localized("season_win", {segment.addCupCount}));
    LossLabel->setText(localized("season_loss", {segment.reduceCupCount}));
    segmentIcon_->sprite = AtlasManager::Instance()->GetSprite(segment.segmentIcon);
}

void ScoreView::FillContent() {
    // A copy, so that the markers and the climb work from the same figures.
    seasonInfo = playerData().detalInfo.seasonInfo;
    // The point shown last time belongs to a track of another shape.
    if (!seasonItems.empty() && seasonItems.size() != curSegAwardCfg.size()) climb_.forget();
    // Sets the track's height and the milestones, on which the steps below depend.
    placeRows();
    // Hidden while the season high equals the current cups, as it would only repeat them.
    MaxPoint->setActive(seasonInfo.maxCupCount != seasonInfo.currentCupCount);
    CurPoint->setActive(seasonInfo.currentCupCount > curPointShownAbove);
    SetCurAndMaxPoint();
    FillAnima();
}

void ScoreView::placeRows() {
    const std::size_t count = curSegAwardCfg.size();
    // Every reward but the last gets a little row. The maximum keeps the unsigned count from
    // wrapping: 0 and 1 rewards give no little rows, 5 give 4.
    littleItems_.resize(std::max<std::size_t>(count, 1) - 1);
    BigItem->setActive(count > 0);
    // Keeps the order of the rewards, with the big row last, so one index serves both lists.
    seasonItems.assign(littleItems_.rows().begin(), littleItems_.rows().end());
    if (count > 0) seasonItems.push_back(BigItem);

    // With 5 rewards the little rows stand at 200, 500, 800 and 1100, and the big one at the
    // slider's end, 200 + 4 * 300 + 100 = 1500.
    sliderHeight = firstRowY + rowPitch * static_cast<float>(littleItems_.size()) + bigRowLift;
    // The milestones are added again below, so the old ones must go first or each fill would
    // double them.
    climb_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        SeasonItem& row = *seasonItems[i];
        const bool isBig = &row == BigItem;
        row.node().position.y = isBig ? sliderHeight : firstRowY + rowPitch * static_cast<float>(i);
        row.BindValue(curSegAwardCfg[i], isBig);
        // A little row fills the same track again at once. The big one waits 2 seconds, then loads
        // whatever segment the player data names by then.
        row.call = {
            *this, [this, isBig] { isBig ? callAfter(nextSegmentDelay, [this] { RefreshSeason(); }) : FillContent(); }};
        // Milestones are given as shares of the height: a row at 500 on a track of 1500 lies at a
        // third.
        climb_.add(row, row.node().position.y / sliderHeight);
    }
    sizeTrack();
}

void ScoreView::SetCurAndMaxPoint() {
    CurPoint->position.y = GetSliderValue(seasonInfo.currentCupCount) * sliderHeight;
    // Stands a fixed 40 above the current cups, not at a height of its own on the scale, and
    // showSlider leaves it there.
    MaxPoint->position.y = CurPoint->position.y + maxPointLift;
    CurLabel->setNumber(seasonInfo.currentCupCount);
    MaxLabel->setNumber(seasonInfo.maxCupCount);
}

void ScoreView::showSlider(float value) {
    MySlider->setValue(value);
    // Carries the marker along with the end of the slider during the climb.
    CurPoint->position.y = value * sliderHeight;
}

// Only while the view is on show: a claim may be answered after it has closed, and it climbs again when it opens.
void ScoreView::FillAnima() {
    if (!running()) return;
    CurPoint->moveToLast();  // the marker rides above the rows
    // The season high bounds the cups that the player can have held when the slider last stopped.
    climb_.FillAnima(seasonInfo.seasonId, seasonInfo.currentCupCount,
                     std::max(seasonInfo.maxCupCount, seasonInfo.currentCupCount));
}

void ScoreView::RefreshSeason() {
    // Must come before OnEnter, which starts a new climb, so that it does not set out from the old
    // track's point.
    climb_.forget();
    OnEnter({});
}

void ScoreView::showAwards() {
    const SeasonInfo season = playerData().detalInfo.seasonInfo;
    // Goes by `segment`, whereas the track goes by `cupRewardSegment`.
    const auto rank = TableManager::GetTable<SeasonRewardTbl>()->GetCfgBySegmentId(season.segment);
    // A segment without rewards of its own clears the strip.
    AwardViewRootTrans->show(rank ? rank->rewards : std::vector<RewardItem>{});
    AwardViewPointLabel->setNumber(season.currentCupCount);
    rankIcon_->sprite = AtlasManager::Instance()->GetSprite(Utils::GetRankIcon(season.currentCupCount));
    SeaonAwardView->open();
}

}  // namespace orb
