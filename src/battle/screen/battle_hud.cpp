/*
 * Keeps the widgets of both players in step with the match. The init calls and startMatch set the
 * opening state, startTurn redraws what depends on whose turn it is, and later results go to the
 * side that mover() picks at that moment. Each side holds its own copy of card data and energy,
 * from which the bar and the card button are redrawn. The rules must be set before startMatch,
 * because highestTurn decides how scores are reset and shown.
 */
#include "battle/screen/battle_hud.hpp"

#include <fmt/format.h>

#include "battle/effects/clear_eff_view.hpp"
#include "battle/effects/round_tip.hpp"
#include "battle/match/game_mgr.hpp"
#include "battle/screen/game_core_view.hpp"
#include "battle/screen/pips.hpp"
#include "battle/screen/rule_tip.hpp"
#include "battle/screen/skill_tip.hpp"
#include "battle/screen/turn_input.hpp"
#include "cards/data/card_util.hpp"
#include "engine/timing/clip_player.hpp"
#include "framework/look/count_up.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/resources/audio_manager.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb {
namespace {

constexpr float countUpTime = 0.5f;
// Tint of a rival's perk that cannot be used at present.
constexpr Color usedPerk = Color::rgb(0x606060);

bool selfRound() {
    return GameMgr::Instance()->selfRound();
}

const Sprite* uiSprite(std::string_view name) {
    return AtlasManager::Instance()->GetSprite(name);
}

// Factors {1, 2} show two tags, x1 in lavender and x2 in gold, and hide the rest. The parent of a
// label is its tag, so hiding the parent takes the picture away as well.
void showMultipliers(Node& group, std::span<Text* const> labels, const std::vector<int>& factors) {
    group.setActive(true);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->node().parent()->setActive(i < factors.size());
        if (i >= factors.size()) continue;
        labels[i]->setText(fmt::format("x{0}", factors[i]));
        labels[i]->style.color = factors[i] > 1 ? look::gold : look::lavender;
    }
}

// A row of more pips than it has room for shrinks, so that it keeps clear of its neighbours.
void fitPips(Node& row, int count, int room, int most) {
    // With room for 5 and at most 9, a count of 3 keeps scale 1, 7 gives 5/7, and 12 gives 5/9, as
    // no more than 9 pips exist. `room` must not exceed `most`, which std::clamp requires.
    row.scale = Vec2(static_cast<float>(room) / static_cast<float>(std::clamp(count, room, most)));
}

void showOwnPerk(Button& button, int id) {
    button.setActive(id != 0);
    // Undoes what changeSkillState left on the button in an earlier match.
    button.setInteractable(true);
    look::imageOf(button).sprite = uiSprite(CardUtil::GetPerkIcon(id));
}

void showEnemyPerk(Image& icon, int id) {
    icon.setActive(id != 0);
    icon.color = look::white;
    if (id != 0) icon.sprite = uiSprite(fmt::format("{0}_enemy", id));
}

}  // namespace

// Needs the widgets of build(): it hands the score and energy nodes to the effects as anchors and
// connects the buttons.
void BattleHud::awake() {
    ClearEffView& effects = *ClearEffView::Instance();
    effects.bluePos = &self_.score->node();
    effects.redPos = &enemy_.score->node();
    effects.blueEnergyPos = &self_.energyBar.slider->node();
    effects.redEnergyPos = &enemy_.energyBar.slider->node();

    btnRule->clicked.add(*this, [this] { showSceneRule(); });
    btnCardSkill->clicked.add(*this, [this] { view_.input().useCardSkill(); });
    btnSkill1->clicked.add(*this, [this] { view_.input().useSkill1(); });
    btnSkill2->clicked.add(*this, [this] { view_.input().useSkill2(); });
    // The test buttons are built only under this flag and are null otherwise, so their listeners
    // must stay below this return.
    if (!testButtons_) return;
    gmAddEnergy->clicked.add(*this, [this] { fillEnergy(); });
    gmWin->clicked.add(*this, [] { TcpManager::Instance()->Send(GMUrlConst::WinBattle); });
    gmLose->clicked.add(*this, [] { TcpManager::Instance()->Send(GMUrlConst::LoseBattle); });
}

// Asks GameMgr afresh at each call, so the answer changes as soon as the turn passes. A reference
// kept beyond that point would name the wrong player.
BattleHud::Side& BattleHud::mover() {
    return selfRound() ? self_ : enemy_;
}

