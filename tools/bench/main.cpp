/*
 * Plays the client's scenes under a Meter and prints a Markdown report that compares them with
 * bare SDL. The Meter's recording in a temporary directory links the two sides: drawOnFloor gets
 * its path once finish has closed it, and printScenes pairs the timings. Launch, memory,
 * allocations and result delays follow as a list.
 */
#include <numeric>
#include <span>

#include <CLI/CLI.hpp>

#include "bench/peak_memory.hpp"
#include "bench/programs.hpp"
#include "bench/scenes.hpp"
#include "engine/crypto/guid.hpp"
#include "engine/log.hpp"

namespace {

namespace fs = std::filesystem;
using namespace orb::bench;

double meanMillis(std::span<const double> seconds) {
    return seconds.empty()
               ? 0
               : 1000 * std::accumulate(seconds.begin(), seconds.end(), 0.0) / static_cast<double>(seconds.size());
}

void printScenes(const std::vector<Figures>& scenes, const Floor& floor) {
    fmt::print(
        "| scene | frames | own work, median | 99th percentile | worst | whole frame | floor | ratio | draw calls |\n"
        "|-|-|-|-|-|-|-|-|-|\n");
    std::span<const double> floorFrames = floor.frameSeconds;
    for (const Figures& scene : scenes) {
        // The floor's times form one run in recording order, so each scene takes its share from
        // the front. Scenes with 12 and 8 whole frames use times 0 to 11 and 12 to 19.
        if (floorFrames.size() < scene.wholeSeconds.size()) throw std::runtime_error("the floor drew too few frames");
        const double whole = meanMillis(scene.wholeSeconds);
        const double bare = meanMillis(floorFrames.first(scene.wholeSeconds.size()));
        floorFrames = floorFrames.subspan(scene.wholeSeconds.size());
        // Covers all measured frames, while the whole-frame mean covers only the recorded ones. A
        // percent of 100 gives the worst frame.
        const auto own = [&](double percent) { return 1000 * percentile(scene.ownSeconds, percent); };
        fmt::print("| {} | {} | {:.2f} ms | {:.2f} ms | {:.2f} ms | {:.2f} ms | {:.2f} ms | {:.2f} | {} |\n",
                   scene.name, scene.ownSeconds.size(), own(50), own(99), own(100), whole, bare, whole / bare,
                   scene.drawCalls);
    }
}

void run(const fs::path& dir, int lastCard) {
    fs::create_directories(dir);
    orb::Log::openFile(dir / "orbduel.log");
    orb::drive::Session session({.dataDir = dir, .server = {.testButtons = true}});
    Meter meter(session, dir / "frames");
    playScenes(session, meter, lastCard);
    // Read before the floor and launch runs, so that their work in this process cannot raise the
    // figure.
    const long peakKib = peakMemoryKib();

    const auto& scenes = meter.finish();
    const Floor floor = drawOnFloor(dir / "frames");
    printScenes(scenes, floor);

    const Launch launch = measureLaunch(session.options().settingsFile, dir);
    // Relies on playScenes having measured a scene named idleScene.
    const Figures& idle = *std::ranges::find(scenes, idleScene, &Figures::name);
    fmt::print("\n- launch to the first frame: {:.3f} s, floor {:.3f} s, ratio {:.2f}\n", launch.clientSeconds,
               launch.floorSeconds, launch.clientSeconds / launch.floorSeconds);
    // From KiB to millions of bytes, rounded down: 50,000 KiB gives 51 MB.
    const auto megabytes = [](long kib) { return kib * 1024 / 1'000'000; };
    fmt::print("- peak memory, the stand-in server included: {} MB, floor {} MB, {} MB above\n", megabytes(peakKib),
               megabytes(floor.peakKib), megabytes(peakKib - floor.peakKib));
    fmt::print("- frames of the idle lobby that allocate: {} of {}\n", idle.framesThatAllocate, idle.ownSeconds.size());
    fmt::print("- frames from a pushed result to its playback, the most in {} results: {}\n", meter.resultDelays.size(),
               percentile(meter.resultDelays, 100));
}

}  // namespace

int main(int argc, char** argv) try {
    int lastCard = 28;
    CLI::App app("Measures the client's frames, launch and memory against bare SDL");
    app.add_option("--cards", lastCard, "Play only the first N cards")->check(CLI::Range(0, 28));
    CLI11_PARSE(app, argc, argv);

    const fs::path dir = fs::temp_directory_path() / ("orbduel-" + orb::newGuidDigits());
    // If this throws, the removal below is skipped and the directory stays, log included.
    run(dir, lastCard);
    fs::remove_all(dir);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "orbduel-bench: {}\n", failure.what());
    return EXIT_FAILURE;
}
