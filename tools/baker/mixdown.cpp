/*
 * Renders a score to stereo samples and wraps samples as a WAV file. mixDown has playStrikes place
 * each strike's tone in one buffer, sends that through sox for the effects, folds a loop onto
 * itself, sets the level, and trims the tail of a sound that does not loop. The mix is
 * interleaved, left then right, so a frame is one sample for each channel.
 */
#include "baker/mixdown.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/sound_format.hpp"

namespace orb::baker {
namespace {

using SoundFormat::channels;

constexpr size_t samplesPerSecond = size_t{SoundFormat::rate} * channels;
// Two seconds of silence after the last strike give echoes room to ring out.
constexpr size_t echoSamples = 2 * samplesPerSecond;
constexpr size_t loudnessWindow = samplesPerSecond / 5;
constexpr size_t fadeSamples = samplesPerSecond / 20;
constexpr float highestPeak = 0.63f;  // leaves room for the sounds that the game lays over one another
constexpr float peakIntoEffects = 0.25f;
constexpr float inaudible = 0.002f;

float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The highest RMS level over a fifth of a second, found with a running sum. Shorter sounds are
// still divided by the full window: 0.05 s at a steady 0.8 counts as 0.4.
double loudestLevel(const Samples& samples) {
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += std::pow(samples[i], 2);
        if (i >= loudnessWindow) energy -= std::pow(samples[i - loudnessWindow], 2);
        most = std::max(most, energy);
    }
    return std::sqrt(most / loudnessWindow);
}

void amplify(Samples& samples, double gain) {
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

// One run of sox makes every distinct tone, end to end.
Samples playStrikes(const Score& score) {
    std::map<Tone, size_t> offsets;
    std::vector<std::string> chains;
    size_t toneFrames = 0, mixFrames = 0;
    for (const Strike& strike : score.strikes) {
        mixFrames = std::max(mixFrames, strike.startFrame + strike.tone.frames);
        // Equal tones are made once; `offsets` holds where each begins, in frames, since the tones
        // are mono.
        if (!offsets.emplace(strike.tone, toneFrames).second) continue;
        chains.push_back(strike.tone.effects);
        toneFrames += strike.tone.frames;
    }
    const Samples tones = soxSynthesise(fmt::format("{}", fmt::join(chains, " : ")));
    if (tones.size() != toneFrames) throw std::runtime_error(score.name + ": a layer is not as long as its $length");

    Samples mix(mixFrames * channels + echoSamples);
    for (const Strike& strike : score.strikes) {
        // The squares of both gains add up to the strike's gain squared, so panning keeps the
        // power. Pan 0 gives each side about 0.71 of the gain, and pan -1 gives all of it to the
        // left.
        const auto left = static_cast<float>(strike.gain * std::sqrt((1 - strike.pan) / 2));
        const auto right = static_cast<float>(strike.gain * std::sqrt((1 + strike.pan) / 2));
        const size_t offset = offsets.at(strike.tone);
        for (size_t i = 0; i < strike.tone.frames; ++i) {
            mix[(strike.startFrame + i) * channels] += tones[offset + i] * left;
            mix[(strike.startFrame + i) * channels + 1] += tones[offset + i] * right;
        }
    }
    return mix;
}

void foldIntoLoop(Samples& mix, size_t loopSamples) {
    // With a loop of 100 samples, samples 130 and 230 are both added to sample 30.
    for (size_t i = loopSamples; i < mix.size(); ++i) mix[i % loopSamples] += mix[i];
    mix.resize(loopSamples);
}

void trimTail(Samples& mix) {
    while (!mix.empty() && (std::abs(mix.back()) < inaudible || mix.size() % channels != 0)) mix.pop_back();
    const size_t fade = std::min(fadeSamples, mix.size() / 2);
    for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

Samples mixDown(const Score& score) {
    Samples mix = playStrikes(score);
    if (peakOf(mix) == 0) throw std::runtime_error(score.name + ": it is silent");
    // Each score enters the effects at the same peak, so those that respond to level act alike
    // however many notes overlap.
    amplify(mix, peakIntoEffects / peakOf(mix));
    mix = soxProcess(mix, "highpass 35 " + score.effects);
    if (score.loopFrames > 0) foldIntoLoop(mix, score.loopFrames * channels);
    // The smaller gain wins. At loudness -20 the target is 0.1, so a level of 0.05 asks for 2, but
    // a peak of 0.42 allows only 1.5. Folding must come first, because it changes both.
    amplify(mix, std::min<double>(std::pow(10, score.loudness / 20) / loudestLevel(mix), highestPeak / peakOf(mix)));
    // Trimming waits for the final level, which `inaudible` is measured against; a loop must keep
    // its exact length.
    if (score.loopFrames == 0) trimTail(mix);
    return mix;
}

std::string wavFile(const Samples& stereo) {
    std::string file;
    const auto put = [&](size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> (8 * i));
    };
    constexpr int sampleBytes = SoundFormat::bytesPerFrame / channels, formatBytes = 16, uncompressed = 1;
    file += "RIFF";
    put(SoundFormat::headerBytes - 8 + stereo.size() * sampleBytes, 4);
    file += "WAVEfmt ";
    put(formatBytes, 4);
    put(uncompressed, 2);
    put(channels, 2);
    put(SoundFormat::rate, 4);
    put(samplesPerSecond * sampleBytes, 4);
    put(SoundFormat::bytesPerFrame, 2);
    put(size_t{8} * sampleBytes, 2);
    file += "data";
    put(stereo.size() * sampleBytes, 4);
    // A negative sample wraps to two's complement: -1 becomes -32767, stored as the bytes 01 80.
    for (const float sample : stereo) put(static_cast<uint16_t>(std::lround(sample * INT16_MAX)), sampleBytes);
    return file;
}

}  // namespace orb::baker
