// A fixture with an engine, an empty scene and a stepped clock.
#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "support/log_capture.hpp"

namespace orb {

class EngineTest : public testing::Test {
protected:
    void frames(long count = 1) {
        for (long i = 0; i < count; ++i) game.frame(1.0 / 60);
    }
    void run(double seconds) { frames(std::lround(seconds * 60)); }
    Node& root() { return game.scenes().root(); }

    LogCapture log;
    Engine game{{}};
};

}  // namespace orb
