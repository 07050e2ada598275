// What the desktop host shows in place of a rewarded video: a marked card that runs for a moment, or is closed early.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/timing/countdown.hpp"

namespace orb {

class Button;
class Slider;

class AdvertPlaceholder : public Component {
public:
    static constexpr float duration = 2;

    // It destroys its node when it ends.
    explicit AdvertPlaceholder(std::function<void(bool watched)> ended) : ended_(std::move(ended)) {}

protected:
    void build() override;
    void awake() override;
    void update() override;

private:
    void end(bool watched);

    Button* AdvertClose = nullptr;
    Slider* AdvertProgress = nullptr;
    std::function<void(bool)> ended_;
    Countdown left_{duration};
};

}  // namespace orb
