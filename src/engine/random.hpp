// The engine's seeded random numbers.
#pragma once

#include <cstdint>
#include <memory>

namespace orb {

class Random {
public:
    explicit Random(std::uint32_t seed);
    ~Random();

    // Both bounds are included.
    int range(int from, int to);
    float range(float from, float to);

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

}  // namespace orb
