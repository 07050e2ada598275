/*
 * Passes each log line to a rotating file, if one is open, and to a listener, if one is set. One
 * mutex guards both and is held during the whole write, so lines from several threads do not mix.
 */
#include "engine/log.hpp"

#include <cstdio>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace orb::Log {
namespace {

// 4 MiB. With one older file kept, the log takes up about 8 MiB at most.
constexpr std::size_t maxFileSize = std::size_t{4} << 20;
constexpr std::size_t olderFilesKept = 1;

// Not recursive, and held while the listener runs: a listener that logged would wait for itself.
std::mutex mutex;
std::unique_ptr<spdlog::logger> fileLogger;
Listener currentListener;

}  // namespace

void write(Level level, std::string_view line) {
    const std::lock_guard lock(mutex);
    if (fileLogger) fileLogger->log(level == Level::Error ? spdlog::level::err : spdlog::level::info, line);
    if (currentListener) currentListener(level, line);
}

void openFile(const std::filesystem::path& file) {
    const std::lock_guard lock(mutex);
    try {
        // The single-threaded sink is enough, since the mutex above already lets in one thread at
        // a time.
        fileLogger = std::make_unique<spdlog::logger>(
            "orbduel", std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, maxFileSize, olderFilesKept));
        fileLogger->set_pattern("%Y-%m-%d %T.%e %L %v");
        fileLogger->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& failure) {
        // A file opened earlier is given up as well. The message goes to stderr because `write`
        // would lock the mutex again.
        fileLogger.reset();
        fmt::print(stderr, "No log is kept: {}\n", failure.what());
    }
}

void closeFile() {
    const std::lock_guard lock(mutex);
    fileLogger.reset();
}

void listen(Listener listener) {
    const std::lock_guard lock(mutex);
    currentListener = std::move(listener);
}

}  // namespace orb::Log
