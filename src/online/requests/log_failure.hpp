// Error handlers for the requests whose failure is only logged.
#pragma once

#include <string>

#include "engine/log.hpp"

namespace orb {

inline void logFailure(const std::string& error) {
    Log::write(Log::Level::Error, error);
}

inline void noteFailure(const std::string& error) {
    Log::write(Log::Level::Info, error);
}

}  // namespace orb
