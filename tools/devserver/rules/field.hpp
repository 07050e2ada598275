// The match's field rule: what it puts on the board, what that is worth, and how it changes from turn to turn.
#pragma once

#include "devserver/rules/board.hpp"

namespace orb::rules {

// What a frame gives when the ball in it is hit.
struct FramePrize {
    int score = 0;
    int energy = 0;
    bool extraMove = false;
    Spots burst;
};

class Field {
public:
    // Dresses the opening board.
    Field(FieldType type, Board& board, Dice& dice);

    FieldType type() const { return type_; }
    const std::optional<HighLightInfo>& highlight() const { return highlight_; }
    std::vector<FieldCellInfo> frames(const Board& board) const;
    int worth(const Cell& ball) const;

    // May turn a ball that has just fallen in into one of the rule's own.
    void dressNewBall(Board& board, Spot spot, Dice& dice) const;
    std::optional<FramePrize> takeFrame(Spot spot);
    // Moves the rule on after an action and returns the cells that the result reports.
    std::vector<FieldCellInfo> advance(Board& board, Dice& dice, bool turnEnded);

private:
    void placeFrames(Dice& dice);
    void moveHighlight(Dice& dice);

    FieldType type_;
    Spots frames_;
    int flashScore_;
    std::optional<HighLightInfo> highlight_;
};

}  // namespace orb::rules
