/*
 * Creates the display's widgets once and stores pointers to them for the code that updates them
 * later. The player's own widgets stand mostly on the left and the rival's on the right, both made
 * by buildSide. Later children are drawn over earlier ones, so the order of creation matters.
 * Widgets that depend on the match are all created here and shown or hidden afterwards.
 */
#include "battle/board/game_util.hpp"
#include "battle/effects/round_tip.hpp"
#include "battle/screen/battle_hud.hpp"
#include "battle/screen/battle_places.hpp"
#include "battle/screen/pips.hpp"
#include "battle/screen/rule_tip.hpp"
#include "battle/screen/skill_tip.hpp"
#include "framework/look/screens.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

// Height shared by the clock's track and both time bars, which must lie exactly on each other.
constexpr float clockLine = 379;
constexpr float cardTilt = 5;

// Goes from `rest` to `peak` at half time and back. It ends on the value it began with, so it can
// repeat without a jump.
Clip pulse(std::string name, Clip::Channel channel, float rest, float peak, float seconds) {
    const Clip::Track track{channel, {{0, rest}, {0.5f, peak, Ease::InOutSine}, {1, rest, Ease::InOutSine}}};
    return {std::move(name), seconds, {track}, true};
}

// A `justify` of 0 packs the children at the left end, 1 at the right, and the default centres
// them.
Node& row(Node& parent, std::string name, Vec2 at, Vec2 size, float gap, float justify = 0.5f) {
    Node& node = parent.addChild(std::move(name), at, size);
    node.add<RowLayout>(gap, justify);
    return node;
}

// Returns the label, not the tag. The label must stay a direct child of the picture, because
// showMultipliers hides a tag through its label's parent.
Text& multiplierTag(Node& group, std::string name, Vec2 at) {
    Node& tag = look::picture(group, "tag", "bg/multiplier_tag", at).node();
    return look::label(tag, std::move(name), "", {0, 1}, look::heading(20), {40, 26});
}

}  // namespace

void BattleHud::build() {
    look::panel(node(), "topPanel", {0, 548}, {692, 150});
    look::panel(node(), "bottomPanel", {0, -512}, {692, 200});
    // Track and bars share a node of their own, so that showClock can move them to the tips' layer
    // in one step.
    clock_ = &node().addChild("clock");
    look::picture(*clock_, "timeTrack", "bg/clock_track", {0, clockLine}, {696, 24});
    look::caption(node(), "versus", "battle_versus", {0, 570}, look::title(38));
    enemyName = &look::label(node(), "enemyName", "", {142, 498}, look::plain(22), {156, 30});
    // Has to exist before buildSide, which puts both highest scores into it. One setActive then
    // hides them together.
    highestObj = &node().addChild("highestObj");

    buildSide(self_, true);
    buildSide(enemy_, false);
    buildRounds();
    buildRules();
    buildSkills();
    if (testButtons_) buildTestButtons();

    roundTip_ = &tips_.spawn<RoundTip>("RoundTip");
    skillTip_ = &tips_.spawn<SkillTip>("skillTip");
    ruleTip = &tips_.spawn<RuleTip>("ruleTip");
}

// Builds the widgets that both players have, with `own` choosing names, colours and places. It
// relies on clock_ and highestObj being there already.
void BattleHud::buildSide(Side& side, bool own) {
    const std::string who = own ? "self" : "enemy";
    const std::string Who = own ? "Self" : "Enemy";
    const Color color = own ? look::ownBlue : look::rivalRed;
    const Vec2 headAt = own ? BattlePlaces::selfHead : BattlePlaces::enemyHead;
    const Vec2 scoreAt = own ? BattlePlaces::selfScore : BattlePlaces::enemyScore;

    side.turnGlow = &look::glow(node(), who + "Turn", headAt, Vec2(230), color).node();
    side.turnGlow->add<ClipPlayer>(std::vector{pulse("glow", Clip::Alpha, 1, 0.55f, 1.6f)}, "glow");
    side.head = &look::head(node(), who + "Head", headAt, 108);

    side.score =
        &look::label(node(), own ? "selfScore" : "oppositeScore", "0", scoreAt, look::plain(60, color), {150, 70});
    // changeScore plays this clip by its name. The number swells to 1.25 at 0.3 of the half
    // second, which is 0.15 seconds in, and then settles back to 1.
    side.score->node().add<ClipPlayer>(
        std::vector<Clip>{{"gain", 0.5f, {{Clip::Scale, {{0, 1}, {0.3f, 1.25f, Ease::OutQuad}, {1, 1}}}}}});
    look::caption(*highestObj, "caption", "battle_highest", {scoreAt.x + 6, 603}, look::right(look::muted(18)));
    side.highest =
        &look::label(*highestObj, "highest" + Who, "0", {scoreAt.x + 12, 603}, look::left(look::heading(22)));

    // Both bars occupy the same place on the track; freshTimeBarShow leaves only the mover's
    // visible.
    side.timeBar =
        &look::picture(*clock_, who + "TimeBar", own ? "bg/clock_1" : "bg/clock_2", {0, clockLine}, {690, 18});

    Node& actions = row(node(), who + "left", {own ? -335 : 335, 432}, {190, 48}, 2, own ? 0 : 1);
    // The pivot sits on the outer edge, so a row shrunk by fitPips stays anchored there. The own
    // row spans -335 to -145 at full size and ends at -192.5 at scale 0.75.
    actions.pivot.x = own ? 0 : 1;
    for (auto& pip : side.actions) pip = &actions.spawn<ActionCell>("ActionCell", own);

    // The negative gap sets the markers closer together than their own width.
    side.worldObj = &row(node(), who + "WorldObj", headAt - Vec2(0, 58), {130, 32}, -6);
    for (auto& marker : side.worlds) marker = &look::picture(*side.worldObj, who + "Worlds", "bg/world_marker").node();

    side.energyBar =
        own ? look::bar(node(), "sliderSelf", BattlePlaces::selfEnergy, {208, 38}, look::Tone::Blue, "selfPro")
            : look::bar(node(), "sliderEnemy", BattlePlaces::enemyEnergy, {140, 32}, look::Tone::Red, "enemyPro");
}

