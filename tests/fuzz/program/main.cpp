// orbduel-fuzz --target=NAME [--seeds=FOLDER] [libFuzzer's options] [corpus folders, or inputs to replay]
// With --seeds it only writes the target's seeds. With ORB_FUZZ_LOG set, the client's log goes to standard error.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>

#include <fmt/format.h>

#include "fuzz/program/mutator.hpp"
#include "fuzz/target.hpp"

// Supplied by libFuzzer at link time, which has no header for it.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

using namespace orb::fuzz;

namespace {

// Made once before the first input and kept for all of them, so a target's state carries over from
// one input to the next.
std::unique_ptr<Target> target;

// Gives what follows the prefix in the first argument that has it, or an empty view. The view
// points into the program's arguments, which live as long as the process.
std::string_view option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return argument.substr(prefix.size());
    }
    return {};
}

std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// 0 if it does not fit.
std::size_t put(const Json& value, std::uint8_t* data, std::size_t maxSize) {
    const std::string text = dump(value);
    return text.size() > maxSize ? 0 : std::ranges::copy(text, data).out - data;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span arguments(*argv, *argc);
    const auto named = std::ranges::find(targets, option(arguments, "--target="), &NamedTarget::name);
    // A missing --target ends here too, since the empty option matches no name; the known ones are
    // listed.
    if (named == std::end(targets)) {
        for (const NamedTarget& known : targets) fmt::print(stderr, "--target={}\n", known.name);
        std::exit(2);
    }
    target = named->make();
    // The client must go before the statics that it has made.
    std::atexit([] { target.reset(); });

    const std::filesystem::path folder = option(arguments, "--seeds=");
    if (folder.empty()) return 0;
    std::filesystem::create_directories(folder);
    int count = 0;
    for (const std::string& seed : target->seeds()) std::ofstream(folder / fmt::format("seed-{}", ++count)) << seed;
    // Leaves before any fuzzing starts. std::exit still runs the handler above, so the target is
    // released.
    std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        target->run(textOf(data, size));
    } catch (const std::exception& finding) {
        fmt::print(stderr, "FINDING: {}\n", finding.what());
        // Aborting makes libFuzzer treat the input as a crash and keep it.
        std::abort();
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Mutator mutator(seed);
    // Input that is no JSON object goes to the byte mutator below, as does one object in fifty, so
    // that broken JSON is tried as well.
    if (Json value = parse(textOf(data, size)); value.is_object() && mutator.below(50) != 0) {
        for (std::size_t left = 1 + mutator.below(4); left > 0; --left) mutator.mutate(value);
        if (mutator.below(3) != 0) mutator.storm(value);
        // A result that doesn't fit gives 0 before anything is copied, so the buffer still holds
        // the old input for the fallback.
        if (const std::size_t written = put(value, data, maxSize)) return written;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size, const std::uint8_t* other,
                                                 std::size_t otherSize, std::uint8_t* out, std::size_t maxSize,
                                                 unsigned seed) {
    Json value = parse(textOf(data, size)), donor = parse(textOf(other, otherSize));
    if (!value.is_object() || !donor.is_object()) return 0;
    Mutator mutator(seed);
    // The donor is only read from. Each graft copies a value out of it, so the same donor serves
    // all three rounds.
    for (int i = 0; i < 3; ++i) mutator.graft(value, donor);
    return put(value, out, maxSize);
}
