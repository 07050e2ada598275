// The widgets with which the lobby shows off goods and prizes: jewel-coloured tiles, banners, light and gentle motion.
#pragma once

#include "framework/look/widgets.hpp"

namespace orb::look {

enum class Jewel { Blue, Violet, Amber, Red };
Node& tile(Node& parent, std::string name, Vec2 at, Vec2 size, Jewel jewel);

// A section's name between two flourishes, as a row of a list.
Node& sectionHeading(Node& parent, std::string name, std::string key);

// A wide tile with a title and a line of words at its left, and a floating picture at its right.
struct Banner {
    std::string titleKey;
    std::string noteKey;
    std::string_view sprite;
    Jewel jewel = Jewel::Violet;
    Vec2 size{680, 140};
};
Node& banner(Node& parent, std::string name, Vec2 at, const Banner& options);

// Turning rays to put behind a prize, and sparks to put over it.
Node& rays(Node& parent, std::string name, Vec2 at, float diameter);
Node& glints(Node& parent, Vec2 at, float diameter);

// Loops for a node that is not itself a button.
void hover(Node& node, float height = 5, float period = 3);
void pulse(Node& node, float growth = 0.06f);

// A centred row of its children, which shrinks as a whole rather than grow wider than `width`.
Node& fittedRow(Node& parent, std::string name, Vec2 at, float width, float gap);

}  // namespace orb::look
