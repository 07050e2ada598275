/*
 * Builds the clip table from the sizes of the WAV files and decides by its own clock when a source
 * has finished. The optional device only receives start and stop orders, and nothing is read back
 * from it.
 */
#include "engine/audio/audio.hpp"

#include <limits>

#include "engine/audio/sound_device.hpp"
#include "engine/audio/sound_format.hpp"

namespace orb {

Audio::Audio(std::filesystem::path soundDir, bool useDevice) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(soundDir, error)) {
        const auto bytes = entry.file_size(error);
        if (error || entry.path().extension() != ".wav" || bytes <= SoundFormat::headerBytes) continue;
        // A file of 176,444 bytes has 176,400 after the header, which is 44,100 frames or one
        // second.
        const auto frames = (bytes - SoundFormat::headerBytes) / SoundFormat::bytesPerFrame;
        const std::string name = entry.path().stem();
        clips_[name] = {name, entry.path(), static_cast<double>(frames) / SoundFormat::rate};
    }
    if (useDevice) device_ = std::make_unique<SoundDevice>();
}

Audio::~Audio() = default;

const AudioClip* Audio::clip(std::string_view name) const {
    const auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : &found->second;
}

void Audio::advance(float seconds) {
    now_ += seconds;
    if (device_) device_->update();
}

void AudioSource::play() {
    // Ends the previous voice first, so a source without a clip is left silent.
    stop();
    if (!clip) return;
    endsAt_ = loop ? std::numeric_limits<double>::infinity() : audio_.now_ + clip->seconds;
    // A fresh id for each start keeps a later stop from reaching another voice.
    voice_ = ++audio_.lastVoice_;
    if (audio_.device_) audio_.device_->start({voice_, clip, volume, loop});
    if (audio_.onPlay) audio_.onPlay(*this);
}

void AudioSource::stop() {
    // Must be tested before `endsAt_` is cleared, since isPlaying depends on it.
    if (isPlaying() && audio_.device_) audio_.device_->stop(voice_);
    endsAt_ = 0;
}

}  // namespace orb
