/*
 * Owns the services and steps them in a fixed order once per frame. The constructor builds them
 * all and then registers the engine as the current one, through which `engine()` and the clock in
 * Time are reached. Work posted from outside waits in a list until the next frame takes it.
 */
#include "engine/engine.hpp"

#include <stdexcept>

#include "engine/assets.hpp"
#include "engine/audio/audio.hpp"
#include "engine/guard.hpp"
#include "engine/input/input.hpp"
#include "engine/random.hpp"
#include "engine/render/font.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/skeleton/skeleton_library.hpp"
#include "engine/storage/credential_store.hpp"
#include "engine/storage/stored_settings.hpp"
#include "engine/timing/scheduler.hpp"
#include "engine/timing/tweens.hpp"
#include "engine/web/web.hpp"

namespace orb {
namespace {

Engine* current = nullptr;

}  // namespace

// Members are built in the order of their declaration, so `assets` must stay ahead of `audio` and
// `sprites`, which are built from it. `engine()` still throws during that time, so no service may
// call it in its constructor.
struct Engine::Services {
    explicit Services(const EngineConfig& config)
        : random(config.seed),
          storage(config.dataDir),
          credentials(config.useKeyring),
          audio(assets.dir() / "sound", config.useSoundDevice),
          sprites(assets) {}

    Assets assets;
    Random random;
    StoredSettings storage;
    CredentialStore credentials;
    Web web;
    Audio audio;
    Sprites sprites;
    Font font;
    SkeletonLibrary skeletons;
    Input input;
    Tweens tweens;
    Scheduler scheduler;
    Scenes scenes;
    std::vector<std::function<void()>> posted;
};

Engine& engine() {
    if (!current) throw std::logic_error("there is no engine");
    return *current;
}

// The wall clock is the function in the config, which gives 0 unless the host sets another.
std::int64_t Time::unixMillis() {
    return engine().config().unixMillis();
}

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    if (current) throw std::logic_error("there is an engine already");
    // Time is static and would otherwise carry on from an engine that existed before.
    Time::delta_ = Time::now_ = Time::real_ = 0;
    services_ = std::make_unique<Services>(config_);
    current = this;
}

Engine::~Engine() {
    // Destruction handlers and the locals of routines may still use any service.
    services_->posted.clear();
    scheduler().stopAll();
    scenes().destroyAll();
    // A destruction handler may have started routines, so they are stopped again before the
    // services go.
    scheduler().stopAll();
    services_.reset();
    current = nullptr;
}

void Engine::frame(double seconds, const std::function<void()>& draw) {
    ++Time::frame_;
    // After a long stall the game's time advances by `longestFrame` at most, while the real time
    // and the sound clock take the full length.
    Time::delta_ = std::clamp(seconds, 0.0, Time::longestFrame);
    Time::now_ += Time::delta_;
    Time::real_ += seconds;
    audio().advance(static_cast<float>(seconds));
    web().poll();

    input().dispatch();
    // The list is emptied before it is run, so a callback that posts another adds it for the next
    // frame and does not disturb this loop. One that throws a std::exception is logged, and the
    // rest still run.
    for (const auto& callback : std::exchange(services_->posted, {})) guarded("host callback", callback);
    scenes().runStarts();
    scenes().runUpdates();
    tweens().advance();
    scheduler().runCalls();
    scheduler().runRoutines();
    scenes().runLateUpdates();
    if (draw) draw();
    scheduler().runEndOfFrame();
    scenes().freeDestroyed();
    scenes().loadPending();
}

void Engine::post(std::function<void()> callback) {
    services_->posted.push_back(std::move(callback));
}

// This accessor and those below are defined here because Services is an incomplete type in the
// header. The references stay valid as long as the engine does.
Assets& Engine::assets() {
    return services_->assets;
}

Audio& Engine::audio() {
    return services_->audio;
}

CredentialStore& Engine::credentials() {
    return services_->credentials;
}

Font& Engine::font() {
    return services_->font;
}

Input& Engine::input() {
    return services_->input;
}

Random& Engine::random() {
    return services_->random;
}

Scenes& Engine::scenes() {
    return services_->scenes;
}

Scheduler& Engine::scheduler() {
    return services_->scheduler;
}

SkeletonLibrary& Engine::skeletons() {
    return services_->skeletons;
}

Sprites& Engine::sprites() {
    return services_->sprites;
}

StoredSettings& Engine::storage() {
    return services_->storage;
}

Tweens& Engine::tweens() {
    return services_->tweens;
}

Web& Engine::web() {
    return services_->web;
}

}  // namespace orb
