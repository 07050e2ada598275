// The whole game: the engine, the host and the two scenes. It starts with its first frame.
#pragma once

#include "app/desktop_host.hpp"
#include "app/settings.hpp"
#include "engine/engine.hpp"

namespace orb {

class Client {
public:
    Client(Settings settings, EngineConfig config);

    Engine& engine() { return engine_; }
    const Settings& settings() const { return settings_; }
    Host& host() { return host_; }

private:
    Settings settings_;
    DesktopHost host_;  // before the engine, whose scenes refer to it until they are destroyed
    Engine engine_;
};

}  // namespace orb
