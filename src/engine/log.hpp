// The log, with its two levels. Safe to call from any thread.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace orb::Log {

enum class Level { Info, Error };
using Listener = std::function<void(Level, std::string_view)>;

void write(Level level, std::string_view line);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Sends the lines to a file of bounded size. Until this is called, or if the file cannot be written, they go to the
// listener only.
void openFile(const std::filesystem::path& file);
void closeFile();

// Also hands every line to `listener`, in place of the one before. The listener must not log.
void listen(Listener listener);

}  // namespace orb::Log
