/*
 * Reads the command line, prepares the data folder and the log, and runs the client in a window.
 * The settings are loaded first, so a bad file ends the program before a folder or a log is made.
 * A standard exception that reaches main is printed to stderr and becomes a failing exit code.
 */
#include <chrono>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "app/client.hpp"
#include "engine/log.hpp"
#include "engine/render/window.hpp"
#include "framework/text/localization_manager.hpp"

namespace {

namespace fs = std::filesystem;

fs::path defaultDataDir() {
    // An empty XDG_DATA_HOME counts as unset. With HOME=/home/user the result is then
    // /home/user/.local/share/orbduel.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "orbduel";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/orbduel";
}

std::int64_t systemMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void play(const fs::path& settingsFile, const fs::path& dataDir) {
    orb::Settings settings = orb::loadSettings(settingsFile);
    // A folder that cannot be made is reported by the log and the stored settings; the game runs without it.
    std::error_code ignored;
    // create_directories() returns true only if it made the folder, so the permissions of an
    // existing one are left as they are.
    if (fs::create_directories(dataDir, ignored)) fs::permissions(dataDir, fs::perms::owner_all, ignored);
    orb::Log::openFile(dataDir / "orbduel.log");

    orb::Client client(std::move(settings), {.dataDir = dataDir,
                                             .seed = std::random_device()(),
                                             .unixMillis = systemMillis,
                                             .useSoundDevice = true,
                                             .useKeyring = true});
    client.engine().frame(0);
    orb::Window::open(orb::localized("window_title"))->run();
}

}  // namespace

int main(int argc, char** argv) try {
    fs::path settingsFile;
    fs::path dataDir = defaultDataDir();
    CLI::App options("Orbduel, a two-player puzzle battle");
    options.add_option("--settings", settingsFile, "The settings file")->required();
    options.add_option("--data-dir", dataDir, "Where stored settings and the log go");
    // The macro returns from main by itself, for --help as well as for a bad option.
    CLI11_PARSE(options, argc, argv);

    play(settingsFile, dataDir);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "orbduel: {}\n", failure.what());
    return EXIT_FAILURE;
}
