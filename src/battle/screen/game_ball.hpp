// The view of one ball: its cell's content, its moves, and the looks that cards and field rules give it.
#pragma once

#include "battle/board/global_def.hpp"
#include "engine/input/handlers.hpp"
#include "engine/scene/component.hpp"
#include "online/requests/board_records.hpp"

namespace orb {

class BallBoard;
class ChaliceEffect;
class ClipPlayer;
class FrozenFrame;
class HighlightElement;
class Image;
class SkeletonPlay;
class Text;
class WorldIcon;

class GameBall : public Component, public PressHandler {
public:
    static constexpr float swapTime = 0.2f;

    explicit GameBall(BallBoard& board) : board_(board) {}

    int x() const { return cell_.x; }
    int y() const { return cell_.y; }
    CellCoordinate key() const { return cell_.coordinate(); }
    BallColor gridType() const { return cell_.color; }
    SpecialEffect effType() const { return cell_.specialEffects; }
    BallColor nextColor() const { return _nextColor; }
    Cell data() const { return cell_; }

    int targetX = 0;  // the column of the next `moveByMoon`
    int targetY = 0;  // the row of the next `moveByTargetY`

    void setData(const Cell& data, int size);
    void freshEff(const Cell& data, int size);
    void changeData(const Cell& data);
    void changeColor(BallColor color);
    // An invalid ball becomes a plain one.
    void dropInvalidEffect();
    void freshIcon(bool isGenerate);
    void freshScale();
    void freshPos();
    void checkHighlightElement();

    void changePos(int x, int y);
    // Only the picture moves; the ball keeps its cell.
    void onlyMovePos(int x, int y);
    // Enters the board's dictionary on arrival.
    void resetPos(int dstX, int dstY, float delay);
    // The two falls return their seconds.
    float moveByTargetY();
    float generatePos(const Cell& data, int initY, int size);
    void freshGeneratePos(int initY);
    void moveByMoon();
    void flyToPos(Vec2 worldTarget, float time);

    void disBall();
    void showEnd(bool isWin);
    // "shake", "changTemp", "color" or "strength".
    void playShake(std::string_view aniName);

    void changePurpleCell(const FieldCellInfo& info);
    void showPurpleScore();
    void changeCowboyCell(const FieldCellInfo& info);
    void changeHighLight(int score);
    void hideHighLight();

    void playFrozenEff(const std::vector<Cell>& cells);
    void removeFrozen();
    void showWorldEncircle();

    void setChaliceData(BallColor color);
    void playChaliceAni();
    void hideChalice();
    void showStrengthAni();
    void showStrengthDrop();
    void showAeonAni();
    void showWorldAni(const Cell& data, int index);

    void onPress(const PointerEvent& event) override;

protected:
    void build() override;
    void awake() override;
    void update() override;

private:
    void takeFieldCell(const FieldCellInfo& info);
    void showBonus(int score);

    BallBoard& board_;
    Cell cell_;
    BallColor _nextColor = BallColor::blue;
    int ContentSize = GlobalDef::ROW_COUNT;
    int worldIndex = 1;
    float updateTime = 0;

    Image* icon = nullptr;
    Text* ptExtra = nullptr;
    SkeletonPlay* invalidAni = nullptr;
    SkeletonPlay* cowboy = nullptr;
    FrozenFrame* frozenEff = nullptr;
    ChaliceEffect* chaliceEff = nullptr;
    HighlightElement* highlightEff = nullptr;
    WorldIcon* worldEff = nullptr;
    ClipPlayer* shake = nullptr;
};

}  // namespace orb
