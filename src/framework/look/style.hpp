// The palette and the text styles of the whole game.
#pragma once

#include "engine/render/text_style.hpp"

namespace orb::look {

inline constexpr Color white = Color::rgb(0xffffff);
inline constexpr Color gold = Color::rgb(0xffe9a3);
inline constexpr Color deepGold = Color::rgb(0xe09a2b);
inline constexpr Color lavender = Color::rgb(0xb9aef0);
inline constexpr Color ownBlue = Color::rgb(0x7fd4ff);
inline constexpr Color rivalRed = Color::rgb(0xff9aa6);
inline constexpr Color green = Color::rgb(0x8ae86a);
inline constexpr Color night = Color::rgb(0x0d0a22);

// The colour of a button or of a bar's fill.
enum class Tone { Amber, Blue, Green, Red };

constexpr TextStyle plain(float size = 28, Color color = white) {
    return {.size = size, .color = color};
}
constexpr TextStyle heading(float size = 28) {
    return plain(size, gold);
}
constexpr TextStyle muted(float size = 24) {
    return plain(size, lavender);
}
// Gold that deepens towards the bottom, for the largest words of a screen.
constexpr TextStyle title(float size = 40) {
    return {.size = size, .color = gold, .lowerColor = Color::rgb(0xf2b84b)};
}

// These three combine: left(wrapped(muted())).
constexpr TextStyle left(TextStyle style) {
    style.align = Align::Left;
    return style;
}
constexpr TextStyle right(TextStyle style) {
    style.align = Align::Right;
    return style;
}
constexpr TextStyle wrapped(TextStyle style) {
    style.wrap = true;
    return style;
}

}  // namespace orb::look