void BattleHud::initRuleItem(const std::vector<RuleItem>& rules) {
    // All rule displays are switched off first, since the loop only switches them on. A new list
    // thus replaces the old one entirely.
    highestTurn = false;
    columnObj->setActive(false);
    horizonObj->setActive(false);
    for (const RuleItem& rule : rules) {
        if (rule.ruleId == RuleID::columnMul) showMultipliers(*columnObj, columnTxt, rule.ruleParams);
        if (rule.ruleId == RuleID::horizonMul) showMultipliers(*horizonObj, horizonTxt, rule.ruleParams);
        if (rule.ruleId == RuleID::highestTurn) highestTurn = true;
    }
    highestObj->setActive(highestTurn);
    btnRule->setActive(!rules.empty());
    ruleTip->changeRule(rules);
    ruleTip->setActive(false);
}

void BattleHud::showSceneRule() {
    ruleTip->setActive(true);
}

void BattleHud::initPlayerInfo(const BattlePlayer& self, const BattlePlayer& enemy) {
    enemyName->setText(enemy.nickName);
    self_.head->sprite = uiSprite(self.icon);
    enemy_.head->sprite = uiSprite(enemy.icon);
}

// Reads the round and action counts from the view, which must hold them by now. The pips of one
// side share a parent, so scaling the parent of the first fits the whole row.
void BattleHud::startMatch() {
    roundTip_->reset();
    for (Side* side : {&self_, &enemy_}) {
        resetScore(*side);
        side->highest->setNumber(0);
        fitPips(*side->actions[0]->node().parent(), view_.roundNum, 3, std::ssize(side->actions));
    }
    fitPips(*roundContent, view_.roundTotal, 5, std::ssize(roundCells));
    startTurn(true, false);
}

void BattleHud::initSkill(const CardInfo& self, const CardInfo& enemy) {
    self_.skills = self;
    enemy_.skills = enemy;
    for (Side* side : {&self_, &enemy_}) {
        // Energy is zeroed before freshEnergy, which for the own side also decides on the card
        // button.
        side->energy = 0;
        side->card->sprite = uiSprite(CardUtil::GetCardIconUrl(side->skills.cardNum));
        side->energyBar.slider->setActive(side->skills.cardNum != 0);
        freshEnergy(*side);
    }
    const auto card = CardUtil::GetCard(self.cardNum);
    // A card that is not found leaves the name blank.
    cardName->setText(card ? card->cardName : "");

    showOwnPerk(*btnSkill1, self.fieldPropNum1);
    showOwnPerk(*btnSkill2, self.fieldPropNum2);
    showEnemyPerk(*enemySkill1, enemy.fieldPropNum1);
    showEnemyPerk(*enemySkill2, enemy.fieldPropNum2);
    skillTip_->freshSkillIcon(self.fieldPropNum1, self.fieldPropNum2);
}

// GameMgr must already name the new mover. A new round fills the actions of both sides; within a
// round only the side that is not moving is emptied, and the mover keeps the pips it has.
void BattleHud::startTurn(bool newRound, bool isDraw) {
    for (Side* side : {&self_, &enemy_}) {
        if (newRound) {
            showActions(*side, view_.roundNum);
        } else if (side != &mover()) {
            showActions(*side, 0);
        }
        // Under this rule the score label counts a single turn, so both labels start again from 0.
        if (highestTurn) resetScore(*side);
        side->worldObj->setActive(false);
    }
    freshIcon(isDraw);
    freshTimeBarShow();
    freshCardButton();
}

void BattleHud::freshIcon(bool isDraw) {
    roundContent->setActive(!isDraw);
    drawCell->setActive(isDraw);
    drawCell->freshIcon();
    for (int i = 0; i < std::ssize(roundCells); ++i) {
        roundCells[i]->setActive(i < view_.roundTotal);
        // Rounds count from 1 and cells from 0: in round 3 the cell at index 2 is marked.
        roundCells[i]->freshRound(i + 1 == view_.curRound);
        roundCells[i]->freshIcon();
    }
}

void BattleHud::freshTimeBarShow() {
    for (Side* side : {&self_, &enemy_}) {
        side->timeBar->setActive(side == &mover());
        side->timeBar->fillAmount = 1;
        side->turnGlow->setActive(side == &mover());
    }
}

void BattleHud::showClock(float fraction) {
    mover().timeBar->fillAmount = fraction;
    // The turn runs on while the player aims, so the bar must not lie under the banner that is held meanwhile.
    Node& layer = skillTip_->holdsBanner() ? tips_ : node();
    // The clock changes parent only when the layer differs. It returns from the tips at the first
    // call after the banner is released.
    if (clock_->parent() != &layer) clock_->setParent(layer);
}

