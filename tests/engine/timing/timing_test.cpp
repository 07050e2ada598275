/*
 * Checks that the different ways of waiting agree on when time is up, and how calls, routines,
 * tweens and clips are cancelled or replaced. Race starts a countdown, a tween and a routine at
 * one moment and records how many frames each took. The remaining tests advance the game by a set
 * time and look at the node or at letters collected by callbacks.
 */
#include <gmock/gmock.h>

#include "engine/timing/clip_player.hpp"
#include "engine/timing/tween.hpp"
#include "support/engine_test.hpp"

namespace orb {
namespace {

using testing::ElementsAre;
using Timing = EngineTest;

// Starts a countdown, a tween and a wait together and notes the frame in which each ends.
struct Race : Component {
    // May be called before or after the updates of a frame; the recorded counts start from the
    // current frame either way.
    void begin(float duration) {
        began = Time::frame();
        countdown.emplace(duration);
        startRoutine(wait(duration));
        tween::moveX(node(), 1, duration).then([this] { note("tween"); });
    }
    Routine wait(float duration) {
        co_await seconds(duration);
        note("wait");
    }
    void update() override {
        if (!countdown || !countdown->tick()) return;
        // Emptied so that a finished countdown is noted only once.
        countdown.reset();
        note("countdown");
    }
    void note(const char* what) { ends.emplace_back(what, Time::frame() - began); }

    std::uint64_t began = 0;
    std::optional<Countdown> countdown;
    std::vector<std::pair<std::string, int>> ends;
};

TEST_F(Timing, EqualLengthsEndInOneFrameWithTheWaitLastWhateverPhaseBeganThem) {
    // At 60 frames a second 0.2 seconds are 12 frames, and the float 0.2, which is slightly more,
    // must not cost another one. 0.8335 seconds are 50.01 frames and need 51. A length of 0 ends
    // in the next frame.
    const std::pair<float, int> lengths[] = {{0, 1}, {0.2f, 12}, {0.25f, 15}, {0.8335f, 51}, {3, 180}};
    for (const auto& [duration, frameCount] : lengths) {
        for (const bool beforeUpdates : {true, false}) {
            auto& race = root().spawn<Race>("race");
            const auto begin = [&race, length = duration] { race.begin(length); };
            // Posted work runs before the updates, a delayed call after them. In the second case
            // the countdown misses the current frame's update, yet its count must be the same.
            beforeUpdates ? game.post(begin) : race.callAfter(0, begin);
            run(4);
            EXPECT_THAT(race.ends, ElementsAre(testing::Pair("countdown", frameCount),
                                               testing::Pair("tween", frameCount), testing::Pair("wait", frameCount)))
                << duration << " " << beforeUpdates;
        }
    }
}

TEST_F(Timing, AStalledFrameCountsInFullOnlyForRealTime) {
    int ended = 0;
    // The lambda captures nothing: a coroutine keeps its parameters but not the captures of a
    // lambda that is gone.
    const auto count = [](Wait wait, int& total, int mark) -> Routine {
        co_await wait;
        total += mark;
    };
    root().startRoutine(count(seconds(1), ended, 1));
    root().startRoutine(count(realSeconds(1), ended, 10));
    // One frame of two seconds finishes the real-time wait. Game time advances by less than a
    // second, so only the mark 10 is added.
    game.frame(2);
    EXPECT_EQ(ended, 10);
}

TEST_F(Timing, CallsAreCancelledByNameAndARoutineMayStopItself) {
    std::string heard;
    root().callAfter(
        0.1f, [&] { heard += "a"; }, "stopAni");
    root().callAfter(
        0.1f, [&] { heard += "b"; }, "hideAni");
    root().cancelCalls("stopAni");
    root().startRoutine([](Node& owner, std::string& text) -> Routine {
        co_await seconds(0.5f);
        // Stopping from inside does not cut the routine off at once. It runs on to its next wait,
        // so "c" is added and "d" is not.
        owner.stopRoutines();
        text += "c";
        co_await nextFrame();
        // Owner and text are passed as arguments because the lambda itself ends with this
        // statement.
        text += "d";
    }(root(), heard));
    run(1);
    EXPECT_EQ(heard, "bc");
}

TEST_F(Timing, ATweenEasesOutAndIsReplacedOnlyByOneOfItsProperty) {
    Node& node = root().addChild("node");
    bool replacedCompleted = false;
    tween::moveX(node, 100, 1).then([&] { replacedCompleted = true; });
    tween::moveY(node, 100, 1).ease(Ease::Linear);
    run(0.5);
    // Halfway through, the default curve has covered 1 - 0.5 * 0.5 = 0.75 of the way; the linear
    // tween is at 50.
    EXPECT_NEAR(node.position.x, 75, 0.01);
    EXPECT_NEAR(node.position.y, 50, 0.01);

    // Takes over x from the running tween, whose completion callback is then not called. The tween
    // of y runs on to 100.
    tween::moveX(node, -7, 0.1f);
    run(1);
    EXPECT_EQ(node.position, Vec2(-7, 100));
    EXPECT_FALSE(replacedCompleted);
}

TEST_F(Timing, ShakesAndClipsLeaveTheNodeWhereItWas) {
    Node& node = root().addChild("node", {5, 5});
    tween::shakePosition(node, 1, 10, 20);
    run(0.2);
    // Effects are kept in flourish, apart from the node's own position and scale, so they can be
    // dropped without having to restore anything.
    EXPECT_NE(node.flourish.offset, Vec2(0));
    tween::stop(node);
    EXPECT_EQ(node.flourish.offset, Vec2(0));

    auto& clips = node.add<ClipPlayer>(std::vector<Clip>{{"close", 0.5f, {{Clip::Scale, {{0, 1}, {1, 0.2f}}}}}});
    clips.play("close");
    run(1);
    // The clip lasts half a second and its last key holds after that, until hiding the node clears
    // it.
    EXPECT_EQ(node.flourish.scale, Vec2(0.2f));
    node.setActive(false);
    EXPECT_EQ(node.flourish.scale, Vec2(1));
    EXPECT_EQ(node.position, Vec2(5, 5));
}

TEST(Ease, EveryCurveArrivesWithoutAJump) {
    // Step bounds the loop, so a curve declared after it would not be covered.
    for (int ease = 0; ease < static_cast<int>(Ease::Step); ++ease) {
        const auto at = [&](int step) { return applyEase(static_cast<Ease>(ease), static_cast<float>(step) / 1000); };
        for (int step = 0; step < 1000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.05) << ease << " at " << step;
    }
}

}  // namespace
}  // namespace orb
