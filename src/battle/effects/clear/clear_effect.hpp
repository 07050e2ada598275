// The general clear animation, of a plain ball, a line or a bomb, as a row of DetonateTbl describes it.
#pragma once

#include "battle/effects/board_effect.hpp"

namespace orb {

struct DetonateConfig;

class ClearEffect : public BoardEffect {
public:
    // Shows the first frame at the local point. The tutorial's copies (`guide`) destroy themselves when they end.
    void playByCfg(const DetonateConfig& cfg, Vec2 pos, bool guide);
    void PlayEffect();

protected:
    void build() override;

private:
    void setData(std::string_view id, std::string_view res, std::string_view aniName);
    void setPos(float x, float y, float rorotationZ);

    SkeletonPlay* ani = nullptr;
    std::string urlName;
    float leftTime = 0;
};

}  // namespace orb
