/*
 * Sets up a session from the command line, then answers commands from standard input on standard
 * output, one line each. Errors outside a single command end the program with a message on
 * standard error.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/commands.hpp"
#include "drive/session.hpp"
#include "engine/crypto/guid.hpp"
#include "engine/log.hpp"

namespace {

namespace fs = std::filesystem;
using namespace orb::drive;

void serveCommands(const SessionOptions& options) {
    // The folder must exist before the log is opened in it.
    fs::create_directories(options.dataDir);
    orb::Log::openFile(options.dataDir / "orbduel.log");
    Session session(options);
    // Quitting is tested before the read, so the loop does not wait for another line after the
    // client has quit. End of input stops it too.
    for (std::string line; !session.client().engine().quitting() && std::getline(std::cin, line);) {
        // std::endl flushes, so a program on the other end of a pipe gets each answer at once.
        // Empty lines get none.
        if (!line.empty()) std::cout << execute(session, line) << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    using namespace std::chrono;
    SessionOptions options;
    options.startMillis = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    CLI::App app("Runs the client with no display, by one command a line");
    app.add_option("--settings", options.settingsFile, "The settings file; without one a stand-in server is started");
    app.add_option("--data-dir", options.dataDir, "Where stored settings and the log go; default: a temporary folder");
    const auto* speed = app.add_option("--speed", options.speed,
                                       "Times real time at the most; default: 1 against another server, else no limit")
                            ->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    // A speed given by the user wins over this default.
    if (!options.settingsFile.empty() && speed->empty()) options.speed = 1;

    const bool temporary = options.dataDir.empty();
    if (temporary) options.dataDir = fs::temp_directory_path() / ("orbduel-" + orb::newGuidDigits());
    serveCommands(options);
    // By now the session, which uses the folder, has been destroyed.
    if (temporary) fs::remove_all(options.dataDir);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "orbduel-drive: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
