// A way into the client for bytes that nobody has vouched for. orbduel-fuzz makes up the inputs; the tests replay the
// ones worth keeping.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orb::fuzz {

// Harm that no sanitizer sees: an exception that reached the engine, or a game that no longer moves on.
struct Finding : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Target {
public:
    virtual ~Target() = default;

    // Throws Finding.
    virtual void run(std::string_view input) = 0;
    // Sound inputs to start from, made of the packaged files and of what the stand-in server really sends.
    virtual std::vector<std::string> seeds() = 0;
};

std::unique_ptr<Target> framesTarget();
std::unique_ptr<Target> repliesTarget();
std::unique_ptr<Target> lobbyTarget();
std::unique_ptr<Target> resultsTarget();
std::unique_ptr<Target> textsTarget();
std::unique_ptr<Target> settingsTarget();

struct NamedTarget {
    std::string_view name;
    std::unique_ptr<Target> (*make)();
};

inline constexpr NamedTarget targets[] = {{"frames", framesTarget}, {"replies", repliesTarget},
                                          {"lobby", lobbyTarget},   {"results", resultsTarget},
                                          {"texts", textsTarget},   {"settings", settingsTarget}};

}  // namespace orb::fuzz
