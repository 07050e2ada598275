// The loudspeaker. It opens in the background, and clips are mapped into memory instead of read, so neither the launch
// nor a frame waits for it.
#pragma once

#include <future>
#include <vector>

#include "engine/audio/audio.hpp"

namespace orb {

class SoundDevice {
public:
    struct Voice {
        int id;
        const AudioClip* clip;
        float volume;
        bool loop;
    };

    SoundDevice();
    ~SoundDevice();

    // While the device is still opening, a loop waits for it and a one-off sound is dropped.
    void start(const Voice& voice);
    void stop(int voiceId);
    void update();

private:
    class MappedClip;

    bool initialised_ = false;
    bool open_ = false;
    std::future<bool> opening_;
    std::vector<Voice> waiting_;
    std::map<const AudioClip*, std::unique_ptr<MappedClip>> mapped_;
};

}  // namespace orb
