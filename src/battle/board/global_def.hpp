// The size of the board, and the least time for which each kind of removal holds up the replay.
#pragma once

namespace orb {

namespace GlobalDef {
inline constexpr int ROW_COUNT = 7;
inline constexpr int COLUM_COUNT = 7;
inline constexpr float CELL_SIZE = 1.0f;
}  // namespace GlobalDef

namespace RemoveWaitTime {
inline constexpr float normalTime = 0.25f;
inline constexpr float flashTime = 0.667f;
inline constexpr float frozenTime = 1.7f;
inline constexpr float cowboyTime = 1.0f;
inline constexpr float treasureTime = 3.0f;
inline constexpr float dynamicBorderTime = 0.667f;
inline constexpr float highEnergyFrameTime = 0.5f;
inline constexpr float burstTime = 0.7f;
inline constexpr float rocketTime = 1.5f;
inline constexpr float garrenTime = 1.9f;
inline constexpr float baldeTime = 0.8335f;
inline constexpr float worldTime = 1.2f;
}  // namespace RemoveWaitTime

}  // namespace orb
