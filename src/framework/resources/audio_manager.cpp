/*
 * Plays clips by name through a pool of sources shared by music and effects, and keeps a stored
 * on/off switch for each of the two. Music differs in that a track already playing is not started
 * again. Stopping goes by clip name, not by source. `_inMain` remembers which track belongs to the
 * present place, so that switching the sound on again resumes the right one.
 */
#include "framework/resources/audio_manager.hpp"

#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/storage/stored_settings.hpp"
#include "engine/ui/button.hpp"

namespace orb {
namespace {

constexpr int switchedOn = 0;
constexpr int switchedOff = 1;
constexpr const char* musicSetting = "sound";
constexpr const char* effectSetting = "soundEffect";
constexpr std::string_view lobbyMusic = "main";
constexpr std::string_view battleMusic = "game";

// The clip can be null, since `play` assigns whatever `GetClip` returns.
bool plays(const AudioSource& source, std::string_view name) {
    return source.isPlaying() && source.clip && source.clip->name == name;
}

}  // namespace

AudioManager::AudioManager()
    : _soundIsOn(engine().storage().getInt(musicSetting)), _soundEffectIsOn(engine().storage().getInt(effectSetting)) {}

AudioManager::~AudioManager() = default;

// The login shares the lobby's track, so a later `PlayMain` lets it run on without a restart.
void AudioManager::PlayLogin() {
    PlayAudio(lobbyMusic);
}

void AudioManager::PlayMain() {
    _inMain = true;
    PlayAudio(lobbyMusic);
}

// Starts the battle track but doesn't end the lobby's; that takes `StopMain`.
void AudioManager::PlayBattle() {
    _inMain = false;
    PlayAudio(battleMusic);
}

void AudioManager::StopMain() {
    stop(lobbyMusic);
}

void AudioManager::StopBattle() {
    stop(battleMusic);
}

void AudioManager::PlayEffectAudio(std::string_view audioName, float volume, bool loop) {
    // The switch counts only at the start: an effect that is already sounding plays to its end.
    if (_soundEffectIsOn != switchedOff) play(audioName, volume, loop);
}

void AudioManager::PlayAudio(std::string_view audioName, float volume, bool loop) {
    // A second copy of a loop would sound over the first and outlast the stop meant for it.
    const bool alreadyOn = std::ranges::any_of(_audioSourceList, [&](const auto& s) { return plays(*s, audioName); });
    if (_soundIsOn != switchedOff && !alreadyOn) play(audioName, volume, loop);
}

const AudioClip* AudioManager::GetClip(std::string_view clipName) const {
    const auto* clip = engine().audio().clip(clipName);
    if (!clip) Log::error("audio is not found 404 : {0}", clipName);
    return clip;
}

void AudioManager::ChangeSoundStates(bool isOn) {
    // Has to be set before `PlayAudio` below, which does nothing while the switch is off.
    _soundIsOn = isOn ? switchedOn : switchedOff;
    const auto music = _inMain ? lobbyMusic : battleMusic;
    if (isOn) {
        PlayAudio(music);
    } else {
        stop(music);
    }
    engine().storage().setInt(musicSetting, _soundIsOn);
}

void AudioManager::ChangeSoundEffectStates(bool isOn) {
    _soundEffectIsOn = isOn ? switchedOn : switchedOff;
    engine().storage().setInt(effectSetting, _soundEffectIsOn);
}

void AudioManager::addClickSound(Button& button) {
    button.clicked.remove(*this);
    button.clicked.add(*this, [this] { Click(); });
}

void AudioManager::play(std::string_view audioName, float volume, bool loop) {
    // A silent source is reused before a new one is made. With three sources all busy a fourth is
    // added, and the next sound after one of them ends takes that one over.
    const auto idle = std::ranges::find_if(_audioSourceList, [](const auto& source) { return !source->isPlaying(); });
    AudioSource& source = idle != _audioSourceList.end()
                              ? **idle
                              : *_audioSourceList.emplace_back(std::make_unique<AudioSource>(engine().audio()));
    source.clip = GetClip(audioName);
    source.volume = volume;
    source.loop = loop;
    source.play();
}

void AudioManager::stop(std::string_view audioName) {
    for (const auto& source : _audioSourceList) {
        if (plays(*source, audioName)) source->stop();
    }
}

}  // namespace orb
