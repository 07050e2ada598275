// Counts heap allocations by replacing operator new.
#pragma once

namespace orb::bench {

// By the calling thread, since it began.
long allocationCount();

}  // namespace orb::bench
