// What the routine of a card or an item works with. A routine plays its own show and returns; `playSkill`, which keeps
// the result alive meanwhile, hands over to the replay.
#pragma once

#include "battle/screen/game_core_view.hpp"
#include "cards/effects/card_eff_view.hpp"
#include "engine/timing/routine.hpp"

namespace orb {

struct Skill {
    GameCoreView& view;
    BallBoard& board;
    CardEffView& effects;
    UsePropResp& result;
    bool previewed;

    const CardEffView::Changes& changes() const { return result.sourceCellAndChangeCellAfterUseProps; }

    // Each of these logs what it misses, and gives an empty record or no ball in its place.
    const BattleSteps& firstStep() const;
    GameBall* ballAt(CellCoordinate cell) const;
    CardEffView::Balls sourceBalls(const CardEffView::Changes& changes) const;
    template <class Record>
    Record need(const std::optional<Record>& record, std::string_view name) const {
        if (!record) lacks(name);
        return record.value_or(Record());
    }
    // The list's first entry, or null.
    template <class T>
    const T* firstOf(const std::vector<T>& list, std::string_view name) const {
        if (list.empty()) lacks(name);
        return list.empty() ? nullptr : &list.front();
    }
    void lacks(std::string_view what) const;

    // The balls of the two cells trade places, the source's passing over all others. Returns that one, if both exist.
    GameBall* trade(const SourceCellAndChangeCellAfterUseProp& pair, float seconds) const;
    // Shows the swap in the result's `changeCells`, unless the aiming already has.
    void exchange() const;
};

// One effect over the server's cells (single_effect_cards.cpp)
Routine showStarSkill(Skill skill);
Routine showTemperateSkill(Skill skill);
Routine showLoversSkill(Skill skill);
Routine showSunSkill(Skill skill);
Routine showHermitSkill(Skill skill);
Routine showJustice(Skill skill);
Routine showMagicineSkill(Skill skill);
Routine showHangedmanSkill(Skill skill);
Routine showDeathSkill(Skill skill);
Routine showHighPriestressSkill(Skill skill);
Routine showChariotSkill(Skill skill);
Routine showStrengthSkill(Skill skill);
Routine showGarrenSkill(Skill skill);
Routine showBladeSkill(Skill skill);
Routine showWorldSkill(Skill skill);

// Balls change places (ball_moving_cards.cpp)
Routine showMoonSkill(Skill skill);
Routine showEmperorSkill(Skill skill);
Routine showWheelSkill(Skill skill);
Routine showLeangleSkill(Skill skill);

// From cell to cell, and along rows and columns (chain_and_line_cards.cpp)
Routine showDevilSkill(Skill skill);
Routine showHierophantSkill(Skill skill);
Routine showFoolSkill(Skill skill);
Routine showJudgementSkill(Skill skill);
Routine showTowerSkill(Skill skill);
Routine showMepressSkill(Skill skill);

// These play their cascades and the shuffle themselves (own_replay_cards.cpp)
Routine showArtSkill(Skill skill);
Routine showChaliceSkill(Skill skill);
Routine showAeonSkill(Skill skill);

// The perks (items.cpp)
Routine showHummerSkill(Skill skill);
Routine showBombSkill(Skill skill);
Routine showChangeRocketSkill(Skill skill);
Routine showArrowSkill(Skill skill);
Routine showMagicWandSkill(Skill skill);
Routine showOwlSkill(Skill skill);
Routine showExchangeSkill(Skill skill);
Routine showEnergyCellSkill(Skill skill);
Routine showTriggerSkill(Skill skill);

}  // namespace orb
