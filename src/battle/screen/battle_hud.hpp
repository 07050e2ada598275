// The heads-up display around the board: players, scores, energy, perks, rounds, actions, the clock and the rules.
// Whatever it is told of a result concerns the mover, whom `GameMgr::selfRound` names until the turn passes.
#pragma once

#include <array>

#include "battle/board/global_def.hpp"
#include "engine/scene/component.hpp"
#include "framework/look/widgets.hpp"
#include "online/requests/battle_records.hpp"

namespace orb {

class ActionCell;
class ClipPlayer;
class GameCoreView;
class RoundCell;
class RoundTip;
class RuleTip;
class SkillTip;

class BattleHud : public Component {
public:
    // The banner and the tips go under `tips`, which is drawn above the effects.
    BattleHud(GameCoreView& view, Node& tips, bool testButtons) : view_(view), tips_(tips), testButtons_(testButtons) {}

    RoundTip& roundTip() const { return *roundTip_; }
    SkillTip& skillTip() const { return *skillTip_; }

    void initRuleItem(const std::vector<RuleItem>& rules);
    void initPlayerInfo(const BattlePlayer& self, const BattlePlayer& enemy);
    void startMatch();
    // A card or perk id of 0 hides its widgets.
    void initSkill(const CardInfo& self, const CardInfo& enemy);

    // The turn has passed; with `newRound`, to the next round.
    void startTurn(bool newRound, bool isDraw);
    void showClock(float fraction);
    void showActionsLeft();

    void changeScore(int score, int roundScore, int maxScore);
    void changeEnergy(int energy);
    void raiseEnergyMaximum();
    void changeSkillState(const FieldCardInfo& info1, const FieldCardInfo& info2);
    void hideCardButton();
    // Shows it exactly when the energy is full.
    void freshCardButton();

    // The mover's indicator of world balls, and one marker in it for each that is held.
    void showWorlds();
    void showWorldMarkers();

protected:
    void build() override;
    void awake() override;

private:
    // What is shown of each player.
    struct Side {
        Image* head = nullptr;
        Node* turnGlow = nullptr;
        Text* score = nullptr;
        Text* highest = nullptr;
        Image* timeBar = nullptr;
        std::array<ActionCell*, 5> actions{};
        Image* card = nullptr;
        look::Bar energyBar;
        Node* worldObj = nullptr;
        std::array<Node*, 6> worlds{};

        RoutineId countUp = RoutineId::None;
        CardInfo skills;  // its maximum grows with each use of the card
        int energy = 0;
    };

    using Multipliers = std::array<Text*, GlobalDef::ROW_COUNT>;

    void buildSide(Side& side, bool own);
    void buildRounds();
    void buildRules();
    void buildSkills();
    void buildTestButtons();

    Side& mover();
    void resetScore(Side& side);
    void showActions(Side& side, int available);
    void freshIcon(bool isDraw);
    void freshTimeBarShow();
    void freshEnergy(const Side& side);
    void showSceneRule();
    void fillEnergy();

    GameCoreView& view_;
    Node& tips_;
    bool testButtons_;
    bool highestTurn = false;

    Side self_, enemy_;
    Text* enemyName = nullptr;
    Node* clock_ = nullptr;
    Node* highestObj = nullptr;
    Node* roundContent = nullptr;
    std::array<RoundCell*, 9> roundCells{};
    RoundCell* drawCell = nullptr;

    Button* btnRule = nullptr;
    Node* columnObj = nullptr;
    Node* horizonObj = nullptr;
    Multipliers columnTxt{}, horizonTxt{};

    Text* cardName = nullptr;
    Button* btnCardSkill = nullptr;
    ClipPlayer* cardSkillAni = nullptr;
    Button* btnSkill1 = nullptr;
    Button* btnSkill2 = nullptr;
    Image* enemySkill1 = nullptr;
    Image* enemySkill2 = nullptr;

    Button* gmAddEnergy = nullptr;
    Button* gmWin = nullptr;
    Button* gmLose = nullptr;

    RoundTip* roundTip_ = nullptr;
    SkillTip* skillTip_ = nullptr;
    RuleTip* ruleTip = nullptr;
};

}  // namespace orb