void BattleHud::buildRounds() {
    roundContent = &row(node(), "roundContent", {0, 516}, {130, 24}, 2);
    // All cells are made up front; freshIcon shows as many as the match has rounds.
    for (auto& cell : roundCells) cell = &roundContent->spawn<RoundCell>("RoundCell");

    drawCell = &node().spawn<RoundCell>("drawCell");
    drawCell->node().position = {-38, 514};
    // Set once here, as freshIcon renews only this cell's icon and never its round mark.
    drawCell->freshRound(true);
    look::caption(drawCell->node(), "caption", "battle_draw_round", {18, 1}, look::left(look::heading(22)));
}

void BattleHud::buildRules() {
    btnRule = &look::button(node(), "btnRule", "battle_rule", {-172, 430}, {100, 56}, look::Tone::Blue);

    columnObj = &node().addChild("columnObj");
    horizonObj = &node().addChild("horizonObj");
    for (int i = 0; i < GlobalDef::ROW_COUNT; ++i) {
        // One cell on the diagonal serves two tags: its x places the tag of column i and its y
        // that of row i. This relies on the board having as many columns as rows.
        const Vec2 cell = GameUtil::countBallPos({i, i});
        columnTxt[i] = &multiplierTag(*columnObj, "columnTxt", {cell.x, -372});
        horizonTxt[i] = &multiplierTag(*horizonObj, "horizonTxt", {-334, cell.y + 35});
    }
    // The tags lie beside the board and must not catch input meant for what is beneath them.
    columnObj->ignoresInput = horizonObj->ignoresInput = true;
}

// Hangs a caption on the own energy bar, so buildSide must have run for that side first.
void BattleHud::buildSkills() {
    look::caption(self_.energyBar.slider->node(), "caption", "battle_energy", {0, 50}, look::muted(26));

    // Picture, name and release button are children of this node, so they tilt and pulse as one.
    Node& card = node().addChild("card", BattlePlaces::selfCard);
    card.rotation = cardTilt;
    // The clip is only registered here; freshCardButton starts it when the card is ready.
    cardSkillAni = &card.add<ClipPlayer>(std::vector{pulse("ready", Clip::Scale, 1, 1.07f, 0.9f)});
    self_.card = &look::picture(card, "selfCard", "", {}, {128, 192});
    cardName = &look::label(card, "cardName", "", {0, -70}, look::plain(24), {112, 32});
    enemy_.card = &look::icon(node(), "enemyCard", "", BattlePlaces::enemyCard, 66);
    // Added after the picture and a little larger, 150 by 210 against 128 by 192, so it covers the
    // whole card. The aura is its child and therefore appears and vanishes with it.
    Node& release = card.addChild("btnCardSkill", {}, {150, 210});
    btnCardSkill = &release.add<Button>();
    SkeletonPlay::create(release, "aura", "effect/Battle/card_ready_SkeletonData").PlayOriginal();

    // The sockets come before the buttons and so lie under them. They are separate nodes and stay
    // visible when a perk id of 0 hides its button.
    for (const Vec2 at : BattlePlaces::selfPerks) look::picture(node(), "perkSocket", "bg/perk_socket", at);
    btnSkill1 = &look::iconButton(node(), "btnSkill1", "", BattlePlaces::selfPerks[0], 88);
    btnSkill2 = &look::iconButton(node(), "btnSkill2", "", BattlePlaces::selfPerks[1], 88);
    enemySkill1 = &look::icon(node(), "enemySkill1", "", BattlePlaces::enemyPerks[0], 52);
    enemySkill2 = &look::icon(node(), "enemySkill2", "", BattlePlaces::enemyPerks[1], 52);
}

// Runs only with testButtons_, the same flag that awake checks before it uses these pointers.
void BattleHud::buildTestButtons() {
    constexpr Vec2 size{120, 56};
    gmAddEnergy = &look::button(node(), "gmAddEnergy", "battle_gm_energy", {20, -608}, size, look::Tone::Blue);
    gmWin = &look::button(node(), "gmWin", "battle_gm_win", {148, -608}, size, look::Tone::Green);
    gmLose = &look::button(node(), "gmLose", "battle_gm_lose", {276, -608}, size, look::Tone::Red);
}

}  // namespace orb