void BattleHud::showActionsLeft() {
    showActions(mover(), view_.leftNum);
}

// With roundNum 3 and one action available, three pips are visible and only the first is lit.
void BattleHud::showActions(Side& side, int available) {
    for (int i = 0; i < std::ssize(side.actions); ++i) {
        side.actions[i]->setActive(i < view_.roundNum);
        side.actions[i]->freshShow(i < available);
    }
}

void BattleHud::resetScore(Side& side) {
    // A count still running would write over the 0.
    stopRoutine(side.countUp);
    side.score->setNumber(0);
}

void BattleHud::changeScore(int score, int roundScore, int maxScore) {
    Side& side = mover();
    const int total = highestTurn ? roundScore : score;
    // Measured against the number on the label, which may still be counting up, so a quick second
    // result includes what was not yet shown. The subtraction is done in 64 bits because the
    // difference of two ints can overflow.
    const auto gained = std::int64_t{total} - numberOf(*side.score);
    if (highestTurn) side.highest->setNumber(maxScore);
    // Only one count may write to a label, so the old one ends before the next starts.
    stopRoutine(side.countUp);
    side.countUp = startRoutine(AddNum(side.score, total, countUpTime));
    if (gained > 0) side.score->node().get<ClipPlayer>()->play("gain");
    // A gain of 15 plays only the animation, 16 to 30 adds "good", and 31 or more "amaze".
    if (gained > 15) AudioManager::Instance()->PlayEffectAudio(gained > 30 ? "amaze" : "good");
}

void BattleHud::changeEnergy(int energy) {
    Side& side = mover();
    // Compared before the old value is overwritten, so that a drop in energy stays silent.
    if (energy > side.energy) AudioManager::Instance()->PlayEffectAudio("energy");
    side.energy = energy;
    freshEnergy(side);
}

// Changes the mover's own copy of the card data, for instance from 10 by 5 to 15. The sum is held
// between 0 and the largest int, and the bar shows it at the next freshEnergy.
void BattleHud::raiseEnergyMaximum() {
    CardInfo& skills = mover().skills;
    const auto raised = std::int64_t{skills.maxCardEnergy} + skills.addCardEnergyCountAfterUseProp;
    skills.maxCardEnergy = static_cast<int>(std::clamp<std::int64_t>(raised, 0, std::numeric_limits<int>::max()));
}

// Tells GameMgr first and then fills both sides on screen, each to its own maximum.
void BattleHud::fillEnergy() {
    GameMgr::Instance()->addCardEnergy();
    for (Side* side : {&self_, &enemy_}) {
        side->energy = side->skills.maxCardEnergy;
        freshEnergy(*side);
    }
}

void BattleHud::freshEnergy(const Side& side) {
    side.energyBar.show(side.energy, side.skills.maxCardEnergy);
    if (&side == &self_) freshCardButton();
}

void BattleHud::hideCardButton() {
    btnCardSkill->setActive(false);
}

void BattleHud::freshCardButton() {
    // Without the card test, a side with no card and a maximum of 0 would count as full.
    const bool full = self_.skills.cardNum != 0 && self_.energy >= self_.skills.maxCardEnergy;
    btnCardSkill->setActive(full);
    self_.card->color = full ? look::white : Color::rgb(0x9a94b8);
    // The button also shows in the rival's turn, but the pulse runs only in the player's own.
    if (!full || !selfRound()) {
        cardSkillAni->stop();
    } else if (cardSkillAni->playing().empty()) {
        cardSkillAni->play("ready");
    }
}

void BattleHud::changeSkillState(const FieldCardInfo& info1, const FieldCardInfo& info2) {
    // With no perk on either slot, buttons and tints stay as they are.
    if (info1.fieldCard == 0 && info2.fieldCard == 0) return;
    if (selfRound()) {
        btnSkill1->setInteractable(info1.canUsed);
        btnSkill2->setInteractable(info2.canUsed);
    } else {
        enemySkill1->color = info1.canUsed ? look::white : usedPerk;
        enemySkill2->color = info2.canUsed ? look::white : usedPerk;
    }
}

void BattleHud::showWorlds() {
    mover().worldObj->setActive(true);
    showWorldMarkers();
}

void BattleHud::showWorldMarkers() {
    const auto& markers = mover().worlds;
    // The first worldNum markers are shown; a number above the size of the row simply shows them
    // all.
    for (int i = 0; i < std::ssize(markers); ++i) markers[i]->setActive(i < view_.worldNum);
}

}  // namespace orb
