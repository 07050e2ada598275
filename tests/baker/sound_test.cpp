/*
 * Follows sounds from recipe to baked file. Scores are checked as lists of strikes with their
 * synth commands, a mixdown by its loudness in chosen stretches of time, and the packaged files by
 * their raw samples. The first two use a single sawtooth voice, so the expected commands and
 * levels stay simple.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "baker/files.hpp"
#include "baker/mixdown.hpp"
#include "engine/assets.hpp"
#include "engine/audio/sound_format.hpp"

namespace orb::baker {
namespace {

using SoundFormat::channels;
using SoundFormat::rate;

Score scoreOf(const std::string& sound) {
    const Element voices =
        parseXml(R"(<voices><voice id="saw"><layer>synth $length sawtooth $glide</layer></voice></voices>)", "voices");
    return readScores(voices, parseXml("<sounds>" + sound + "</sounds>", "recipes")).at(0);
}

// Mean level in decibels between two times in seconds; a steady 0.1 gives -20. The small addend
// keeps the logarithm finite, so pure silence reads -120.
double levelOf(const Samples& mix, double from, double to) {
    const auto first = static_cast<size_t>(from * rate) * channels, last = static_cast<size_t>(to * rate) * channels;
    double energy = 0;
    for (size_t i = first; i < last; ++i) energy += std::pow(mix.at(i), 2);
    return 10 * std::log10(energy / static_cast<double>(last - first) + 1e-12);
}

TEST(Score, StepsGiveEachNoteItsPitchStartAndLength) {
    // At tempo 120 a beat is half a second, so startFrame * 2 / rate is the beat. A4 falls on 2,
    // the dot rests on 3 and the bar line takes no time. The chord on 4 is held over 5 by the
    // dash, hence 44100 samples instead of 22050, and the glide starts on 6.
    const Score score = scoreOf(
        R"(<sound name="a" tempo="120"><play voice="saw" from="2" step="1" length="1">A4 . | C#5+Bb3 - A5~A3</play></sound>)");
    std::vector<std::pair<size_t, std::string>> notes;
    for (const Strike& strike : score.strikes) notes.emplace_back(strike.startFrame * 2 / rate, strike.tone.effects);
    EXPECT_THAT(notes, testing::ElementsAre(testing::Pair(2, "synth 22050s sawtooth 440.00 "),
                                            testing::Pair(4, "synth 44100s sawtooth 554.37 "),
                                            testing::Pair(4, "synth 44100s sawtooth 233.08 "),
                                            testing::Pair(6, "synth 22050s sawtooth 880.00-220.00 ")));
    EXPECT_THROW(scoreOf(R"(<sound name="a"><play voice="saw">H4</play></sound>)"), std::runtime_error);
    EXPECT_THROW(scoreOf(R"(<sound name="a"><play voice="kazoo">A4</play></sound>)"), std::runtime_error);
}

TEST(Mixdown, ANotePastTheEndOfALoopSoundsAtItsStart) {
    // The note lasts from 0.75 to 1.25 in a loop of one second, so its second half lands on 0 to
    // 0.25 and the middle stays silent.
    const Samples mix = mixDown(scoreOf(
        R"(<sound name="a" loop="1" loudness="-20"><play voice="saw" from=".75" length=".5">A5~A4</play></sound>)"));
    ASSERT_EQ(mix.size(), size_t{rate} * channels);
    EXPECT_NEAR(levelOf(mix, 0, 0.25), -20, 1);
    EXPECT_LT(levelOf(mix, 0.4, 0.7), -70);
    EXPECT_NEAR(levelOf(mix, 0.75, 1), -20, 1);
}

TEST(BakedSounds, AreAudibleDoNotClipAndEndOrLoopWithoutAClick) {
    int count = 0;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(Assets::packagedDir() / "sound")) {
        const std::string bytes = readFile(file).substr(SoundFormat::headerBytes);
        std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        // Computed as int, because the negation of the lowest 16-bit value does not fit in 16
        // bits.
        const int peak = std::max<int>(std::ranges::max(samples), -std::ranges::min(samples));
        EXPECT_GT(peak, INT16_MAX / 10) << file;
        EXPECT_LT(peak, INT16_MAX * 2 / 3) << file;
        // Compares the same channel in the last and the first frame: a loop that jumps between
        // them would click.
        EXPECT_LT(std::abs(samples[samples.size() - channels] - samples[0]), INT16_MAX / 100) << file;
        ++count;
    }
    // Keeps an empty directory from passing.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace orb::baker
