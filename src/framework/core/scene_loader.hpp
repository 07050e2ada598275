// Switches between the two scenes. Its node is the persistent object: all on and under it outlives `Load`.
#pragma once

#include "framework/core/singleton_behaviour.hpp"

namespace orb {

class SceneLoader : public SingletonBehaviour<SceneLoader> {
public:
    static constexpr const char* MAIN = "main";
    static constexpr const char* START = "start";

    void Load();
    // Starts over: the persistent object goes with the scene, and the start scene builds a new one.
    void Reload();

protected:
    void awake() override;

private:
    bool reloading_ = false;
};

}  // namespace orb
