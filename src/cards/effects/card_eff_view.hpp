// The driver of everything a card looks and sounds like: its banner above the board, its sound, and its effect objects.
// The playback calls one or two entries for a card and then waits out the effect classes' own durations.
//
// Its node has the same origin as the balls' container, the board's centre, and is drawn over the heads-up display.
#pragma once

#include <algorithm>

#include "cards/data/chain_geometry.hpp"
#include "cards/data/line_geometry.hpp"
#include "framework/core/singleton_behaviour.hpp"

namespace orb {

class GameBall;
struct CardEffectStock;
template <class T>
class EffectPool;

class CardEffView : public SingletonBehaviour<CardEffView> {
public:
    using Changes = std::vector<SourceCellAndChangeCellAfterUseProp>;
    using Balls = std::vector<GameBall*>;

    static constexpr float strengthHideTime = 5.1f, strengthShakeTime = 1.3f, strengthColorTime = 1.6f,
                           strengthDropTime = 0.25f, strengthAddTime = 0.5f, strengthDelayTime = 1.7f;

    // `bottomContent` is the board's layer under the balls.
    explicit CardEffView(Node& bottomContent);
    ~CardEffView() override;

    // Cuts short whatever is on show or still to come, for the end of a match.
    void putAway();

    // The banner (card_eff_view.cpp)

    void showEff(int id);
    void stopAni();
    void hideAni();
    // Judgement's banner opens and holds while the player aims.
    void preShowJudge();
    void hideShowJudge();

    // Cards whose effects sit on cells (card_eff_view_cells.cpp)

    void showStar(const std::vector<CellCoordinate>& cells);
    void showThemperance(const std::vector<CellCoordinate>& cells);
    void showLovers(const Changes& cells);
    void showSun(const std::vector<Cell>& cells);
    void showHermit(const Changes& cells);
    void showJustice(const Cell& trigger);
    void showMagicine(const std::vector<CellCoordinate>& cells, const std::vector<SpecialDisappear>& spes);
    // The cells come column by column.
    void showHangedman(const std::vector<CellCoordinate>& cells);
    void showDeath(const std::vector<CellCoordinate>& cells);
    void showPriestress(const std::vector<std::vector<Cell>>& cells);
    void showChariot(const std::vector<Chariot>& cells);
    void showBomb(const Cell& cell);
    // From the slots of the player on turn to a board position.
    void showPerk(int id, Vec2 target, float seconds);

    // Cards that move balls or make new ones (card_eff_view_balls.cpp)

    void showMoon(const Balls& cells);
    void showMoonEff();
    void recoverMoonEffs();
    void showEmperorEff();
    void showSingleEmperorEff(GameBall& b, const SourceCellAndChangeCellAfterUseProp& data);
    void showWheel();
    void showWheelEff(const std::vector<mapMove>& cells);
    void showLeangle();
    void showLeangleColor(BallColor color);
    void showLeangleEff(const Balls& balls);
    void clearLeangleEffs();
    void endLeangleEff();
    void showStrength();
    void showGarren(const Balls& pBalls);
    void showBlade();
    void showBladeEff(const std::vector<Cell>& cells);
    void showAeon();
    void showAeonAddSpecialBall(const std::vector<Cell>& cells);
    void showWorld(const Changes& cells);

    // Cards that spread from cell to cell (card_eff_view_chains.cpp)

    void showDevil(std::vector<DevilData> cells);
    void recoverDevilEff();
    void showHierophant();
    void showSingleHierophant(const HierophantData& data, GameBall& b);
    // Returns the seconds that the snake takes.
    float showFool(const TheFool& data, const std::vector<FoolData>& fools);
    void playFoolLine(int index);
    void endFool();

    // Cards that draw lines (card_eff_view_lines.cpp)

    // Returns the seconds until the last beam has faded.
    float showJudge(const std::vector<JudgementData>& judges);
    void countJudgeSword();
    void showTower(const std::vector<TowerData>& list, const std::vector<Cell>& cells);
    void showArt(const std::vector<ArtData>& datas);
    void hideArtEff();
    void showArtLight(std::vector<CellCoordinate> list, CellCoordinate tar);
    void showMepress(const std::vector<MepressData>& datas);
    void showChalice();
    void showChaliceEff(const Balls& balls);

    // Probes: read by the tests and the soak, never by the game.
    // No banner is up, and every effect object is hidden, destroyed or back in its pool.
    bool idle() const;

protected:
    void build() override;

private:
    // The banner, and the sound that bears the card's number.
    void announce(int id);
    void playSound(std::string_view name);
    void setAniUrl(int id);
    void setAniBgUrl(int id);
    void showWorldUp(int count);
    void after(float seconds, void (CardEffView::*step)());
    void resumeAni();
    void stopAniAfter(float seconds);
    void hideAniAfter(float seconds);
    void forgetEarlierBanner();

    void showStarEff(const std::vector<Vec2>& pos);
    void showThemperanceEff(const std::vector<Vec2>& pos);
    void showLoversEff(const std::vector<Vec2>& pos);
    void showSunEff(const std::vector<Vec2>& pos);
    void showHermitEff(const std::vector<Vec2>& pos);
    void showMagicineEff(const std::vector<Vec2>& pos);
    void showHangedmanEff();
    void showPriestressEff();
    void showAeonEff(float time);
    void showDevilEff();
    void showFoolEff(const std::vector<FoolData>& fools);
    void showJudgeEff();
    void showArtEff(const ArtData& data, int index);

    // When a two-stage card's banner goes: its class's `hideTime` after the objects start, or after the card's entry.
    enum class HideFrom { cue, entry };
    // The cue of a two-stage card: `Timing::delayTime` after the entry, `step` starts the objects that the entry has
    // just taken from the pools and placed, held on their first frame.
    template <class Timing>
    void cue(HideFrom hide, void (CardEffView::*step)());
    // The objects that are out start, pool by pool, each pool's in the order they were taken.
    template <class... Effects>
    static void startAll(const EffectPool<Effects>&... pools);

    // The cues of the two-stage cards.
    void realShowStarEff();
    void realShowThemperanceEff();
    void realShowLoversEff();
    void realShowSunEff();
    void realShowHermitEff();
    void realShowJusticeEff();
    void realShowMagicineEff();
    void realHangedmanEff();
    void realShowChariotEff();
    void realTowerEff();
    void realShowMepress();

    // The cues of the other cards.
    void showDeathGhost();
    void showDevilBall();
    void realShowDevilEff();
    void realShowJudgeSword();

    Node& bottomContent_;
    std::unique_ptr<CardEffectStock> stock_;
    std::string upUrl, upBgUrl;
    std::vector<DevilData> devilDatas;
    std::size_t jsCount = 0;
};

// Some classes call their start `PlayEffect`, others `playEffect`.
template <class... Effects>
void CardEffView::startAll(const EffectPool<Effects>&... pools) {
    const auto start = [](auto* effect) {
        if constexpr (requires { effect->PlayEffect(); }) {
            effect->PlayEffect();
        } else {
            effect->playEffect();
        }
    };
    (std::ranges::for_each(pools.out(), start), ...);
}

template <class Timing>
void CardEffView::cue(HideFrom hide, void (CardEffView::*step)()) {
    if (hide == HideFrom::entry) hideAniAfter(Timing::hideTime);
    callAfter(Timing::delayTime, [this, hide, step] {
        (this->*step)();
        if (hide == HideFrom::cue) hideAniAfter(Timing::hideTime);
    });
}

}  // namespace orb
