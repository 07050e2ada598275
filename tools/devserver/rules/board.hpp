// The 49 balls: which lines they form, which swaps would form one, and how to mix them when none would.
#pragma once

#include <array>

#include "devserver/rules/dice.hpp"
#include "devserver/rules/spots.hpp"

namespace orb::rules {

inline const std::vector<BallColor> ballColors{BallColor::blue,   BallColor::red,    BallColor::green,
                                               BallColor::orange, BallColor::purple, BallColor::yellow};
// The colours that are neither player's own.
inline const std::vector<BallColor> neutralColors{ballColors.begin() + 2, ballColors.end()};

// Neither a box nor a world ball.
inline bool hasColor(const Cell& ball) {
    return ball.color < BallColor::box;
}

// Does something of its own when it is hit.
inline bool isSpecial(const Cell& ball) {
    return ball.frozen || !hasColor(ball) || ball.specialEffects != SpecialEffect::ordinary;
}

// Nothing but a colour. Only such a ball is ever repainted or turned into something else.
inline bool isBare(const Cell& ball) {
    return !isSpecial(ball) && ball.fieldEffects == FieldEffects::ordinary;
}

struct Swap {
    Spot from, to;
};

// Runs of three or more of one colour that share balls.
struct Line {
    Spots spots;  // The best place for the reward first.
    BallColor color;
    SpecialEffect reward;
};

class Board {
public:
    // Bare balls with no line and at least one move.
    explicit Board(Dice& dice);

    Cell& operator[](Spot spot) { return balls_[indexOf(spot)]; }
    const Cell& operator[](Spot spot) const { return balls_[indexOf(spot)]; }
    void put(Spot spot, Cell ball);
    void exchange(Swap swap);
    void apply(const std::vector<mapMove>& moves);
    mapMove moveOf(Spot from, Spot to) const { return {from.x, from.y, to.x, to.y, (*this)[from].color}; }

    std::vector<Cell> cells() const { return {balls_.begin(), balls_.end()}; }
    std::vector<Cell> cells(const Spots& spots) const;
    template <class Test>
    Spots where(Test test) const {
        return spotsWhere([&](Spot spot) { return test((*this)[spot]); });
    }
    Spots ofColor(BallColor color) const;
    // The given colours, the most frequent first.
    std::vector<BallColor> byFrequency(std::vector<BallColor> colors) const;

    bool inLine(Spot spot) const;
    Spots lined() const;
    std::vector<Line> lines() const;
    bool makesLine(Swap swap) const;
    // Both balls go off where they lie instead of trading places.
    bool isSpecialSwap(Swap swap) const;
    bool allows(Swap swap) const;
    std::vector<Swap> moves() const;
    bool isStuck() const;

    // Gives the ball a random colour that puts it in no line.
    void paintApart(Spot spot, Dice& dice);
    // Mixes the balls so that there is no line and at least one move.
    std::vector<mapMove> shuffle(Dice& dice);

private:
    // How many further balls of this one's colour follow it in a direction.
    int reach(Spot from, int dx, int dy) const;

    std::array<Cell, side * side> balls_;
};

// Every pair of neighbours, once.
const std::vector<Swap>& neighbourPairs();

}  // namespace orb::rules
