// A fixture with the whole client and a stand-in server on one stepped clock. Every test that uses it also checks that
// no asset was missing and that no exception reached the engine.
#pragma once

#include <cstdlib>
#include <sstream>

#include <gtest/gtest.h>

#include "drive/stand_in_player.hpp"
#include "engine/render/window.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace orb {

class GameTest : public testing::Test {
protected:
    // Change `options` first, if need be.
    void launch() {
        options.dataDir = folder / "client";
        options.server.dataDir = folder / "server";
        session.emplace(options);
    }

    // Launches if that is still to do and logs in as a player who has seen the tutorial; `prepare` may change him
    // before the lobby is built.
    void enterLobby(const std::function<void(dev::Player&)>& prepare = {}) {
        if (!session) launch();
        drive::enterLobby(*session, drive, prepare);
    }

    dev::DevServer& server() { return session->server(); }
    dev::Player& player() { return server().lastPlayer(); }

    // Saves NAME.png in the folder that ORB_SHOTS names, if it is set.
    void shot(const std::string& name) {
        if (const char* dir = std::getenv("ORB_SHOTS")) {
            std::filesystem::create_directories(dir);
            session->window().screenshot(std::filesystem::path(dir) / (name + ".png"));
        }
    }

    void TearDown() override {
        session.reset();
        std::istringstream errors(log.errors());
        for (std::string line; std::getline(errors, line);) {
            for (const char* fault :
                 {"Missing ", "Uncaught exception", "can not find key", "audio is not found", "DispatchEvent Error"}) {
                if (line.starts_with(fault) && !(missingIsExpected && line.starts_with("Missing ")))
                    ADD_FAILURE() << line;
            }
        }
    }

    LogCapture log;
    TempDir folder;
    drive::SessionOptions options;
    std::optional<drive::Session> session;
    drive::Driver drive{[this] { session->frame(); }};
    bool missingIsExpected = false;
};

}  // namespace orb
