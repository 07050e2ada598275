/*
 * Plays a skill result in two stages: a show picked by the result's propId, then the hand-over to
 * the view's replay. One table maps each id to its show and to an ending, and the ending decides
 * what the replay receives afterwards. An id that the table lacks gets a one-frame wait in place
 * of a show, so the hand-over still takes place.
 */
#include "cards/playback/skill_playback.hpp"

#include <algorithm>

#include "cards/data/card_id.hpp"
#include "cards/playback/showable.hpp"
#include "cards/playback/skill.hpp"

namespace orb {
namespace {

// What follows the show. Cascade drops the result's blade before the replay gets it, the two
// endings with blades leave it in, and OwnReplay passes on no steps at all.
enum class Ending {
    Cascade,
    CascadeAndBlades,
    ItemCascade,  // with blades; it may also show the extra-move banner
    OwnReplay,
};

struct Playback {
    int id;
    Routine (*show)(Skill);
    Ending ending = Ending::Cascade;
};

constexpr Playback playbacks[] = {
    {CardId::Star, showStarSkill},
    {CardId::Themperance, showTemperateSkill},
    {CardId::Lovers, showLoversSkill},
    {CardId::Sun, showSunSkill},
    {CardId::Hermit, showHermitSkill},
    {CardId::Devil, showDevilSkill},
    {CardId::Justice, showJustice},
    {CardId::Magicine, showMagicineSkill},
    {CardId::Hangedman, showHangedmanSkill},
    {CardId::Moon, showMoonSkill},
    {CardId::Emperor, showEmperorSkill},
    {CardId::Judgement, showJudgementSkill},
    {CardId::Tower, showTowerSkill},
    {CardId::Hierophant, showHierophantSkill},
    {CardId::Death, showDeathSkill},
    {CardId::Fool, showFoolSkill},
    {CardId::Priestress, showHighPriestressSkill},
    {CardId::Chariot, showChariotSkill},
    {CardId::Wheel, showWheelSkill},
    {CardId::Art, showArtSkill, Ending::OwnReplay},
    {CardId::Mepress, showMepressSkill},
    {CardId::Chalice, showChaliceSkill, Ending::OwnReplay},
    {CardId::Leangle, showLeangleSkill},
    {CardId::Strength, showStrengthSkill},
    {CardId::Garren, showGarrenSkill},
    {CardId::Blade, showBladeSkill, Ending::CascadeAndBlades},
    {CardId::Aeon, showAeonSkill, Ending::OwnReplay},
    {CardId::World, showWorldSkill},
    {CardId::Hummer, showHummerSkill, Ending::ItemCascade},
    {CardId::Bomb, showBombSkill, Ending::ItemCascade},
    {CardId::ChangeRocket, showChangeRocketSkill},
    {CardId::Arrow, showArrowSkill, Ending::ItemCascade},
    {CardId::MagicWand, showMagicWandSkill, Ending::ItemCascade},
    {CardId::Owl, showOwlSkill, Ending::ItemCascade},
    {CardId::Exchange, showExchangeSkill, Ending::ItemCascade},
    {CardId::EnergyCell, showEnergyCellSkill, Ending::ItemCascade},
    {CardId::Trigger, showTriggerSkill, Ending::ItemCascade},
};

// The co_await makes this function a coroutine, so it has to stay although there is nothing to
// show.
Routine showNothing(Skill) {
    co_await nextFrame();
}

// The fallback names no ending and so gets Cascade: an unknown id still has its battle steps and
// board replayed.
Playback playbackOf(int id) {
    const auto* found = std::ranges::find(playbacks, id, &Playback::id);
    return found != std::end(playbacks) ? *found : Playback{id, showNothing};
}

}  // namespace

// `result` is taken by value so that it lives in the coroutine's frame across the waits. `view` is
// only referenced and must outlive the routine.
Routine playSkill(GameCoreView& view, UsePropResp result, bool previewed) {
    const Playback playback = playbackOf(result.propId);
    // Assigned on every call, so a true left by an earlier item does not linger. An item with
    // leftNum 2 and roundNum 3 gives true, with 3 and 3 false.
    view.canExtraMove = playback.ending == Ending::ItemCascade && view.leftNum < view.roundNum;
    keepShowable(result);

    const Skill skill{view, view.board(), *CardEffView::Instance(), result, previewed};
    co_await playback.show(skill);

    if (playback.ending == Ending::OwnReplay) co_return view.replay().endBattleSteps();
    if (playback.ending == Ending::Cascade) result.theBlade.reset();
    // The moves empty `result`, so this has to remain its last use, after the show has finished.
    view.replay().preSkillSteps(std::move(result.battleSteps), std::move(result.board), std::move(result.theBlade));
}

}  // namespace orb
