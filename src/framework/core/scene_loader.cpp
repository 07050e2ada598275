#include "framework/core/scene_loader.hpp"

#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"

namespace orb {

// Multi-touch needs no switching off: the engine's input follows the first finger only.
void SceneLoader::awake() {
    SingletonBehaviour::awake();
    engine().scenes().keep(node());
    engine().targetFrameRate = 60;
}

void SceneLoader::Load() {
    // The persistent object is already on its way out, and the main scene cannot stand without it.
    if (reloading_) return;
    engine().scenes().load(MAIN);
}

void SceneLoader::Reload() {
    if (std::exchange(reloading_, true)) return;
    engine().scenes().release(node());
    engine().scenes().load(START);
}

}  // namespace orb
