// Shows a fraction by filling an image. The game only displays with it; the player cannot drag it.
#pragma once

#include "engine/ui/image.hpp"

namespace orb {

class Slider : public Component {
public:
    explicit Slider(Image& fill) : fill_(fill) {}

    float value() const { return fill_.fillAmount; }
    // Kept within 0 to 1; what is not a number counts as 0.
    void setValue(float value) { fill_.fillAmount = value > 0 ? std::min(value, 1.f) : 0; }

    Image& fill() const { return fill_; }

private:
    Image& fill_;
};

}  // namespace orb
