/*
 * Plays voices through SDL_mixer straight from memory-mapped files. The constructor starts the
 * opening on another thread, and `update` has to be called repeatedly to notice that it is done
 * and to start the loops that waited. Each clip is mapped at its first start and stays mapped
 * until the device is destroyed.
 */
#include "engine/audio/sound_device.hpp"

#include <algorithm>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/audio/sound_format.hpp"
#include "engine/log.hpp"

namespace orb {
namespace {

constexpr int bufferFrames = 1024;
constexpr int mixerChannels = 32;
constexpr int fadeOutMillis = 250;

bool succeeded(int result) {
    if (result != 0) Log::info("No sound: {}", SDL_GetError());
    return result == 0;
}

// The final 0 allows no change of format: SDL converts for the hardware if need be, and the mixer
// keeps the layout that the mapped samples have.
bool openMixer() {
    if (!succeeded(
            Mix_OpenAudioDevice(SoundFormat::rate, AUDIO_S16LSB, SoundFormat::channels, bufferFrames, nullptr, 0)))
        return false;
    Mix_AllocateChannels(mixerChannels);
    return true;
}

}  // namespace

// Owns one mapping, with `chunk` pointing into it past the header. It must outlive any channel
// that plays the chunk, and a copy would unmap the same memory twice.
class SoundDevice::MappedClip {
public:
    explicit MappedClip(const std::filesystem::path& file) {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor >= 0) {
            size_ = lseek(descriptor, 0, SEEK_END);
            // A file with no samples is left unmapped and so takes the same path as one that
            // cannot be opened. A mapping stays valid after its descriptor is closed.
            if (size_ > SoundFormat::headerBytes) bytes_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, descriptor, 0);
            close(descriptor);
        }
        if (bytes_ == MAP_FAILED) {
            Log::error("Missing sound {}", file.string());
            return;
        }
        chunk = {.abuf = static_cast<Uint8*>(bytes_) + SoundFormat::headerBytes,
                 .alen = static_cast<Uint32>(size_ - SoundFormat::headerBytes),
                 .volume = MIX_MAX_VOLUME};
    }
    MappedClip(const MappedClip&) = delete;
    MappedClip& operator=(const MappedClip&) = delete;
    ~MappedClip() {
        if (bytes_ != MAP_FAILED) munmap(bytes_, size_);
    }

    Mix_Chunk chunk{};

private:
    void* bytes_ = MAP_FAILED;
    off_t size_ = 0;
};

// SDL's subsystems may be started from one thread only; opening the device, the slow part, may happen on any.
SoundDevice::SoundDevice() : initialised_(succeeded(SDL_InitSubSystem(SDL_INIT_AUDIO))) {
    if (initialised_) opening_ = std::async(std::launch::async, openMixer);
}

SoundDevice::~SoundDevice() {
    // Waits for an opening still under way, as its outcome decides whether there is a mixer to
    // close. Closing comes before the members are destroyed, so the mixer has stopped reading the
    // clips when they are unmapped.
    if (opening_.valid()) open_ = opening_.get();
    if (open_) Mix_CloseAudio();
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::start(const Voice& voice) {
    if (opening_.valid() && voice.loop) waiting_.push_back(voice);
    if (!open_) return;
    const int channel = Mix_GroupAvailable(-1);
    // With all channels busy the new sound is dropped and none that is playing is cut off.
    if (channel < 0) return;
    // Keyed by the clip's address, which must therefore stay the same; the std::map in Audio never
    // moves its elements.
    auto& mapped = mapped_[voice.clip];
    if (!mapped) mapped = std::make_unique<MappedClip>(voice.clip->file);
    // The group is the voice's mark: once another voice takes the channel, stopping the old one does nothing.
    Mix_GroupChannel(channel, voice.id);
    // A volume of 0.5 becomes 64 of the mixer's 128.
    Mix_Volume(channel, static_cast<int>(std::clamp(voice.volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, &mapped->chunk, voice.loop ? -1 : 0);
}

void SoundDevice::stop(int voiceId) {
    // A loop stopped during the opening must leave the queue, or it would start later with nobody
    // to stop it.
    std::erase_if(waiting_, [&](const Voice& voice) { return voice.id == voiceId; });
    if (open_) Mix_FadeOutGroup(voiceId, fadeOutMillis);
}

void SoundDevice::update() {
    if (!opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // `get` also makes the future invalid, so the calls to `start` below do not queue the loops
    // again. If the opening failed, they return at once and the loops are dropped.
    open_ = opening_.get();
    for (const Voice& voice : std::exchange(waiting_, {})) start(voice);
}

}  // namespace orb
