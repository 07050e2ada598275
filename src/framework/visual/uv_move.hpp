// Scrolls an image's picture by a fixed step a frame.
#pragma once

#include "engine/ui/image.hpp"

namespace orb {

class UvMove : public Component {
public:
    UvMove(Image& scrolled, int speed) : Speed(speed), image(scrolled) {}

    int Speed;  // thousandths of the picture's width

protected:
    void update() override {
        distance += static_cast<float>(Speed) / 1000;
        image->scroll = distance;
    }

private:
    Handle<Image> image;
    float distance = 0;
};

}  // namespace orb
