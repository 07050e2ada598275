// Packs drawn sprites into one page, in the form that the engine loads.
#pragma once

#include "baker/raster.hpp"

namespace orb::baker {

struct AtlasPage {
    Pixels pixels;
    std::string index;  // JSON: the page's size and each sprite's place, layout size and border
};

// Each sprite's edge pixels are repeated around it, so that filtering never reads a neighbour.
AtlasPage packAtlas(const std::vector<SpriteSource>& sprites, const std::vector<Pixels>& pictures);

}  // namespace orb::baker
