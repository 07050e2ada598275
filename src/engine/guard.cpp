/*
 * Logs an exception that `guarded` has caught, after which its caller carries on.
 */
#include "engine/guard.hpp"

#include "engine/log.hpp"

namespace orb {

void logUncaught(const char* where, const std::exception& failure) {
    Log::error("Uncaught exception in {}: {}", where, failure.what());
}

}  // namespace orb
