/*
 * Runs a local server in place of the client's online services. The command line overwrites the
 * defaults in Options, and serve builds a DevServer from them and polls it with the wall clock
 * until a signal arrives. The signal handler does no more than set a flag that the loop reads
 * between polls, so the server is destroyed in the ordinary way. An exception from serve is
 * printed to stderr and ends the program with status 1.
 */
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "devserver/dev_server.hpp"

using namespace orb::dev;

namespace {

// A signal handler may write little else than this type, and volatile makes the loop read it
// afresh each time.
volatile std::sig_atomic_t stopAsked = 0;

// Milliseconds since the Unix epoch, the unit in which the server's times are kept and divided
// into days.
std::int64_t wallClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Options without a printed default leave their field empty when not given, so the match still
// draws or chooses that value itself.
void describeMatchOptions(CLI::App& app, MatchOptions& match) {
    app.add_option("--match-seed", match.seed, "The same deal, falls and robot in every match");
    app.add_option("--field-rule", match.fieldRule, "The field rule of every match")->check(CLI::Range(0, 11));
    // Several values are meant here, so take_all replaces the take_last that describeOptions sets
    // as the default; otherwise only the last rule would be kept.
    app.add_option("--battle-rules", match.battleRules, "Battle rules, in place of the mode's own")
        ->take_all()
        ->check(CLI::IsMember({5, 6, 16, 18}));
    app.add_option("--player-first", match.playerFirst, "Whether the player moves first (true or false)");
    app.add_option("--rounds", match.rounds, "Rounds in a match")->check(CLI::Range(1, 5))->capture_default_str();
    app.add_option("--start-energy", match.startEnergy, "Card energy of both sides at the start");
    app.add_option("--robot-wait", match.robotWait, "Milliseconds of searching before a robot steps in")
        ->capture_default_str();
    app.add_option("--robot-card", match.robotCard, "The card of every robot")->check(CLI::Range(1, 28));
    app.add_option("--robot-perks", match.robotPerks, "One or two perks, which the robot uses at once")
        ->take_all()
        ->check(CLI::Range(1001, 1010));
    app.add_flag("--live-robot", match.liveRobot, "Have robots pass for players");
}

void describeOptions(CLI::App& app, Options& options) {
    const std::map<std::string, RealName> scenarios{{"off", RealName::Off},         {"elsewhere", RealName::Elsewhere},
                                                    {"ask", RealName::Ask},         {"adult", RealName::Adult},
                                                    {"pending", RealName::Pending}, {"minor", RealName::Minor},
                                                    {"reject", RealName::Reject},   {"down", RealName::Down}};
    const auto port = CLI::Range(0, 65535);
    // New options copy these defaults when they are added, so this must come before the first
    // add_option. An option given twice then takes its later value instead of being an error.
    app.option_defaults()->take_last();
    app.add_option("--data-dir", options.dataDir, "Where keys and players are kept")->required();
    app.add_option("--settings", options.settingsFile, "The client's settings file to write (DATA-DIR/settings.json)");
    app.add_option("--tables", options.tablesDir, "The folder of the tables (the built assets/Config)");
    app.add_option("--http-port", options.httpPort, "0 takes any free port")->check(port)->capture_default_str();
    app.add_option("--tcp-port", options.tcpPort, "The event bus; 0 takes any free port")
        ->check(port)
        ->capture_default_str();
    // The map is captured by copy because the function runs during parsing, after this scope has
    // ended. IsMember checks the name against the map's keys first, so `at` finds it.
    app.add_option_function<std::string>(
           "--real-name", [&options, scenarios](const std::string& name) { options.realName = scenarios.at(name); },
           "What the real-name check makes of a player (off)")
        ->check(CLI::IsMember(scenarios));
    app.add_flag("--test-buttons", options.testButtons, "Have the client show its GM and test buttons");
    app.add_option("--seed", options.seed, "Fixes every draw");
    describeMatchOptions(app, options.match);
}

void serve(const Options& options) {
    DevServer server(options);
    // The ports are read back from the server, since those in the argument may still be 0.
    fmt::print("Listening on 127.0.0.1: HTTP {}, event bus {}. Client settings: {}\n", server.options().httpPort,
               server.options().tcpPort, server.options().settingsFile.string());
    // Output to a pipe is buffered in blocks, so without this a program waiting for the ports
    // would not see the line.
    std::fflush(stdout);
    while (!stopAsked) {
        server.poll(wallClock());
        // Keeps the loop from taking a whole processor core, at the price of up to 5 ms before a
        // poll or a stop.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The seed is random unless --seed overwrites it, while no option sets the starting time.
    Options options{.httpPort = 8080, .tcpPort = 8081, .seed = std::random_device()(), .now = wallClock()};
    CLI::App app("Stands in for every service that the Orbduel client talks to, on this machine only.");
    describeOptions(app, options);
    // The macro returns from main by itself after a faulty command line or --help.
    CLI11_PARSE(app, argc, argv);

    // Set before the server is built, so a signal during the start is remembered and the loop is
    // not entered.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopAsked = 1; });
    try {
        serve(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "orbduel-devserver: {}\n", error.what());
        return 1;
    }
}
