/*
 * Lays out the tutorial screen as one tree of nodes and keeps pointers to its working parts in the
 * manager's fields. The root is filled from back to front: a full-screen backdrop, the header and
 * skill bar, a half-transparent sheet, the board with its balls, the effects, and last the speech
 * bubble and the hands. Siblings added later lie over earlier ones, so the order of the calls is
 * part of the look. The lesson, progress and bubble texts start empty.
 */
#include "battle/board/global_def.hpp"
#include "battle/effects/clear/cell_marks.hpp"
#include "battle/screen/battle_places.hpp"
#include "battle/screen/board_background.hpp"
#include "battle/tutorial/guide_board.hpp"
#include "battle/tutorial/guide_manager.hpp"
#include "framework/look/widgets.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

constexpr float cardWidth = 140;
constexpr float perkSide = 108;
constexpr Vec2 bannerPos{0, 500};
constexpr Vec2 hammerPos{236, -515};

// Shows where a button will be while the step does not offer it.
void fade(Image& placeholder) {
    placeholder.gray = true;
    placeholder.node().alpha = 0.45f;
}

Node& addSkeleton(Node& parent, std::string name, std::string_view path) {
    return SkeletonPlay::create(parent, std::move(name), path).node();
}

}  // namespace

void GuideManager::build() {
    node().size = screenSize;
    msk = &look::picture(node(), "msk", "ui/white", {}, screenSize);
    msk->color = look::night;

    buildHeader();
    buildSkillBar();
    // Added after the header and the skill bar but before the board, so it dims those two and
    // leaves the balls bright.
    skillmsk = &look::picture(node(), "skillmsk", "ui/white", {}, screenSize).node();
    skillmsk->graphic()->color = look::night.withAlpha(0.45f);

    initBgContent();
    Node& balls = node().addChild("ballContent", {}, BattlePlaces::boardSize);
    // Whatever leaves the board's rectangle is cut off instead of being drawn over the header or
    // the skill bar.
    balls.clipsChildren = true;
    ballContent = &balls.add<GuideBoard>();

    startPos = &node().addChild("startPos", bannerPos);
    // The backdrop goes in before the card's own animation so that it plays behind it; both hang
    // from startPos and move with it.
    upBgAni = &SkeletonPlay::create(*startPos, "upBgAni", "effect/guide/card_backdrop_SkeletonData");
    upAni = &SkeletonPlay::create(*startPos, "upAni", "effect/Board/card/kp_star/kp_star_shang_SkeletonData");
    effContent = &node().addChild("effContent");
    hummerEff = &node().spawn<HummerEffect>("hummerEff");
    // The pointers come last because the bubble and the hands must lie over the board and the
    // effects.
    buildPointers();
}

void GuideManager::buildHeader() {
    Node& header = look::panel(node(), "header", {0, 500}, {720, 280}).node();
    look::glow(header, "light", {0, -20}, {620, 220}, Color::rgb(0x6a4fd8));
    Node& ribbon = look::picture(header, "ribbon", "ui/ribbon", {0, 70}, {440, 96}).node();
    look::caption(ribbon, "title", "guide_title", {0, 6}, look::plain(38), {300, 56});
    lesson = &look::label(header, "lesson", "", {0, -28}, look::title(52), {620, 72});
    progress = &look::label(header, "progress", "", {0, -90}, look::muted(26), {300, 36});
}

void GuideManager::buildSkillBar() {
    look::panel(node(), "skillBar", {0, -500}, {720, 280});

    const Vec2 cardSize{cardWidth, cardWidth * look::cardHeightPerWidth};
    // The grey placeholder has the button's place and size and is added first, so the button
    // covers it whenever it is shown. The hammer below is paired in the same way.
    fade(look::picture(node(), "skillIcon", "card/back", BattlePlaces::selfCard, cardSize));
    Node& card = node().addChild("btnCard", BattlePlaces::selfCard, cardSize);
    look::glow(card, "light", {}, cardSize * 2.2f);
    look::cardFace(card, "face", {}, cardWidth).show("card_star");
    btnCard = &card.add<Button>();

    constexpr Vec2 barPos{0, -532};
    look::caption(node(), "energyCaption", "guide_energy", barPos + Vec2(0, 50), look::muted(26));
    const look::Bar bar = look::bar(node(), "sliderPro", barPos, {250, 44}, look::Tone::Blue, "energyTxt");
    sliderPro = bar.slider;
    energyTxt = bar.label;

    fade(look::icon(node(), "hammerIcon", "ui/ui_icon_dj_hammer", hammerPos, perkSide));
    btnHummer = &look::iconButton(node(), "btnHummer", "ui/ui_icon_dj_hammer", hammerPos, perkSide);
}

// The hammer's target lights up on the ground, behind its ball.
void GuideManager::initBgContent() {
    Node& bgContent = node().addChild("bgContent");
    buildBoardBackground(bgContent, GlobalDef::ROW_COUNT);
    skillTip = &addSkeleton(bgContent, "skillTip", "effect/Board/ball/selected_SkeletonData");
}

void GuideManager::buildPointers() {
    txtObj = &node().addChild("txtObj");
    // The bubble may lie over balls or buttons, so it must not catch the input meant for them.
    txtObj->ignoresInput = true;
    bubble = &look::picture(*txtObj, "bubble", "other/guide_bubble", {0, 44}, {600, 144}).node();
    look::picture(*txtObj, "tail", "other/guide_tail", {0, -30});
    look::picture(*bubble, "guide", "other/guide_star", {-232, 10});
    TextStyle ink = look::left(look::wrapped(look::plain(28, Color::rgb(0x3a2470))));
    ink.outline.a = 0;
    // The label is 440 wide and centred at 54, so it runs from -166 to 274: inside the bubble's
    // half width of 300 and to the right of the star at -232.
    guideTxt = &look::label(*bubble, "guideTxt", "", {54, 3}, ink, {440, 112});

    // The hands are children of the root, not of txtObj, so they can be placed and hidden apart
    // from the bubble.
    hand = &addSkeleton(node(), "hand", "effect/guide/swipe_SkeletonData");
    clickHand = &addSkeleton(node(), "clickHand", "effect/guide/tap_SkeletonData");
}

}  // namespace orb
