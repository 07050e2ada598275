/*
 * Starts the sox program, feeds it raw 32-bit floats on stdin and turns its stdout back into
 * samples. Both entry points only build an argument line for runSox, which blocks until sox ends
 * and throws if it cannot start or fails.
 */
#include "baker/sox.hpp"

#include <fmt/format.h>
#include <gio/gio.h>

#include "baker/element.hpp"
#include "engine/audio/sound_format.hpp"

namespace orb::baker {
namespace {

// -R makes the noise the same in every build.
Samples runSox(const std::string& arguments, const Samples& input) {
    const auto words = splitWords("sox -R -V1 " + arguments);
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    argv.push_back(nullptr);

    g_autoptr(GError) error = nullptr;
    const auto pipes = static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDIN_PIPE | G_SUBPROCESS_FLAGS_STDOUT_PIPE);
    g_autoptr(GSubprocess) sox = g_subprocess_newv(argv.data(), pipes, &error);
    // The bytes are borrowed, not copied, so input must outlive the exchange.
    g_autoptr(GBytes) in = g_bytes_new_static(input.data(), input.size() * sizeof(float));
    g_autoptr(GBytes) out = nullptr;
    // Communicating can succeed although sox failed, so its exit status is checked separately.
    if (!sox || !g_subprocess_communicate(sox, in, nullptr, &out, nullptr, &error) ||
        !g_subprocess_wait_check(sox, nullptr, &error))
        throw std::runtime_error(fmt::format("sox: {}", error->message));
    gsize bytes = 0;
    const auto* first = static_cast<const float*>(g_bytes_get_data(out, &bytes));
    return {first, first + bytes / sizeof(float)};
}

}  // namespace

Samples soxSynthesise(const std::string& effects) {
    return runSox(fmt::format("-r {} -c 1 -n -t f32 - {}", SoundFormat::rate, effects), {});
}

Samples soxProcess(const Samples& input, const std::string& effects) {
    // Raw samples carry no header, so rate and channels are stated before the input.
    return runSox(fmt::format("-r {} -c {} -t f32 - -t f32 - {}", SoundFormat::rate, SoundFormat::channels, effects),
                  input);
}

}  // namespace orb::baker
