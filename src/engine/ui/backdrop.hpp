// An image with no transparent part. While it fills the screen, nothing under it is drawn.
#pragma once

#include "engine/render/canvas.hpp"
#include "engine/ui/image.hpp"

namespace orb {

class Backdrop : public Image {
public:
    using Image::Image;

    void draw(Canvas& canvas) override {
        canvas.hideAllBelow(node());
        Image::draw(canvas);
    }
};

}  // namespace orb
