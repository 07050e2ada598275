// Easing curves, and values that follow them from key to key.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace orb {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    OutCirc,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    Step,  // holds the old value to the end
};

float applyEase(Ease ease, float fraction);

// "outBack" gives Ease::OutBack.
std::optional<Ease> easeNamed(std::string_view name);

struct Keyframe {
    float time = 0;  // a fraction of the clip
    float value = 0;
    Ease ease = Ease::Linear;  // of the way to this key
};

// The keys are in order of time, and there is at least one.
float sampleKeys(std::span<const Keyframe> keys, float time);

}  // namespace orb
