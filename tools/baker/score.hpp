// Reads sound recipes into scores: which tones sox is to synthesise, and when each one sounds.
// assets/README.md describes the recipes.
#pragma once

#include "baker/element.hpp"

namespace orb::baker {

// One layer of one note.
struct Tone {
    std::string effects;  // sox's words
    size_t frames = 0;
    auto operator<=>(const Tone&) const = default;
};

struct Strike {
    Tone tone;
    size_t startFrame = 0;
    double gain = 1;
    double pan = 0;  // -1 is left, 1 right
};

struct Score {
    std::string name;
    std::vector<Strike> strikes;
    std::string effects;    // sox's words, for the whole mix
    double loudness = 0;    // dB below full scale of the loudest stretch
    size_t loopFrames = 0;  // 0 unless it is music
};

std::vector<Score> readScores(const Element& voicesFile, const Element& recipeFile);

}  // namespace orb::baker
