// Reads art files into sprites, each a complete SVG document that holds just the definitions it uses.
// A sprite whose document has not changed therefore need not be drawn again.
#pragma once

#include <array>

#include "baker/shorthand.hpp"

namespace orb::baker {

struct SpriteSource {
    std::string name;
    std::string where;
    std::string svg;
    int width = 0;  // pixels
    int height = 0;
    std::array<double, 2> size{};    // layout units
    std::array<double, 4> border{};  // left, top, right, bottom
};

class ArtLibrary {
public:
    explicit ArtLibrary(const std::vector<Element>& sharedFiles);

    // The sprites of one atlas. A name used twice and a reference to nothing are errors.
    std::vector<SpriteSource> sprites(const std::vector<Element>& files) const;

private:
    Shorthand shorthand_;
    std::map<std::string, Element> shared_;
};

}  // namespace orb::baker
