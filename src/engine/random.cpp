/*
 * Draws integers and floats from one seeded Mersenne Twister, so both kinds of call advance the
 * same sequence.
 */
#include "engine/random.hpp"

#include <algorithm>
#include <cmath>
#include <random>

namespace orb {

struct Random::Generator {
    std::mt19937 bits;
};

Random::Random(std::uint32_t seed) : generator_(std::make_unique<Generator>(Generator{std::mt19937(seed)})) {}

Random::~Random() = default;

int Random::range(int from, int to) {
    // The distribution requires ordered bounds, so swapped ones are put right here.
    return std::uniform_int_distribution(std::min(from, to), std::max(from, to))(generator_->bits);
}

float Random::range(float from, float to) {
    // A float holds every integer up to 2^24 exactly, so each step is distinct and both ends can
    // come up.
    constexpr int steps = 1 << 24;
    return std::lerp(from, to, static_cast<float>(range(0, steps)) / steps);
}

}  // namespace orb
