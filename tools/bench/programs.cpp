/*
 * Runs the project's other programs as child processes and times them from outside. For a
 * recording, the floor program is started once and its output is read as numbers, one to a line:
 * first its peak memory, then a time for each frame until the output ends. For the launch, client
 * and floor are started in turn, several times over. The client's first frame is learnt from its
 * log and the floor's from its first number.
 */
#include "bench/programs.hpp"

#include <csignal>
#include <cstdio>
#include <regex>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/meter.hpp"
#include "engine/assets.hpp"
#include "engine/storage/files.hpp"

namespace orb::bench {
namespace {

namespace fs = std::filesystem;

constexpr int launchTries = 7;

// One of the project's programs with no display and no sound, its standard output read through a pipe.
class Child {
public:
    explicit Child(std::vector<std::string> args) {
        // The pointers in argv lead into these strings, so the path has to be put together first.
        // posix_spawn does not search PATH.
        args[0] = Assets::packagedDir().parent_path() / "bin" / args[0];
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        // This changes the environment of the benchmark itself, which the child then inherits
        // through environ.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);

        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("there is no pipe to be had");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const int failure = posix_spawn(&id_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // While this end stayed open here, the reader would never see the output end, and
        // readNumber would block after the last number.
        close(ends[1]);
        output_.reset(fdopen(ends[0], "r"));
        // A throw from the constructor skips the destructor, so kill is not called with an id of
        // 0, which would mean the whole process group. The pipe is still closed, by output_.
        if (failure) throw std::runtime_error("cannot start " + args[0]);
    }
    ~Child() {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }

    std::optional<double> readNumber() {
        char line[64];
        if (!std::fgets(line, sizeof line, output_.get())) return std::nullopt;
        return std::stod(line);
    }

private:
    pid_t id_ = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output_{nullptr, std::fclose};
};

// The client logs the size of its window once the first frame is in it.
std::pair<std::string, std::string> awaitWindow(const fs::path& log) {
    // The line break belongs to the pattern: without it, a half-written "720 by 12" would pass for
    // the full "720 by 1280".
    static const std::regex line("The window is open, ([0-9]+) by ([0-9]+)\n");
    for (const Stopwatch watch; watch.seconds() < 60; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        const std::string text = readWholeFile(log).value_or("");
        if (std::smatch found; std::regex_search(text, found, line)) return {found[1], found[2]};
    }
    throw std::runtime_error("the client opened no window");
}

}  // namespace

Floor drawOnFloor(const fs::path& recording) {
    Child program({"orbduel-floor", "720", "1280", recording});
    Floor floor{static_cast<long>(program.readNumber().value())};
    while (const auto seconds = program.readNumber()) floor.frameSeconds.push_back(*seconds);
    return floor;
}

Launch measureLaunch(const fs::path& settingsFile, const fs::path& scratchDir) {
    std::vector<double> client, floor;
    for (int i = 0; i < launchTries; ++i) {
        // With a folder for each try, the log of one launch is not mistaken for that of the next.
        const fs::path dataDir = scratchDir / ("launch" + std::to_string(i));
        std::pair<std::string, std::string> size;
        {
            const Stopwatch watch;
            const Child program({"orbduel", "--settings", settingsFile, "--data-dir", dataDir});
            size = awaitWindow(dataDir / "orbduel.log");
            client.push_back(watch.seconds());
        }
        const Stopwatch watch;
        // The client is dead by now, as its block has ended, and the floor gets the same window
        // size.
        Child program({"orbduel-floor", size.first, size.second});
        program.readNumber().value();
        floor.push_back(watch.seconds());
    }
    return {percentile(client, 50), percentile(floor, 50)};
}

}  // namespace orb::bench
