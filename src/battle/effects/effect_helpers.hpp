// What effect objects ask of the board and of their animations: places, angles, clip names by colour, holding a clip.
#pragma once

#include <string>
#include <string_view>

#include "engine/math.hpp"
#include "online/requests/board_records.hpp"

namespace orb {

class SkeletonPlay;

int boardSide();
float boardScale();
Vec2 cellPosition(CellCoordinate cell);

// `offset` minus the bearing of `to` from `from`, in degrees.
float pointingAngle(Vec2 from, Vec2 to, float offset);

// The colour that the local player sees: their own is always drawn blue and the opponent's red.
BallColor drawnColor(BallColor color);

// The two vocabularies of clip names: blue, red, green, orange, purple, yellow; lan, hong, lv, cheng, zi, huang.
enum class ColorWords { English, Pinyin };

// `prefix`, the colour's word, `suffix`. A box, a world ball or an unknown colour gives the empty name.
std::string colorClip(std::string_view prefix, BallColor color, ColorWords words, std::string_view suffix = {});

// Of a plain, line, bomb or rocket clear; the other kinds have none.
void playClearSound(SpecialEffect kind);

// Freezes the starting clip, or the named one, on its first frame, until `SkeletonPlay::Replay`.
void hold(SkeletonPlay& ani);
void hold(SkeletonPlay& ani, std::string_view clip);

}  // namespace orb
