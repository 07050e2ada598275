/*
 * Passes effect objects' questions about the board on to GameCoreView, GameUtil and GameMgr. Clip
 * and sound names come from fixed tables indexed by the enum's value, so the order of each table
 * must match its enum.
 */
#include "battle/effects/effect_helpers.hpp"

#include <array>

#include <fmt/format.h>

#include "battle/board/game_util.hpp"
#include "battle/match/game_mgr.hpp"
#include "battle/screen/game_core_view.hpp"
#include "framework/resources/audio_manager.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

int boardSide() {
    return GameCoreView::size();
}

float boardScale() {
    return GameCoreView::scaleNum();
}

Vec2 cellPosition(CellCoordinate cell) {
    return GameUtil::countBallPos(cell, boardSide());
}

float pointingAngle(Vec2 from, Vec2 to, float offset) {
    return offset + GameUtil::countRotation(from, to, 0);
}

BallColor drawnColor(BallColor color) {
    return GameMgr::Instance()->drawnColor(color);
}

std::string colorClip(std::string_view prefix, BallColor color, ColorWords words, std::string_view suffix) {
    static constexpr std::array english{"blue", "red", "green", "orange", "purple", "yellow"};
    static constexpr std::array pinyin{"lan", "hong", "lv", "cheng", "zi", "huang"};
    const auto index = static_cast<std::size_t>(color);
    // A negative value would become a huge index in the cast, so this one test covers both ends: 5
    // gives yellow or huang, 6 the empty name.
    if (index >= english.size()) return {};
    return fmt::format("{}{}{}", prefix, (words == ColorWords::English ? english : pinyin)[index], suffix);
}

void playClearSound(SpecialEffect kind) {
    constexpr std::string_view sounds[] = {"clean", "clean_line", "clean_line", "clean_boom", "clean_fireworks"};
    const auto index = static_cast<std::size_t>(kind);
    // Kinds 1 and 2 share a sound; 5 and above play nothing.
    if (index < std::size(sounds)) AudioManager::Instance()->PlayEffectAudio(sounds[index]);
}

void hold(SkeletonPlay& ani) {
    ani.PlayOriginal();
    // Stop comes second, so that it holds the clip that PlayOriginal has just set.
    ani.Stop();
}

void hold(SkeletonPlay& ani, std::string_view clip) {
    ani.Change(clip);
}

}  // namespace orb
