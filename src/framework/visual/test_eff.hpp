// Shakes its node each time that is shown.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/timing/tween.hpp"

namespace orb {

class TestEff : public Component {
protected:
    void onEnable() override { tween::shakePosition(node(), 1.5f, 10, 100, 90); }
};

}  // namespace orb
