// Decides, by seeded lot, what goes wrong on the line, to show that a client's match survives a phone's connection.
#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace orb::dev {

class BadLine {
public:
    enum Fault {
        None,
        // To a result:
        Drop,
        Repeat,
        Delay,  // later ones overtake it
        // To the connection, at any frame in either direction:
        Burst,      // nothing is written for a while, then all at once
        CutBefore,  // the frame is lost
        CutInside,  // a part of the frame is written
        Silence,    // nothing passes any more, but the connection stays open
        faultCount
    };

    explicit BadLine(unsigned seed) : dice_(seed), splitter_(~seed) {}

    Fault faultOfResult() { return draw({{{Drop, 6}, {Repeat, 8}, {Delay, 10}}}); }
    Fault faultOfFrame() { return draw({{{Burst, 3}, {CutBefore, 1.5}, {CutInside, 1.5}, {Silence, 0.4}}}); }

    std::int64_t pauseMillis() { return std::uniform_int_distribution(20, 3000)(dice_); }
    // From 1 to `size`, often tiny: how much is written in one go.
    std::size_t partOf(std::size_t size) {
        return 1 + splitter_() % (splitter_() % 4 == 0 ? std::min<std::size_t>(size, 6) : size);
    }

    int count(Fault fault) const { return counts_[fault]; }

private:
    Fault draw(std::array<std::pair<Fault, double>, 4> percentages) {
        double lot = std::uniform_real_distribution(0.0, 100.0)(dice_);
        for (const auto& [fault, percentage] : percentages) {
            lot -= percentage;
            if (lot < 0) {
                ++counts_[fault];
                return fault;
            }
        }
        return None;
    }

    std::mt19937 dice_, splitter_;
    std::array<int, faultCount> counts_{};
};

}  // namespace orb::dev
