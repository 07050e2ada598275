/*
 * Pins down the life cycle of nodes and components and the order of work within a frame. Probes
 * append a word to a shared trace on every callback, and the tests compare that trace after
 * running frames. Others check that destroying an owner ends its pending work, that scene loads
 * spare kept nodes, that exceptions stay contained, and how positions and pools behave.
 */
#include <gmock/gmock.h>

#include "engine/input/input.hpp"
#include "engine/scene/pool.hpp"
#include "engine/timing/scheduler.hpp"
#include "engine/timing/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "support/engine_test.hpp"

namespace orb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

// Writes its callbacks into a trace it does not own, so the trace must outlive the probe. The
// prefix tells several probes in one trace apart.
class Probe : public Component {
public:
    explicit Probe(Trace& trace, std::string prefix = "") : trace_(trace), prefix_(std::move(prefix)) {}

    void note(const std::string& what) { trace_.push_back(prefix_ + what); }
    // The text is taken by value because the coroutine goes on after the caller's argument is
    // gone.
    Routine noteAfter(Wait wait, std::string what) {
        co_await wait;
        note(what);
    }

private:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    Trace& trace_;
    std::string prefix_;
};

// Before the engine, whose end the probes still report.
struct Tracing {
    Trace trace;
};
// Bases are destroyed in reverse order, so with the two swapped the probes' last callbacks would
// write to a dead vector.
class Scene : protected Tracing, public EngineTest {};

TEST_F(Scene, RunsAFrameInOrder) {
    auto& probe = root().spawn<Probe>("probe", trace);
    Node& button = root().addChild("button", Vec2(0), Vec2(100));
    button.add<Image>("ui/white");
    button.add<Button>().clicked.add(probe, [&] { probe.note("input"); });
    // Hidden before its first frame, the probe has not started yet, which leaves "start" for the
    // frame under test.
    probe.setActive(false);
    // The press gets a frame of its own, so that the release fed later completes a click inside
    // the measured frame.
    game.input().feed(PointerDown{Vec2(0)});
    frames();
    probe.setActive(true);
    trace.clear();

    // Loading is only requested here. The old scene is torn down and the new one built at the very
    // end of the frame, hence "load" comes last.
    game.scenes().define("next", [&](Node&) { trace.emplace_back("load"); });
    game.scenes().load("next");
    // The node is disabled at once but destroyed late in the frame. Its early notes are wiped by
    // the second clear, leaving "doomed destroy".
    root().spawn<Probe>("doomed", trace, "doomed ").node().destroy();
    probe.startRoutine(probe.noteAfter(endOfFrame(), "end of frame"));
    probe.startRoutine(probe.noteAfter(nextFrame(), "routine"));
    // A delay of 0 does not run on the spot; call and tween both take their turn in the next
    // frame.
    probe.callAfter(0, [&] { probe.note("call"); });
    tween::moveX(probe.node(), 1, 0).then([&] { probe.note("tween"); });
    game.post([&] { probe.note("host"); });
    game.input().feed(PointerUp{Vec2(0)});
    trace.clear();
    game.frame(1.0 / 60, [&] { probe.note("draw"); });

    EXPECT_THAT(trace, ElementsAre("input", "host", "start", "update", "tween", "call", "routine", "late", "draw",
                                   "end of frame", "doomed destroy", "disable", "destroy", "load"));
}

TEST_F(Scene, NothingOutlivesItsOwner) {
    Node& parent = root().addChild("parent");
    auto& probe = parent.spawn<Probe>("probe", trace);
    const Handle<Probe> handle = probe;
    // Copies of this pointer sit in the callbacks below, so a use count of 1 at the end proves
    // that those callbacks were released, not merely skipped.
    const auto held = std::make_shared<int>();
    Signal<> signal;
    signal.add(probe, [&] { probe.note("signal"); });
    probe.startRoutine(probe.noteAfter(seconds(0.1f), "routine"));
    probe.callAfter(0.1f, [&, held] { probe.note("call"); });
    tween::moveX(probe.node(), 1, 0.1f).then([&, held] { probe.note("tween"); });
    // The tween moves the root, which lives on, but its callback belongs to the probe and must go
    // with it.
    tween::moveX(root(), 0, 0.1f).then(probe, [&, held] { probe.note("another's tween"); });
    trace.clear();

    parent.destroy();
    EXPECT_FALSE(handle);
    // An emptied handle throws instead of reaching a dead object.
    EXPECT_THROW(handle->note("handle"), std::logic_error);
    EXPECT_EQ(root().find("probe"), nullptr);
    // Fired before another frame has run, to show that the listener is cut off at once.
    signal();
    run(1);
    signal();

    EXPECT_THAT(trace, ElementsAre("disable", "destroy"));
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_THAT(game.scenes().components(), IsEmpty());
}

