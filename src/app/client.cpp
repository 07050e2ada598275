/*
 * Registers a builder for each of the two scenes, then loads the start scene.
 */
#include "app/client.hpp"

#include "app/main_scene.hpp"
#include "app/start_scene.hpp"
#include "engine/scene/scenes.hpp"
#include "framework/core/scene_loader.hpp"

namespace orb {

Client::Client(Settings settings, EngineConfig config)
    : settings_(std::move(settings)), host_(settings_), engine_(std::move(config)) {
    Scenes& scenes = engine_.scenes();
    // The builders keep `this` and pass on its settings and host, so the client must stay where it
    // was constructed.
    scenes.define(SceneLoader::START, [this](Node& root) { buildStartScene(root, settings_, host_); });
    scenes.define(SceneLoader::MAIN, [this](Node& root) { buildMainScene(root, settings_); });
    scenes.load(SceneLoader::START);
}

}  // namespace orb
