#include "app/client.hpp"

#include "app/main_scene.hpp"
#include "engine/scene/scenes.hpp"
#include "framework/core/scene_loader.hpp"
#include "framework/persistent_object.hpp"

namespace orb {

Client::Client(Settings settings, EngineConfig config) : settings_(std::move(settings)), engine_(std::move(config)) {
    Scenes& scenes = engine_.scenes();
    scenes.define(SceneLoader::START, [](Node& root) { buildPersistentObject(root); });
    scenes.define(SceneLoader::MAIN, [this](Node& root) { buildMainScene(root, settings_); });
    scenes.load(SceneLoader::START);
}

}  // namespace orb
