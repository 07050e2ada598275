// The rules' only source of chance. The same seed gives the same match with any standard library, which the standard
// distributions do not promise.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace orb::rules {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    std::uint64_t seed() { return engine_(); }
    int between(int low, int high) { return low + static_cast<int>(below(high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    template <class T>
    T oneOf(const std::vector<T>& items) {
        return items[below(items.size())];
    }

    template <class T>
    std::vector<T> shuffled(std::vector<T> items) {
        for (std::size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[below(left)]);
        return items;
    }

    // Up to `count` of the items, in random order.
    template <class T>
    std::vector<T> someOf(std::vector<T> items, std::size_t count) {
        items = shuffled(std::move(items));
        if (items.size() > count) items.resize(count);
        return items;
    }

private:
    std::size_t below(std::size_t bound) { return engine_() % bound; }

    std::mt19937_64 engine_;
};

}  // namespace orb::rules
