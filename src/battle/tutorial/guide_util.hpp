// Reads the tutorial's script (its format is told in assets/tutorial/guide.txt) and turns each step into a record.
#pragma once

#include <optional>
#include <stdexcept>

#include "battle/board/swipe.hpp"
#include "framework/text/byte_reader.hpp"
#include "online/requests/board_records.hpp"

namespace orb {

// The ball to press, the way to swipe it and the ball that it changes places with.
struct GuideMoveData {
    int x = 0, y = 0;
    Swipe dir = Swipe::Up;
    int x2 = 0, y2 = 0;

    CellCoordinate key() const { return {x, y}; }
    CellCoordinate partner() const { return {x2, y2}; }
};

struct GuideItemData {
    int id = 0;
    int x = 0, y = 0;

    // Any other id is the card, which has no target.
    bool isHammer() const { return id > 1000; }
    CellCoordinate target() const { return {x, y}; }
};

struct GuideSpeEffData {
    int x = 0, y = 0;
    int eff = 0;  // a row of DetonateTbl
};

// What follows the player's action.
struct GuideDisData {
    std::vector<CellCoordinate> disCells;
    std::vector<Cell> speCells;
    std::optional<GuideSpeEffData> speEff;
};

// A step with an item is an item step, whether or not it has a move.
struct GuideBoardData {
    std::vector<Cell> cells;
    std::optional<GuideMoveData> moveData;
    std::optional<GuideItemData> itemData;
    GuideDisData disData;
};

struct GuideScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

namespace GuideUtil {

void readText(std::string Text);

// Both throw GuideScriptError for what is malformed, which includes a step that the player could not finish.
int guideMax();
GuideBoardData generateGuideData(int id);

}  // namespace GuideUtil
}  // namespace orb