TEST_F(Scene, HidingStopsUpdatesButNotTimedWork) {
    auto& probe = root().addChild("parent").spawn<Probe>("probe", trace);
    probe.startRoutine(probe.noteAfter(seconds(0.1f), "routine"));
    probe.callAfter(0.1f, [&] { probe.note("call"); });
    tween::moveX(probe.node(), 1, 0.1f).then([&] { probe.note("tween"); });
    // Hidden before the first frame, so neither start nor update appears in the trace, while the
    // timed work still finishes in its usual order.
    probe.node().parent()->setActive(false);
    run(1);
    EXPECT_THAT(trace, ElementsAre("awake", "enable", "disable", "tween", "call", "routine"));
}

TEST_F(Scene, KeptNodeSurvivesLoadsUntilReleasedAndThenDiesLast) {
    Handle<Node> kept;
    game.scenes().define("first", [&](Node& scene) {
        kept = scene.spawn<Probe>("kept", trace, "kept ").node();
        game.scenes().keep(*kept);
    });
    game.scenes().define("second", [&](Node& scene) { scene.spawn<Probe>("own", trace, "own "); });
    for (const char* name : {"first", "second"}) {
        game.scenes().load(name);
        frames();
    }
    // Loading "first" again overwrites kept, so this copy is what still refers to the original
    // node.
    const Handle<Node> old = kept;
    ASSERT_TRUE(old);

    game.scenes().release(*kept);
    game.scenes().load("first");
    frames();
    EXPECT_FALSE(old);
    // The released node goes after the scene's own nodes, and both are gone before the new scene
    // is built.
    EXPECT_THAT(Trace(trace.end() - 4, trace.end()),
                ElementsAre("own destroy", "kept destroy", "kept awake", "kept enable"));
}

TEST_F(Scene, AFailingHandlerOrRoutineIsLoggedAndTheFrameGoesOn) {
    struct Faulty : Component {
        void update() override { throw std::runtime_error("in update"); }
        static Routine inner() {
            co_await nextFrame();
            throw std::runtime_error("in routine");
        }
        static Routine outer(Probe& probe) {
            // The exception from inner passes through this await and ends outer too, so "went on"
            // is not noted.
            co_await inner();
            probe.note("went on");
        }
    };
    auto& faulty = root().add<Faulty>();
    auto& probe = root().add<Probe>(trace);
    faulty.startRoutine(Faulty::outer(probe));
    frames();
    // The faulty component was added first, yet the probe still gets its update and late update in
    // the same frame.
    EXPECT_THAT(trace, ElementsAre("awake", "enable", "start", "update", "late"));
    EXPECT_THAT(log.errors(), testing::AllOf(HasSubstr("in update"), HasSubstr("in routine")));
}

TEST_F(Scene, WorldPositionFollowsAnchorsRotationAndScale) {
    Node& parent = root().addChild("parent", {100, 50}, {200, 100});
    parent.rotation = 90;
    parent.scale = Vec2(2);
    Node& child = parent.addChild("child", {10, 0});
    child.anchor = {1, 0.5f};
    // The anchor is the middle of the right edge, 100 from the centre, plus 10 makes 110. Doubled
    // to 220 and turned by 90 degrees it points straight up, and from (100, 50) that gives (100,
    // 270).
    EXPECT_LT(glm::distance(child.worldPosition(), {100, 270}), 1e-3);

    // Changing the parent must leave the node where it is seen.
    child.setParent(root());
    EXPECT_LT(glm::distance(child.worldPosition(), {100, 270}), 1e-3);
}

TEST_F(Scene, PoolHandsOutInOrderOfReturnAndNeverTwice) {
    Pool<Component> pool(root(), templateOf<Component>("copy"));
    Component& a = pool.take();
    Component& b = pool.take();
    // Returning b a second time has no effect. Otherwise b would be handed out twice below, and
    // the third take would not need to make a new object, the third child.
    for (Component* back : {&b, &a, &b}) pool.giveBack(*back);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_EQ(&pool.take(), &b);
    EXPECT_EQ(&pool.take(), &a);
    pool.take();
    EXPECT_EQ(root().children().size(), 3U);
}

}  // namespace
}  // namespace orb
