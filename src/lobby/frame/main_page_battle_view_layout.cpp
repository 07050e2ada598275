/*
 * Builds the battle tab's nodes and stores the widgets that the refreshing methods use. Decoration
 * comes first, so the card fan lies under the bar, the offers and the buttons. Parts that stand
 * for alternatives share a place and are switched rather than moved: the lit and unlit streak
 * blocks, and each lit point over its faded twin. Looping movement is given as clips whose tracks
 * find their nodes by name, so those names must match the ones given here.
 */
#include "battle/screen/cup_rule_item.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/ui/layout.hpp"
#include "framework/look/screens.hpp"
#include "lobby/frame/main_page_battle_view.hpp"

namespace orb {

namespace {

// Shared by the lit and the unlit block, since SetFireStatus shows just one of them.
constexpr Vec2 streakPlace{0, -194};

// There and back again, for a looping clip.
Clip::Track swing(Clip::Channel channel, float from, float to, std::string target = {}) {
    // The first and last keys have the same value, so the clip repeats without a jump.
    return {channel, {{0, from}, {0.5f, to, Ease::InOutSine}, {1, from, Ease::InOutSine}}, std::move(target)};
}

void loop(Node& node, float seconds, std::vector<Clip::Track> tracks) {
    // The last argument names the clip to play and must match the name in the list.
    node.add<ClipPlayer>(std::vector<Clip>{{"loop", seconds, std::move(tracks), true}}, "loop");
}

// Three cards that breathe apart and together over a turning magic circle.
void buildCardFan(Node& page) {
    Node& fan = page.addChild("CardFan", {0, 112});
    fan.ignoresInput = true;
    fan.spawn<Skeleton>("Circle", "effect/UI/Lobby/circle_SkeletonData");

    const auto sideCard = [&](std::string name, std::string_view itemId, float degrees) {
        // The hinge lies far below the card, so turning it swings the card along an arc instead of
        // spinning it in place. Upright, the card would stand at -330 + 326 = -4. At 22 degrees it
        // moves about 122 to the side and down to about -28.
        Node& hinge = fan.addChild(std::move(name), {0, -330});
        hinge.rotation = degrees;
        look::cardFace(hinge, "Face", {0, 326}, 176).show(itemId);
    };
    sideCard("Left", "card_moon", 22);
    sideCard("Right", "card_sun", -22);

    Node& front = fan.addChild("Front", {0, 14});
    front.spawn<Skeleton>("Face", "effect/UI/CardShow/kp_star/kp_star_SkeletonData").node().scale = Vec2(1.2f);
    const auto named = look::cardFace(front, "Plate", {}, 216);
    named.show("card_star");
    // The skeleton already draws this card's picture, so the face on top keeps only its other
    // parts.
    named.picture->setEnabled(false);

    loop(fan, 4.8f,
         {swing(Clip::Rotation, -1.5f, 2, "Left"), swing(Clip::Rotation, 1.5f, -2, "Right"),
          swing(Clip::Y, -5, 9, "Front")});
}

Button& offerButton(Node& page, std::string name, std::string_view sprite, std::string key, Vec2 at) {
    Node& plate = look::picture(page, std::move(name), "ui/btn_round", at, Vec2(104)).node();
    look::icon(plate, "Icon", sprite, {0, 4}, 72);
    look::caption(plate, "Label", std::move(key), {0, -50}, look::heading(24), {116, 0});
    // The track starts and ends at 0 degrees and its first key is at 0.8, so the icon rests for
    // most of the loop and then shakes briefly. Only the icon is the target; the plate and its
    // button stay still.
    const Clip::Track nod{Clip::Rotation, {{0.8f, 0}, {0.84f, 10}, {0.9f, -9}, {0.95f, 5}, {1, 0}}, "Icon"};
    loop(plate, 3.5f, {nod});
    return plate.add<Button>();
}

}  // namespace

void MainPageBattleView::build() {
    buildCardFan(node());
    buildSeasonBar();
    ADBtn = &offerButton(node(), "ADBtn", "ui/icon_video", "main_ad", {-294, 318});
    MonthBtn = &offerButton(node(), "MonthBtn", "ui/icon_gift", "main_month", {294, 318});
    FirstBtn = &offerButton(node(), "FirstBtn", "ui/icon_chest", "main_first", {294, 184});
    buildStreak();

    // Built in its place beside the daily button. CheckDailyOpen moves it to the middle while that
    // mode is locked.
    BtnNormalGame = &look::button(node(), "BtnNormalGame", "main_normal_game", playBesideDaily, look::bigButton);
    BtnNormalGame->node().spawn<Skeleton>("Glint", "effect/UI/Lobby/glint_SkeletonData");
    buildDailyMode();
}

void MainPageBattleView::buildSeasonBar() {
    Node& plate = look::panel(node(), "SeasonBtn", {0, 448}, {620, 120}).node();
    // The whole bar is one button, so a press on the cup, the slider or the chest counts as well.
    SeasonBtn = &plate.add<Button>();
    SeasonBtn->pressedScale = 0.97f;

    look::glow(plate, "Glow", {-248, 2}, Vec2(150), look::gold.withAlpha(0.4f));
    look::icon(plate, "Cup", "ui/tab_tour", {-248, 2}, 92);
    look::caption(plate, "Title", "main_season_cups", {-184, 27}, look::left(look::heading()));
    const auto bar = look::bar(plate, "ScroeSlider", {12, -17}, {400, 36}, look::Tone::Amber, "ScoreLabel");
    ScroeSlider = bar.slider;
    ScoreLabel = bar.label;
    look::icon(plate, "Chest", "ui/icon_chest", {254, 0}, 76);
}

void MainPageBattleView::buildStreak() {
    UnFireObj = &look::panel(node(), "UnFireObj", streakPlace, {372, 80}).node();
    UnFireLabel = &look::label(*UnFireObj, "UnFireLabel", "", {-82, 2}, look::plain(), {170, 44});
    Vec2 at{40, 2};
    for (Node*& point : UnFirePoint) {
        // The faded icon stays visible, and the lit one made after it covers it at the same spot.
        // RefreshWinning switches only the lit one. The three pairs stand at x = 40, 90 and 140.
        Image& unlit = look::icon(*UnFireObj, "Unlit", "ui/icon_activity", at, 52);
        unlit.gray = true;
        unlit.color = look::lavender.withAlpha(0.3f);
        point = &look::icon(*UnFireObj, "UnFirePoint", "ui/icon_activity", at, 52).node();
        at.x += 50;
    }

    FireObj = &look::panel(node(), "FireObj", streakPlace, {500, 88}, look::Panel::GoldTrim).node();
    for (const float x : {-204.f, 204.f})
        FireObj->spawn<Skeleton>("Flame", "effect/UI/Lobby/flame_SkeletonData").node().position = {x, 6};
    FireLabel = &look::label(*FireObj, "FireLabel", "", {0, 2}, look::title(30), {340, 48});
}

void MainPageBattleView::buildDailyMode() {
    DailyObj = &node().addChild("DailyObj");
    // Mirrors the normal button's place: (-165, -310) becomes (165, -310).
    const Vec2 place = playBesideDaily * Vec2(-1, 1);
    // The button covers this, except in store-review mode.
    Node& socket = look::panel(*DailyObj, "Socket", place, look::bigButton * 0.88f, look::Panel::Sunken).node();
    look::caption(socket, "Label", "main_coming_soon", {}, look::muted(30));
    DailyBtn = &look::button(*DailyObj, "DailyBtn", "main_daily_game", place, look::bigButton, look::Tone::Blue);
    // A child of the daily button, so it vanishes together with it in store-review mode.
    DailyRuleBtn = &look::iconButton(DailyBtn->node(), "DailyRuleBtn", "ui/icon_info", {138, 46}, 64);

    // It grows upwards from above the buttons, as high as its rows need.
    DailyRuleObj = &look::panel(*DailyObj, "DailyRuleObj", {0, -244}, {630, 200}, look::Panel::GoldTrim).node();
    // Keeps the lower edge at y = -244 while the height changes. Four rows need 24 + 52 + 4 * (12
    // + 96) + 36 = 544.
    DailyRuleObj->pivot.y = 0;
    DailyRuleObj->add<ColumnLayout>(12.f).padding = {.top = 24, .bottom = 36};
    DailyRuleObj->add<SizeFitter>();
    // Init fetches this button from the node to close the rules. A scale of 1 keeps the big panel
    // from shrinking under a press.
    DailyRuleObj->add<Button>().pressedScale = 1;
    look::caption(*DailyRuleObj, "Title", "main_daily_rules", {}, look::title(34), {400, 52});
    for (CupRuleItem*& rule : Rules) rule = &DailyRuleObj->spawn<CupRuleItem>("CupRuleItem", Vec2(564, 96));
    RuleAni = &look::popUp(*DailyRuleObj);
    DailyRuleObj->setActive(false);
}

}  // namespace orb
