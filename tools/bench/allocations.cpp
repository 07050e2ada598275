#include "bench/allocations.hpp"

#include <cstdlib>
#include <new>

namespace {

thread_local long count = 0;

}  // namespace

long orb::bench::allocationCount() {
    return count;
}

// The sanitizers bring operators of their own, which must not be mixed with these.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++count;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
