// A fixture with the online services on the persistent object, inside a host that only takes notes.
#pragma once

#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/core/scene_loader.hpp"
#include "framework/persistent_object.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/tcp_manager.hpp"
#include "online/sdk/sdk_manager.hpp"
#include "support/engine_test.hpp"

namespace orb {

// Stands in for the platform's host: a call is turned into one line of text and kept in order, so
// a test can compare the whole conversation with a list.
class NotingHost : public Host {
public:
    Value call(std::string_view method, const std::vector<Value>& args) override {
        std::string note(method);
        for (const Value& arg : args) {
            // An int is noted bare and a string in quotes, so 4 and "4" differ in a note. An
            // argument of another kind makes std::get throw.
            const int* number = std::get_if<int>(&arg);
            note += number ? fmt::format(" {}", *number) : fmt::format(" '{}'", std::get<std::string>(arg));
        }
        calls.push_back(note);
        // Indexing the map adds an empty Value for a method without a prepared result, so
        // unprepared calls still return.
        return results[std::string(method)];
    }
    std::string deviceIdentifier() override { return "this-device"; }

    std::vector<std::string> calls;
    std::map<std::string, Value> results;
};

// A base rather than a member of the fixture: listed before EngineTest, it is built first and
// destroyed last, so the host outlives the services that were handed a reference to it.
struct WithHost {
    NotingHost host;
};

class OnlineTest : protected WithHost, public EngineTest {
protected:
    static constexpr const char* signKey = "0123456789abcdef";

    OnlineTest() {
        // This runs on each load of the start scene, so a restart counts one more and points
        // `services` at the newly built node.
        game.scenes().define(SceneLoader::START, [this](Node& scene) {
            ++starts;
            services = &buildPersistentObject(scene);
            services->add<SDKManager>(host);
            services->add<TcpManager>();
            services->add<DataManager>(std::string(32, '7')).Init();
        });
        game.scenes().load(SceneLoader::START);
        frames();
    }

    // Runs frames in which no time passes, so the network may take as long as it likes.
    void until(const std::function<bool()>& condition) {
        // There is no limit here: a condition that is never met hangs the test.
        while (!condition()) {
            game.frame(0);
            std::this_thread::yield();
        }
    }

    void TearDown() override { EXPECT_THAT(log.errors(), Not(testing::HasSubstr("Uncaught exception"))); }

    Node* services = nullptr;
    int starts = 0;
    Object owner;
};

}  // namespace orb
