// Keeps one failing handler from taking the frame with it.
#pragma once

#include <exception>

namespace orb {

void logUncaught(const char* where, const std::exception& failure);

template <class Work>
void guarded(const char* where, Work&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        logUncaught(where, failure);
    }
}

}  // namespace orb
