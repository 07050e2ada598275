/*
 * Draws one ball from its cell and animates it for falls, swaps, cards and field rules. `cell_` is
 * the state, and `freshIcon` and `freshPos` bring picture and position back in line with it. Most
 * moves change the cell at once and let a tween catch up, ending in `freshPos`. The highlight is
 * dropped by each redraw, so callers that want it run `checkHighlightElement` afterwards. Frozen
 * balls work with the board's replay, which holds their targets until the thaw.
 */
#include "battle/screen/game_ball.hpp"

#include "battle/board/game_util.hpp"
#include "battle/effects/clear_eff_view.hpp"
#include "battle/effects/field/frozen_frame.hpp"
#include "battle/effects/field/highlight_element.hpp"
#include "battle/effects/game_field_mgr.hpp"
#include "battle/match/game_mgr.hpp"
#include "battle/screen/game_core_view.hpp"
#include "cards/effects/aeon_effects.hpp"
#include "cards/effects/ball_effects.hpp"
#include "cards/effects/card_eff_view.hpp"
#include "cards/effects/chalice_effects.hpp"
#include "cards/effects/world_effects.hpp"
#include "engine/log.hpp"
#include "engine/timing/clip_player.hpp"
#include "engine/timing/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {
namespace {

// A younger ball may still be on its way into the dictionary.
constexpr float staleAge = 2;

void showBallSprite(Image& icon, const std::string& name) {
    icon.sprite = AtlasManager::Instance()->GetBallSprite(name);
    icon.setNativeSize();
}

// Starts the clip when the overlay appears, and leaves it running when the ball is only redrawn.
void showOverlay(SkeletonPlay& overlay, bool shown) {
    if (shown && !overlay.activeSelf()) overlay.PlayOriginal();
    overlay.setActive(shown);
}

}  // namespace

// Needs the children made in `build`. It hides the overlays that must not show before the first
// `freshIcon`.
void GameBall::awake() {
    frozenEff->setBall(*this);
    frozenEff->setActive(false);
    cowboy->setActive(false);
    chaliceEff->setActive(false);
    highlightEff->setActive(false);
    invalidAni->setActive(false);
    ptExtra->setActive(false);
}

void GameBall::update() {
    updateTime += Time::delta();
    // `updateTime` is never reset, so once the ball is old enough the check runs on every update.
    if (updateTime > staleAge) board_.checkBallInvild(*this);
}

void GameBall::onPress(const PointerEvent&) {
    Log::info("Ball pressed: {0}_{1}", x(), y());
    EventDispatcher::instance().DispatchEvent(EventDef::EVENT_BALL_SELECTED, {this});
}

void GameBall::setData(const Cell& data, int size) {
    freshEff(data, size);
    // Must follow `freshEff`, whose `freshIcon` sets the icon's scale back to 1.
    freshScale();
}

void GameBall::freshEff(const Cell& data, int size) {
    ContentSize = size;
    cell_ = data;
    freshIcon(false);
    freshPos();
}

void GameBall::changeData(const Cell& data) {
    freshEff(data, ContentSize);
    checkHighlightElement();
}

// Passes `cell_` to a method that assigns it to itself, which changes nothing; the call is there
// for the redraw and the highlight.
void GameBall::changeColor(BallColor color) {
    cell_.color = color;
    changeData(cell_);
}

// Colour, place and frozen state are kept, and a ball that is not invalid is left alone.
void GameBall::dropInvalidEffect() {
    if (!cell_.invalid) return;
    cell_.invalid = false;
    cell_.specialEffects = SpecialEffect::ordinary;
    freshIcon(false);
    checkHighlightElement();
}

