// Sound clips by name, and the sources that play them. What counts as playing follows the game's clock, so the game
// behaves the same with a sound device and without one.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace orb {

class AudioSource;
class SoundDevice;

struct AudioClip {
    std::string name;
    std::filesystem::path file;
    double seconds = 0;
};

class Audio {
public:
    // Every baked sound in `soundDir` becomes a clip. A device that cannot be opened leaves the game silent.
    Audio(std::filesystem::path soundDir, bool useDevice);
    ~Audio();

    // Null if there is none of that name.
    const AudioClip* clip(std::string_view name) const;

    void advance(float seconds);

    // Told whenever a source starts a clip.
    std::function<void(const AudioSource&)> onPlay;

private:
    friend class AudioSource;

    std::map<std::string, AudioClip, std::less<>> clips_;
    std::unique_ptr<SoundDevice> device_;
    double now_ = 0;
    int lastVoice_ = 0;
};

// Plays one clip at a time and falls silent when destroyed. It must not outlive its `Audio`.
class AudioSource {
public:
    explicit AudioSource(Audio& audio) : audio_(audio) {}
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { stop(); }

    // Read by the next `play`.
    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;

    // Starts from the beginning; without a clip it only stops.
    void play();
    void stop();
    bool isPlaying() const { return audio_.now_ < endsAt_; }

private:
    Audio& audio_;
    double endsAt_ = 0;
    int voice_ = 0;
};

}  // namespace orb
