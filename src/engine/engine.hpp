// The platform as the game sees it: one object that owns every service and steps the frame. It opens no window and
// reads no clock, so a test runs it as fast as it likes. One exists at a time, and `engine()` reaches it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace orb {

class Assets;
class Audio;
class CredentialStore;
class Font;
class Input;
class Random;
class Scenes;
class Scheduler;
class SkeletonLibrary;
class Sprites;
class StoredSettings;
class Tweens;
class Web;

struct EngineConfig {
    std::filesystem::path dataDir;
    std::uint32_t seed = 1;
    std::function<std::int64_t()> unixMillis = [] { return std::int64_t{0}; };
    bool useSoundDevice = false;
    bool useKeyring = false;
};

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();

    // One frame: input, host callbacks, start handlers, updates, tweens, timed calls, routines, late updates, `draw`,
    // end-of-frame routines, destruction, scene load.
    void frame(double seconds, const std::function<void()>& draw = {});

    // Runs `callback` among the host callbacks of the next frame.
    void post(std::function<void()> callback);

    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    int targetFrameRate = 60;

    const EngineConfig& config() const { return config_; }
    Assets& assets();
    Audio& audio();
    CredentialStore& credentials();
    Font& font();
    Input& input();
    Random& random();
    Scenes& scenes();
    Scheduler& scheduler();
    SkeletonLibrary& skeletons();
    Sprites& sprites();
    StoredSettings& storage();
    Tweens& tweens();
    Web& web();

private:
    struct Services;

    EngineConfig config_;
    std::unique_ptr<Services> services_;
    bool quitting_ = false;
};

Engine& engine();

}  // namespace orb
