// Collects what is logged, from any thread, while it lives.
#pragma once

#include <mutex>
#include <string>

#include "engine/log.hpp"

namespace orb {

// Registers itself as the log's listener and appends each line to one string, and errors to a
// second as well. One mutex guards both, and the getters return copies, so a test may read while
// other threads log.
class LogCapture {
public:
    LogCapture() {
        Log::listen([this](Log::Level level, std::string_view line) {
            const std::lock_guard lock(mutex_);
            text_.append(line).push_back('\n');
            if (level == Log::Level::Error) errors_.append(line).push_back('\n');
        });
    }
    // An empty listener takes this one's place, because its lambda holds `this`.
    ~LogCapture() { Log::listen({}); }

    std::string text() const {
        const std::lock_guard lock(mutex_);
        return text_;
    }
    std::string errors() const {
        const std::lock_guard lock(mutex_);
        return errors_;
    }

private:
    mutable std::mutex mutex_;
    std::string text_, errors_;
};

}  // namespace orb
