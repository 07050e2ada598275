// The tutorial's own 7 by 7 board. It draws colours as they are, and reports a pressed ball through an event.
#pragma once

#include "engine/input/handlers.hpp"
#include "engine/scene/component.hpp"
#include "online/requests/board_records.hpp"

namespace orb {

class Image;

class GuideBall : public Component, public PressHandler {
public:
    void setData(const Cell& c);
    void changePos(int x, int y);
    // Falls onto its cell from that row.
    void dropFrom(int row);
    // Fades a ball that plays no part in the step.
    void setDimmed(bool dimmed);

    BallColor color() const { return _color; }
    CellCoordinate key() const { return {_x, _y}; }

    void onPress(const PointerEvent& event) override;

protected:
    void build() override;

private:
    void freshPos();
    void freshIcon();

    Image* icon = nullptr;
    BallColor _color = BallColor::blue;
    SpecialEffect _specialEffects = SpecialEffect::ordinary;
    int _x = 0, _y = 0;
};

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
