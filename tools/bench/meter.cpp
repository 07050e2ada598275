/*
 * Times the client's frames by taking over the session's stepEngine hook. Steps run while measure
 * plays a scene are added to that scene's Figures; other steps only advance the engine. A sample
 * of the changed frames is also written to the recording, after the texture list that the
 * constructor puts first.
 */
#include "bench/meter.hpp"

#include <bit>

#include "bench/allocations.hpp"
#include "engine/render/window.hpp"
#include "engine/skeleton/skeleton_library.hpp"

namespace orb::bench {
namespace {

// Counted in measured frames; when the frame due is unchanged, that turn is left out.
constexpr std::size_t recordEvery = 10;

}  // namespace

double percentile(std::vector<double> values, double percent) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // Nearest rank: of 200 values, the 99th percentile is the 198th smallest. The lower bound
    // below keeps percent 0 from indexing before the start.
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(values.size())));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

Meter::Meter(drive::Session& session, const std::filesystem::path& recording)
    : session_(session), recording_(recording, std::ios::binary) {
    std::vector<RecordedTexture> textures;
    for (int i = 0; i < atlasCount; ++i) {
        const Sprites::Page& page = engine().sprites().page(static_cast<Atlas>(i));
        textures.push_back({page.width, page.height, page.file});
    }
    // Batches refer to textures by position in this list, so the order matters. This last one has
    // no file.
    textures.push_back({PictureCache::side, PictureCache::side, ""});
    writeTextures(recording_, textures);

    // As the client does in its first seconds, on the login screen.
    session.window().renderer().loadAtlases();
    while (engine().skeletons().readAhead()) continue;
    session.stepEngine = [this] { frame(); };
}

Meter::~Meter() {
    // The old hook holds this, so it must not outlive the Meter.
    session_.stepEngine = [] { engine().frame(drive::Session::frameSeconds); };
}

void Meter::measure(const std::string& name, const std::function<void()>& play) {
    // Consecutive calls with the same name add to one scene.
    if (scenes_.empty() || scenes_.back().name != name) scenes_.push_back({name});
    measuring_ = true;
    play();
    measuring_ = false;
}

const std::vector<Figures>& Meter::finish() {
    recording_.close();
    return scenes_;
}

void Meter::frame() {
    Renderer& renderer = session_.window().renderer();
    bool changed = false;
    const std::function<void()> batch = [&] { changed = renderer.prepare(); };

    const long allocationsBefore = allocationCount();
    const Stopwatch watch;
    engine().frame(drive::Session::frameSeconds, batch);
    // Includes the engine's step and the renderer's prepare, but not presenting.
    const double own = watch.seconds();
    const bool allocated = allocationCount() != allocationsBefore;
    if (!measuring_) return;

    if (changed) {
        renderer.present();
        renderer.finish();
    }
    Figures& scene = scenes_.back();
    if (changed && scene.ownSeconds.size() % recordEvery == 0) {
        // Taken before record, so writing the frame is not timed.
        scene.wholeSeconds.push_back(watch.seconds());
        record();
    }
    scene.ownSeconds.push_back(own);
    scene.drawCalls = std::max(scene.drawCalls, renderer.drawList().batches().size());
    scene.framesThatAllocate += allocated ? 1 : 0;
}

void Meter::record() {
    RecordedFrame frame;
    for (const auto& [texture, triangles] : session_.window().renderer().drawList().batches()) {
        auto& vertices = frame.emplace_back(RecordedBatch{texture}).vertices;
        for (const auto& [position, color, uv] : triangles) {
            // Moves the origin from the centre to the top left and turns y downwards: 0,0 becomes
            // half the width, half the height.
            vertices.push_back({screenWidth / 2 + position.x, screenHeight / 2 - position.y,
                                std::bit_cast<std::uint32_t>(color), uv.x, uv.y});
        }
    }
    writeFrame(recording_, frame);
}

}  // namespace orb::bench