// Cowboy and world balls are drawn by their own overlays, so the icon is hidden for them.
// `isGenerate` is true only for a ball that is just falling in.
void GameBall::freshIcon(bool isGenerate) {
    const bool isCowboy = effType() == SpecialEffect::cowboy;
    const bool isWorld = gridType() == BallColor::world;
    const bool isBlade = effType() == SpecialEffect::blade;

    setActive(true);
    highlightEff->setActive(false);
    worldEff->setActive(false);
    showOverlay(*cowboy, isCowboy);
    showOverlay(*invalidAni, cell_.invalid && effType() != SpecialEffect::garren && !isBlade && !isWorld);
    icon->setActive(!isCowboy && !isWorld);
    icon->node().scale = Vec2(1);
    if (isWorld) worldEff->setData(worldIndex);
    // Without an icon the method ends here, and the bonus text and the frozen frame keep their
    // state.
    if (!icon->activeSelf()) return;

    const BallColor drawn = GameMgr::Instance()->drawnColor(gridType());
    // A blade that is falling in looks like a plain ball of its colour; a later redraw with
    // `isGenerate` false shows the blade.
    showBallSprite(
        *icon, isGenerate && isBlade ? ballSpriteName(drawn) : ballSpriteName(drawn, effType(), cell_.fieldEffects));
    ptExtra->setActive(false);
    // A score of 1 or less shows no text, while 3 shows "+3".
    if (cell_.scoreInField > 1) showBonus(cell_.scoreInField);
    frozenEff->setActive(cell_.frozen);
    if (cell_.frozen) frozenEff->reset();
}

void GameBall::showBonus(int score) {
    ptExtra->setText(fmt::format("+{0}", score));
    ptExtra->setActive(true);
}

void GameBall::freshScale() {
    icon->node().scale = frozenEff->node().scale = cowboy->node().scale = Vec2(GameCoreView::scaleNum());
}

void GameBall::freshPos() {
    node().position = GameUtil::countBallPos(key(), ContentSize);
}

void GameBall::checkHighlightElement() {
    const auto& high = GameFieldMgr::Instance()->highInfo();
    // Does nothing when no highlight is in force or the colour differs. It never removes a
    // highlight; `freshIcon` has done that.
    if (high && high->highLightColor == gridType()) changeHighLight(high->highLightScore);
}

// The cell changes before the picture arrives. `freshPos` reads the cell again at the end, so a
// change made during the tween wins. The board's dictionary is not touched here.
void GameBall::changePos(int x, int y) {
    cell_.x = x;
    cell_.y = y;
    tween::move(node(), GameUtil::countBallPos(key(), ContentSize), swapTime).then([this] { freshPos(); });
}

void GameBall::onlyMovePos(int x, int y) {
    tween::move(node(), GameUtil::countBallPos({x, y}, ContentSize), swapTime);
}

// `delay` is the length of the move. The ball must not count as being on its new cell until it
// lands, so it is registered only in the callback.
void GameBall::resetPos(int dstX, int dstY, float delay) {
    cell_.x = dstX;
    cell_.y = dstY;
    tween::move(node(), GameUtil::countBallPos(key(), ContentSize), delay).then([this] {
        freshPos();
        board_.AddBallToDict(*this);
    });
}

float GameBall::moveByTargetY() {
    // Worked out before `cell_.y` changes, because it needs both the old and the new row.
    const float duration = GameUtil::countBallTime(y(), targetY);
    cell_.y = targetY;
    tween::moveY(node(), GameUtil::countBallY(y(), ContentSize), duration).ease(Ease::OutCirc).then([this] {
        freshPos();
    });
    return duration;
}

float GameBall::generatePos(const Cell& data, int initY, int size) {
    // Clears the bonus text as well, which `freshIcon` would leave in place for a cowboy or world
    // ball.
    hideHighLight();
    ContentSize = size;
    cell_ = data;
    freshGeneratePos(initY);
    freshIcon(true);
    if (GameMgr::fieldID == FieldType::highlightElement) checkHighlightElement();

    // The cell already holds the landing row. With `initY` -1 and y 4, the ball starts at row -1
    // of its column, and the time is that from -1 to 4.
    const float duration = GameUtil::countBallTime(initY, y());
    tween::moveY(node(), GameUtil::countBallY(y(), ContentSize), duration).ease(Ease::OutCirc).then([this] {
        freshPos();
        playShake("shake");
    });
    return duration;
}

void GameBall::freshGeneratePos(int initY) {
    node().position = GameUtil::countBallPos({x(), initY}, ContentSize);
}

void GameBall::moveByMoon() {
    // The caller sets `targetX` first; the row stays as it is.
    cell_.x = targetX;
    tween::moveX(node(), GameUtil::countBallX(x(), ContentSize), MoonEffect::aniTime).then([this] { freshPos(); });
}

