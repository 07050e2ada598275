/*
 * Checks three core services: singleton behaviours, the scene loader and the event dispatcher. The
 * scene tests define a "start" scene that builds the persistent object and a "main" scene that
 * holds a Probe, then switch between them and look at which objects survived. The event tests
 * register member functions of small listeners, raise one event with a number and compare what
 * each listener heard.
 */
#include "framework/core/scene_loader.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "framework/framework_fixture.hpp"

namespace orb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Probe : SingletonBehaviour<Probe> {};

using Singletons = FrameworkTest;

// Instance keeps the first Probe while two exist, and the second is reported with the count.
// Destroying the second, which Instance never returned, still leaves Instance null although the
// first was not destroyed.
TEST_F(Singletons, TheFirstWinsAndDestroyingEitherEmptiesTheInstance) {
    EXPECT_EQ(Probe::Instance(), nullptr);
    Probe& first = root().spawn<Probe>("First");
    Probe& second = root().spawn<Probe>("Second");
    EXPECT_EQ(Probe::Instance(), &first);
    EXPECT_EQ(log.errors(), "Multi objects of singleton behaviour type Probe has been created.Count:2\n");
    second.node().destroy();
    frames();
    EXPECT_EQ(Probe::Instance(), nullptr);
}

// Probe is found only in "main" here, so Probe::Instance() tells whether that scene is loaded.
class SceneSwitch : public FrameworkTest {
protected:
    SceneSwitch() {
        engine().scenes().define("start", [](Node& scene) { buildPersistentObject(scene); });
        engine().scenes().define("main", [](Node& scene) { scene.spawn<Probe>("Probe"); });
    }
};

TEST_F(SceneSwitch, ThePersistentObjectOutlivesALoadButNotAReload) {
    std::size_t componentsAtStart = 0;
    for (int round = 0; round < 3; ++round) {
        // Handles turn false once their object is gone, so they can be tested after a switch where
        // a plain reference would dangle.
        const Handle<SceneLoader> loader = SceneLoader::Instance();
        const Handle<Node> startPage = root().addChild("StartPage");
        loader->Load();
        frames();
        EXPECT_FALSE(startPage);
        EXPECT_EQ(loader, SceneLoader::Instance());
        EXPECT_NE(Probe::Instance(), nullptr);

        loader->Reload();
        frames();
        EXPECT_EQ(engine().scenes().activeName(), "start");
        EXPECT_FALSE(loader);
        EXPECT_EQ(Probe::Instance(), nullptr);
        ASSERT_NE(SceneLoader::Instance(), nullptr);
        // The baseline is taken after the first reload because the opening scene was filled by the
        // fixture, not by "start". Later rounds must match it, which shows that reloads do not
        // pile up persistent objects.
        if (round == 0) componentsAtStart = engine().scenes().components().size();
        EXPECT_EQ(engine().scenes().components().size(), componentsAtStart);
    }
    EXPECT_EQ(log.errors(), "");
}

// The load is asked for last, yet the reload must win: the active scene is "start".
TEST_F(SceneSwitch, AReloadIsNotOvertakenByALoadInTheSameFrame) {
    SceneLoader::Instance()->Reload();
    SceneLoader::Instance()->Load();
    frames();
    EXPECT_EQ(engine().scenes().activeName(), "start");
    EXPECT_NE(SceneLoader::Instance(), nullptr);
}

struct Listener : Object {
    // Notes the first argument, or 0 when there is no int there, before running the extra action.
    // A listener that throws or unregisters itself has therefore already noted the value.
    void hear(const Args& objs) {
        heard.push_back(argAt<int>(objs, 0) ? *argAt<int>(objs, 0) : 0);
        if (also) also();
    }
    void count() { ++counted; }

    std::vector<int> heard;
    int counted = 0;
    std::function<void()> also;
};

class Events : public testing::Test {
protected:
    static constexpr std::string_view name = EventDef::Event_BuyCard;
    void listen(Listener& who) { events.Regist(name, {&who, &Listener::hear}); }
    void leave(Listener& who) { events.UnRegist(name, {&who, &Listener::hear}); }
    void raise(int value) { events.DispatchEvent(name, {value}); }

    EventDispatcher& events = EventDispatcher::instance();
    Listener a, b;
};

// Registering a twice gives one call per event, and one removal ends it. The second operation of a
// is held apart, so it still counts event 2, giving 2 in total. The empty handler does no harm,
// and nobody hears event 3 after the clearing.
TEST_F(Events, AHandlerIsOneObjectsOperationAndIsHeldOnce) {
    listen(a);
    listen(a);
    listen(b);
    events.Regist(name, {&a, &Listener::count});
    events.Regist(name, {});
    raise(1);
    leave(a);
    raise(2);
    events.ClearEvents(name);
    raise(3);
    EXPECT_THAT(a.heard, ElementsAre(1));
    EXPECT_THAT(b.heard, ElementsAre(1, 2));
    EXPECT_EQ(a.counted, 2);
}

// During event 1, a removes itself and b and adds late. Event 1 still reaches b and passes late
// by; event 2 reaches late alone.
TEST_F(Events, ChangesDuringADispatchCountFromTheNext) {
    Listener late;
    a.also = [&] {
        leave(a);
        leave(b);
        listen(late);
    };
    listen(a);
    listen(b);
    raise(1);
    raise(2);
    EXPECT_THAT(b.heard, ElementsAre(1));
    EXPECT_THAT(late.heard, ElementsAre(2));
}

// Unlike a handler that was merely removed, one whose object has died must be skipped even in the
// running dispatch. The flag lives outside the listener so that it can be read after the listener
// is gone.
TEST_F(Events, AHandlerWhoseObjectDiesDuringTheDispatchIsNotCalled) {
    auto doomed = std::make_unique<Listener>();
    bool called = false;
    doomed->also = [&] { called = true; };
    a.also = [&] { doomed.reset(); };
    listen(a);
    listen(*doomed);
    raise(1);
    EXPECT_FALSE(called);
}

TEST_F(Events, AThrowingHandlerIsLoggedAndTheNextStillRuns) {
    const LogCapture log;
    a.also = [] { throw std::runtime_error("boom"); };
    listen(a);
    listen(b);
    raise(1);
    EXPECT_THAT(b.heard, ElementsAre(1));
    EXPECT_THAT(log.errors(), HasSubstr("DispatchEvent Error, Event:event_buyCard, Error:boom, "));
}

}  // namespace
}  // namespace orb
