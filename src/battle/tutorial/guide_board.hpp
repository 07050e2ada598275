// The tutorial's own 7 by 7 board.
#pragma once

#include "battle/tutorial/guide_ball.hpp"

namespace orb {

class GuideBoard : public Component {
public:
    // Replaces every ball. They fall into the gaps of the board before, so that one step seems to follow from the last.
    void AddBallToBoard(const std::vector<Cell>& cells);
    // Shows one more ball until the next board. `GetBall` does not find it.
    void addSpecial(const Cell& cell);

    // Also one that has been cleared, and is hidden.
    GuideBall* GetBall(CellCoordinate cell) const;
    void Exchange(GuideBall& a, GuideBall& b);

    // Dims all but these; with none, nothing is dimmed.
    void spotlight(const std::vector<CellCoordinate>& cells);

private:
    void clearGuideBalls();
    GuideBall& addBall();
    std::vector<int> rowsLeftIn(int column) const;

    std::vector<GuideBall*> balls;  // every one made so far, reused in order
    std::vector<GuideBall*> dict;   // those of the step's board
};

}  // namespace orb
