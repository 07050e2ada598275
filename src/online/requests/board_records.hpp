// The board, the steps of a cascade and the round state, as the server sends them. Columns (x) count from the left and
// rows (y) from the top.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/fields.hpp"

namespace orb {

// Blue is the own colour of the player who moves first, red the other player's. A flag named `red` always means the
// first mover, never a ball colour.
enum class BallColor { blue, red, green, orange, purple, yellow, box, world };

enum class SpecialEffect {
    ordinary,
    vertical,
    transverse,
    bomb,
    rocket,
    garren,
    blade,
    cowboy,
    arrowUp,
    arrowDown,
    arrowLeft,
    arrowRight,
};

enum class FieldEffects { ordinary, greenLeaf, purpleSpecialCell };

enum class FieldType {
    ordinary,
    greenLeaves,
    flashFrame,
    frozenFrame,
    purpleSpecialCell,
    orangeCowboy,
    treasureChest,
    dynamicBorder,
    highEnergyFrame,
    burstFrame,
    highlightElement,
    unidirectionalArrow,
};

struct CellCoordinate {
    int x = 0, y = 0;
    bool operator==(const CellCoordinate&) const = default;
    ORB_FIELDS(x, y)
};

struct Cell {
    int x = 0, y = 0;
    BallColor color = BallColor::blue;
    SpecialEffect specialEffects = SpecialEffect::ordinary;
    bool invalid = false;  // The special effect is suspended, and lost when the next round starts.
    bool frozen = false;
    FieldEffects fieldEffects = FieldEffects::ordinary;
    int scoreInField = 1;

    CellCoordinate coordinate() const { return {x, y}; }
    bool operator==(const Cell&) const = default;
    ORB_FIELDS(x, y, color, specialEffects, invalid, frozen, fieldEffects, scoreInField)
};

// One fired special ball, frozen ball, box or world ball, and every cell that it clears.
struct SpecialDisappear {
    Cell specialCell;
    std::vector<Cell> specialDisappearCells;
    ORB_FIELDS(specialCell, specialDisappearCells)
};

// One step of a cascade.
struct BattleSteps {
    std::vector<CellCoordinate> disappearCells;
    std::vector<Cell> addCells;      // New balls, at the cells where they come to rest.
    std::vector<Cell> specialCells;  // Special balls that the step makes.
    std::vector<SpecialDisappear> specialDisappears;
    std::vector<Cell> disappearFrames;
    ORB_FIELDS(disappearCells, addCells, specialCells, specialDisappears, disappearFrames)
};

struct SourceCellAndChangeCellAfterUseProp {
    Cell sourceCell;
    Cell changeCell;
    ORB_FIELDS(sourceCell, changeCell)
};

// One ball's move in a shuffle, or under a card that moves balls.
struct mapMove {
    int srcX = 0, srcY = 0;
    int dstX = 0, dstY = 0;
    BallColor color = BallColor::blue;
    ORB_FIELDS(srcX, srcY, dstX, dstY, color)
};

// A perk slot.
struct FieldCardInfo {
    int fieldCard = 0;
    bool canUsed = false;
    ORB_FIELDS(fieldCard, canUsed)
};

// The state after a result. Scores, actions, energy and perk slots are the mover's; the rest describes the match.
struct RoundInfo {
    int score = 0;
    int roundMaxScore = 0;
    int roundScore = 0;
    bool red = false;  // It is now the first mover's turn.
    int leftNum = 0;
    int roundNum = 0;
    bool isOver = false;
    int cardEnergy = 0;
    FieldCardInfo fieldCardInfo1, fieldCardInfo2;
    bool draw = false;
    ORB_FIELDS(score, roundMaxScore, roundScore, red, leftNum, roundNum, isOver, cardEnergy, fieldCardInfo1,
               fieldCardInfo2, draw)
};

// A cell that the field rule marks, with the rule's value for it.
struct FieldCellInfo {
    Cell cell;
    int extraParam = 0;
    ORB_FIELDS(cell, extraParam)
};

struct HighLightInfo {
    BallColor highLightColor = BallColor::blue;
    int highLightScore = 0;
    ORB_FIELDS(highLightColor, highLightScore)
};

// Comes with each result of a robot, which is sent ahead and shown after this many milliseconds.
struct ThinkTimeInfo {
    std::int64_t time = 0;
    ORB_FIELDS(time)
};

// A result in the match's log: `message` is the JSON of a BattleResp or of a UsePropResp.
struct BattleMessage {
    static constexpr int moveResult = 0;
    static constexpr int skillResult = 1;

    int index = 0;
    int messageType = moveResult;
    std::string message;
    ORB_FIELDS(index, messageType, message)
};

}  // namespace orb
