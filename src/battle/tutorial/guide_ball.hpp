// A ball of the tutorial's board. It draws its colour as it is, and reports a press through an event.
#pragma once

#include "engine/input/handlers.hpp"
#include "engine/scene/component.hpp"
#include "online/requests/board_records.hpp"

namespace orb {

class Image;

class GuideBall : public Component, public PressHandler {
public:
    static constexpr float swapTime = 0.2f;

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

}  // namespace orb
