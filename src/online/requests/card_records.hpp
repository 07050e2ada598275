// What single cards add to a skill result, and what the lasting ones add to later move results.
#pragma once

#include "online/requests/board_records.hpp"

namespace orb {

struct TheBlade {
    std::vector<Cell> generateBlades;              // Blade balls made as the card is played.
    std::vector<Cell> generateBladesAfterTrigger;  // Blade balls made after the skill's cascade.
    ORB_FIELDS(generateBlades, generateBladesAfterTrigger)
};

// Two passes, each a recolouring and its cascade.
struct TheChalice {
    std::vector<SourceCellAndChangeCellAfterUseProp> sourceCellAndChangeCellAfterUseProps1;
    std::vector<BattleSteps> theChalice1;
    std::vector<SourceCellAndChangeCellAfterUseProp> sourceCellAndChangeCellAfterUseProps2;
    std::vector<BattleSteps> theChalice2;
    ORB_FIELDS(sourceCellAndChangeCellAfterUseProps1, theChalice1, sourceCellAndChangeCellAfterUseProps2, theChalice2)
};

struct TheFool {
    BallColor color = BallColor::blue;
    std::vector<Cell> colorEqualCells;
    std::vector<Cell> greedySnake;  // Head first, each cell a neighbour of the one before.
    ORB_FIELDS(color, colorEqualCells, greedySnake)
};

struct TheWand {
    std::vector<mapMove> moves;
    ORB_FIELDS(moves)
};

// Three passes of wheels; a wheel is the moves of the balls it turns. An absent pass is skipped.
struct TheWheelOfFortune {
    std::optional<std::vector<std::vector<mapMove>>> firstWheels, secondWheels, thirdWheels;
    ORB_FIELDS(firstWheels, secondWheels, thirdWheels)
};

struct Judgement {
    std::vector<Cell> xEqualsList;  // Struck in columns.
    std::vector<Cell> yEqualsList;  // Struck in rows.
    std::vector<Cell> allDisappearCells;
    ORB_FIELDS(xEqualsList, yEqualsList, allDisappearCells)
};

struct Chariot {
    Cell cell;
    std::string direction;  // "left", or anything else for right.
    ORB_FIELDS(cell, direction)
};

struct ArtPoint {
    Cell startPoint, endPoint;
    BallColor color = BallColor::blue;
    ORB_FIELDS(startPoint, endPoint, color)
};

struct Arts {
    std::vector<BattleSteps> steps;  // The cascade of the special balls that the card sets off at its end.
    std::vector<ArtPoint> artPoints;
    ORB_FIELDS(steps, artPoints)
};

struct EternalInfo {
    std::vector<Cell> bombList;
    ORB_FIELDS(bombList)
};

struct BladeBattle {
    std::vector<Cell> addBlades;
    ORB_FIELDS(addBlades)
};

struct EternalBattle {
    std::vector<Cell> eternalBombs;
    ORB_FIELDS(eternalBombs)
};

}  // namespace orb
