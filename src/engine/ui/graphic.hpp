// The base of the components that draw. A node has at most one, drawn under the node's children.
#pragma once

#include "engine/scene/component.hpp"

namespace orb {

class Canvas;

class Graphic : public Component {
public:
    Color color;  // a tint
    bool gray = false;

    virtual bool showsAnything() const = 0;
    virtual bool takesInput() const { return false; }
    // Draws in the node's own space.
    virtual void draw(Canvas& canvas) = 0;

protected:
    void build() override { node().graphic_ = this; }
};

}  // namespace orb
