/*
 * Runs a match's field overlays through the rule that its field type selects. `setData` stores the
 * opening overlays and clears the board, `initField` introduces them, and later results pass
 * through `changeField`, with `removeField` for the frames that a wave clears. The introduction
 * and the update are routines that hand control back to `GameMgr`, which goes on only after that
 * call.
 */
#include "battle/effects/game_field_mgr.hpp"

#include "battle/board/ball_data.hpp"
#include "battle/effects/field/flash_frame.hpp"
#include "battle/match/game_mgr.hpp"

namespace orb {

void GameFieldMgr::build() {
    bottomField.ignoresInput = upField.ignoresInput = true;
    falshEff = &upField.spawn<FlashFrame>("falshEff");
    FieldStage stage{bottomField, upField, pools_, *falshEff, _curHighInfo};
    rules_ = fieldRules(stage);
}

FieldRule& GameFieldMgr::rule() {
    // Looked up on each call, because `fieldID` changes with the match while `rules_` is built
    // once. A field type without an entry gets `plainRule_`, so callers need no null check.
    const auto found = rules_.find(GameMgr::fieldID);
    return found == rules_.end() ? plainRule_ : *found->second;
}

void GameFieldMgr::setData(std::vector<FieldCellInfo> list, std::optional<HighLightInfo> hightInfo) {
    cells = std::move(list);
    _curHighInfo = hightInfo;
    // Also stops a routine left from the match before, which would otherwise start the new match's
    // clock or end its result.
    initHide();
}

void GameFieldMgr::initHide() {
    stopRoutines();
    falshEff->recoverEff();
    pools_.recoverAll();
}

bool GameFieldMgr::allRecovered() const {
    return pools_.outCount() == 0 && !falshEff->activeSelf();
}

// With no field data the first turn starts at once, also under a rule that would introduce its overlays.
void GameFieldMgr::initField() {
    FieldRule& match = rule();
    if (match.introduces() && (!cells.empty() || _curHighInfo)) {
        startRoutine(introduce(&match));
    } else {
        GameMgr::Instance()->sendTimeReq(true);
    }
}

Routine GameFieldMgr::introduce(FieldRule* rule) {
    co_await seconds(FieldRule::breath);
    rule->introduce({cells, _curHighInfo});
    co_await seconds(FieldRule::breath);
    GameMgr::Instance()->sendTimeReq(true);
}

void GameFieldMgr::changeField(const std::vector<FieldCellInfo>& list, const std::optional<HighLightInfo>& highInfo) {
    FieldRule& match = rule();
    if (!match.changes({list, highInfo})) return GameMgr::Instance()->realBattleEnd();
    startRoutine(change(&match, list, highInfo));
}

// A routine runs at once up to its first wait, so a rule without pauses ends the result before this returns.
Routine GameFieldMgr::change(FieldRule* rule, std::vector<FieldCellInfo> list, std::optional<HighLightInfo> highInfo) {
    // The arguments are copies, since the caller's references point into the match's outcome,
    // which may be replaced during a wait.
    if (rule->waits.beforeChange > 0) co_await seconds(rule->waits.beforeChange);
    rule->change({list, highInfo});
    if (rule->waits.afterChange > 0) co_await seconds(rule->waits.afterChange);
    GameMgr::Instance()->realBattleEnd();
}

void GameFieldMgr::removeField(const std::vector<Cell>& frams, RemoveBallData& rdata) {
    if (frams.empty()) return;
    FieldRule& match = rule();
    match.remove(frams);
    rdata.waitAtLeast(match.waits.removal);
}

}  // namespace orb
