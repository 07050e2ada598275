/*
 * Builds the tournament screen: the prize plate with the rules button, the scrolling bracket, the
 * rule panel and the starting banner. buildBracket creates the cells for eight players once;
 * chooseCells then shows or hides the opening matches and lists the cells in use, so a smaller
 * tournament needs no new ones.
 */
#include "engine/skeleton/skeleton.hpp"
#include "framework/look/screens.hpp"
#include "framework/look/widgets.hpp"
#include "lobby/honour_light.hpp"
#include "lobby/reward_strip.hpp"
#include "lobby/showcase.hpp"
#include "lobby/tournament/cup_battle_item.hpp"
#include "lobby/tournament/cup_view.hpp"
#include "lobby/tournament/rule_panel.hpp"

namespace orb {
namespace {

using namespace look;

// Cells are 160 high, so this pitch leaves 40 between stages, and half of it puts an arrow in the
// middle of that gap.
constexpr float stagePitch = 200;
constexpr Rect bracketArea{{-360, -640}, {360, 376}};

}  // namespace

void CupView::build() {
    Close = page(node(), "cup_title", "Close").back;
    buildBracket();
    buildPrize();
    RuleObj = &RulePanel::create(node(), {0, 224}, {680, 300});
    buildBanner();
}

void CupView::buildPrize() {
    Node& plate = panel(node(), "Prize", {0, 450}, {680, 136}).node();
    honourLight(plate, {-256, 4}, 200);
    AwardIcon = &icon(plate, "AwardIcon", "", {-256, 2}, 132);
    hover(AwardIcon->node());
    caption(plate, "Words", "cup_prize", {-110, 2}, title(32), {140, 48});
    ShowItems = &RewardStrip::create(plate, "ShowItems", {80, 2}, {220, 96}, 0);

    RuleBtn = &plate.addChild("RuleBtn", {268, 2}, {104, 116}).add<Button>();
    RuleIcon = &icon(RuleBtn->node(), "RuleIcon", "", {0, 12}, 80);
    icon(RuleBtn->node(), "Info", "ui/icon_info", {36, 40}, 32);
    caption(RuleBtn->node(), "Words", "cup_rule_button", {0, -42}, plain(22));
}

// The two halves of the draw come from above and from below and meet in the final.
void CupView::buildBracket() {
    Scroll = &node().addChild("Scroll", bracketArea.centre(), bracketArea.size()).add<ScrollView>();
    Node& stage = Scroll->content().addChild("Stage", {0, -bracketArea.size().y / 2});
    stage.spawn<Skeleton>("Arena", "effect/UI/Honour/arena_SkeletonData");
    bracket_ = &stage.addChild("Bracket");

    const auto cell = [this](std::string name, CupBattleItem::Place place) {
        return &bracket_->spawn<CupBattleItem>(std::move(name), std::move(place));
    };
    // For the upper half the openings stand at y 400, the semi-final at 200 and the final at 0,
    // with arrowY at -100. For the lower half the signs flip.
    for (const float half : {1.f, -1.f}) {
        const float arrowY = -half * stagePitch / 2;
        for (const float side : {-1.f, 1.f}) {
            Round3.push_back(cell("Opening" + std::to_string(Round3.size() + 1),
                                  {{side * 175, half * 2 * stagePitch}, 338, "cup_stage_3", Vec2(side * -50, arrowY)}));
        }
        Round2.push_back(cell("Semi" + std::to_string(Round2.size() + 1),
                              {{0, half * stagePitch}, 400, "cup_stage_2", Vec2(0, arrowY)}));
    }
    Round1 = cell("Final", {{0, 0}, 400, "cup_stage_1"});
    // Fills allRooms, which OnEnter walks before it has read the size of an offer.
    chooseCells(8);
}

void CupView::chooseCells(int playerCount) {
    const bool ofEight = playerCount > 4;
    for (CupBattleItem* opening : Round3) opening->setActive(ofEight);
    // With four players the bracket is enlarged: its cells, 400 wide, become 508 in an area of
    // 720.
    bracket_->scale = Vec2(ofEight ? 1 : 1.27f);
    allRooms.clear();
    // CupView::InitRoomInfo matches rooms to this list by index, so the order must stay openings,
    // semi-finals, final: 7 cells for eight players, 3 for four.
    if (ofEight) allRooms = Round3;
    allRooms.insert(allRooms.end(), Round2.begin(), Round2.end());
    allRooms.push_back(Round1);
}

void CupView::buildBanner() {
    StartingObj = &node().addChild("StartingObj");
    // The band is wider than the screen and must not take the taps meant for the bracket.
    StartingObj->ignoresInput = true;
    picture(*StartingObj, "Band", "ui/white", {}, {screenWidth * 1.5f, 340}).color = night.withAlpha(0.85f);
    honourLight(*StartingObj, {0, 56}, 420);
    hover(icon(*StartingObj, "Swords", "ui/tab_battle", {0, 70}, 150).node(), 5, 0.8f);
    Node& ribbon = picture(*StartingObj, "Ribbon", "ui/ribbon", {0, -70}, {560, 96}).node();
    caption(ribbon, "Words", "cup_starting", {0, 8}, title(40), {400, 60});
    popUp(*StartingObj);
    StartingObj->setActive(false);
}

}  // namespace orb