void GameBall::flyToPos(Vec2 worldTarget, float time) {
    tween::moveWorld(node(), worldTarget, time);
}

// Hides the ball and sends off its score. Destroying it is left to `recoverBall`.
void GameBall::disBall() {
    setActive(false);
    const Vec2 at = node().worldPosition();
    ClearEffView::Instance()->showAddScore(at.x, at.y);
}

// Repaints the ball in the winner's colour, blue for a win and red otherwise, without changing
// `cell_`. A later `freshIcon` would therefore bring the old look back.
void GameBall::showEnd(bool isWin) {
    hideChalice();
    hideHighLight();
    cowboy->setActive(false);
    frozenEff->setActive(false);
    invalidAni->setActive(false);
    worldEff->setActive(false);
    icon->setActive(true);
    showBallSprite(*icon, ballSpriteName(isWin ? BallColor::blue : BallColor::red));
    playShake("changTemp");
}

void GameBall::playShake(std::string_view aniName) {
    shake->play(aniName);
}

// Takes the content of the field cell but keeps the ball's own place. A ball at (1, 2) given a
// cell of (0, 0) with `extraParam` 3 stays at (1, 2) and shows "+3". The score is set before
// `freshIcon`, which draws it.
void GameBall::takeFieldCell(const FieldCellInfo& info) {
    const CellCoordinate place = key();
    cell_ = info.cell;
    cell_.x = place.x;
    cell_.y = place.y;
    cell_.scoreInField = info.extraParam;
    freshIcon(false);
}

void GameBall::changePurpleCell(const FieldCellInfo& info) {
    takeFieldCell(info);
    showPurpleScore();
}

void GameBall::showPurpleScore() {
    tween::shakeScale(ptExtra->node(), 0.3f, 1);
}

void GameBall::changeCowboyCell(const FieldCellInfo& info) {
    takeFieldCell(info);
    tween::shakePosition(node(), 0.5f, 1);
}

void GameBall::changeHighLight(int score) {
    showBonus(score);
    highlightEff->setActive(true);
    highlightEff->setData(gridType());
}

void GameBall::hideHighLight() {
    ptExtra->setActive(false);
    highlightEff->setActive(false);
}

void GameBall::playFrozenEff(const std::vector<Cell>& cells) {
    frozenEff->setActive(true);
    frozenEff->playEffect();
    // Hands the targets to the replay, which holds them until `removeFrozen`.
    board_.view().replay().removeBallByFrozenEff(cells);
}

void GameBall::removeFrozen() {
    cell_.frozen = false;
    frozenEff->setActive(false);
    board_.view().replay().recoverBallByFrozen(*this);
}

void GameBall::showWorldEncircle() {
    worldEff->showEncircle();
}

// Only stores the coming colour; the cell keeps its present one until `playChaliceAni` applies it.
void GameBall::setChaliceData(BallColor color) {
    _nextColor = color;
    chaliceEff->setData(gridType());
}

// The beam rises from below the board, so the bottom row turns first.
void GameBall::playChaliceAni() {
    // With `ContentSize` 6, a ball at y 5 waits 1/12 of `lineTime` and one at y 0 waits 6/12.
    callAfter(ChaliceEffect::lineTime * (ContentSize - y()) / 12, [this] {
        playShake("color");
        cell_.color = _nextColor;
        freshIcon(false);
        checkHighlightElement();
        chaliceEff->changeColor(_nextColor);
    });
}

void GameBall::hideChalice() {
    chaliceEff->setActive(false);
}

void GameBall::showStrengthAni() {
    playShake("strength");
}

// Only the picture drops; the cell keeps its row.
void GameBall::showStrengthDrop() {
    tween::moveY(node(), GameUtil::countBallBoundaryY(ContentSize, false), CardEffView::strengthDropTime)
        .ease(Ease::InQuad);
}

void GameBall::showAeonAni() {
    tween::shakePosition(node(), AeonEffect::rockTime, 10, 100);
}

void GameBall::showWorldAni(const Cell& data, int index) {
    cell_ = data;
    // Kept so that a later `freshIcon` gives `worldEff` the same index.
    worldIndex = index;
    icon->setActive(false);
    worldEff->setData(index);
    node().moveToLast();
}

}  // namespace orb
