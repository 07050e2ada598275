// A sprite stretched over its node's rectangle; one with a border is drawn as a nine-slice.
#pragma once

#include "engine/ui/graphic.hpp"

namespace orb {

struct Sprite;

class Image : public Graphic {
public:
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop };

    // A node that has no size yet takes the sprite's.
    explicit Image(const Sprite* picture = nullptr) : sprite(picture) {}
    explicit Image(std::string_view path) { setSprite(path); }

    const Sprite* sprite = nullptr;  // with none the image shows nothing and takes no input
    // How much of the rectangle shows, 0 to 1. A plain sprite is cut; a nine-slice is shortened and keeps its ends.
    float fillAmount = 1;
    Fill fill = Fill::FromLeft;
    bool keepsAspect = false;  // the largest undistorted picture that fits, centred
    bool additive = false;
    float scroll = 0;  // shifts a plain sprite left by this many widths, wrapping round

    // By "atlas/name".
    void setSprite(std::string_view path);
    void setNativeSize();

    bool showsAnything() const override { return sprite && color.a > 0; }
    bool takesInput() const override { return showsAnything(); }
    void draw(Canvas& canvas) override;

protected:
    void build() override;
};

}  // namespace orb
