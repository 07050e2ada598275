// One-line builders of the widgets that every screen is made of. Each adds a child of that name to `parent`, centred
// on `at`. Sprites are named "atlas/name"; the empty name leaves the picture to be set later.
//
//     Node& row = look::panel(node(), "Row", {0, 300}, {660, 140}).node();
//     Desc = &look::label(row, "Desc", "", {-60, 20}, look::left(look::plain()), {340, 40});
//     BtnGet = &look::button(row, "BtnGet", "task_get", {230, 0}, {156, 60}, look::Tone::Green);
#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "framework/look/style.hpp"

namespace orb::look {

inline constexpr Vec2 bigButton{300, 112};
inline constexpr Vec2 mediumButton{240, 84};

// Stretched over `size`; with no size, as large as the sprite.
Image& picture(Node& parent, std::string name, std::string_view sprite, Vec2 at = {}, Vec2 size = {});
// Undistorted, as large as fits in a square of that side.
Image& icon(Node& parent, std::string name, std::string_view sprite, Vec2 at, float side);
// A soft light that adds to what is behind it and takes no input.
Image& glow(Node& parent, std::string name, Vec2 at, Vec2 size, Color color = gold);

// A text never spills over its `box`. Without one it is as long as it needs, aligned at `at`.
Text& label(Node& parent, std::string name, std::string text, Vec2 at, const TextStyle& style = plain(), Vec2 box = {});
// A label with the words of a localization key.
Text& caption(Node& parent, std::string name, std::string key, Vec2 at, const TextStyle& style = plain(),
              Vec2 box = {});

enum class Panel { Raised, GoldTrim, Sunken };
Image& panel(Node& parent, std::string name, Vec2 at, Vec2 size, Panel kind = Panel::Raised);

// A chunky button with the words of `key`, or with an empty label to fill through `labelOf`.
Button& button(Node& parent, std::string name, std::string key, Vec2 at, Vec2 size = mediumButton,
               Tone tone = Tone::Amber);
// The same with an icon before the words: a price, a video.
Button& buttonWithIcon(Node& parent, std::string name, std::string_view sprite, std::string key, Vec2 at,
                       Vec2 size = mediumButton, Tone tone = Tone::Amber);
Text& labelOf(const Button& button);
// A button that is only a picture, which `imageOf` gives.
Button& iconButton(Node& parent, std::string name, std::string_view sprite, Vec2 at, float side);
Image& imageOf(const Button& button);
// Dims the whole screen and catches every click on it.
Button& shadow(Node& parent, std::string name, float opacity = 0.75f);

struct Bar {
    Slider* slider = nullptr;  // on the named node
    Text* label = nullptr;     // over the middle, empty at first

    // Fills it by `value` of `total` and writes "value/total".
    void show(int value, int total) const;
};
Bar bar(Node& parent, std::string name, Vec2 at, Vec2 size, Tone tone = Tone::Amber, std::string labelName = "Label");

// A number in a dark capsule with an icon at its left end, as the top bar shows gold. `name` is the label's; its parent
// node is the capsule.
Text& counter(Node& parent, std::string name, std::string_view sprite, Vec2 at, float width = 200);

struct Badge {
    Node* node = nullptr;
    Text* label = nullptr;

    // Hidden at 0.
    void show(int count) const;
};
Badge badge(Node& parent, std::string name, Vec2 at, std::string labelName = "Label");

Toggle& toggle(Node& parent, std::string name, Vec2 at, bool on = true);
InputField& textField(Node& parent, std::string name, std::string_view placeholderKey, Vec2 at, Vec2 size = {460, 76},
                      bool password = false, std::size_t maxLength = 32);

// A head picture in its gold ring. `name` is the picture's; its parent node is the whole.
Image& head(Node& parent, std::string name, Vec2 at, float diameter = 96);

struct CardFace {
    Image* picture = nullptr;  // on the named node
    Text* name = nullptr;

    // The picture and name of a card's item; nothing if the item table lacks it.
    void show(std::string_view itemId) const;
};
inline constexpr float cardHeightPerWidth = 1.5f;
CardFace cardFace(Node& parent, std::string name, Vec2 at, float width = 160, std::string labelName = "Name");

// Vertical lists whose `content()` places its children by their sizes, or in cells, and grows with them.
ScrollView& scrollList(Node& parent, std::string name, Vec2 at, Vec2 size, float gap = 16);
ScrollView& scrollGrid(Node& parent, std::string name, Vec2 at, Vec2 size, Vec2 cell, Vec2 gap = Vec2(16));

}  // namespace orb::look
