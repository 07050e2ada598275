// Sound effects and music by name, and the player's two switches for them.
#pragma once

#include "framework/core/singleton_behaviour.hpp"

namespace orb {

class AudioSource;
class Button;
struct AudioClip;

class AudioManager : public SingletonBehaviour<AudioManager> {
public:
    AudioManager();
    ~AudioManager() override;

    void Click() { PlayEffectAudio("click"); }
    void Interface() { PlayEffectAudio("interface"); }
    void Roulette() { PlayEffectAudio("turntable"); }
    void LevelUp() { PlayEffectAudio("levelup"); }
    void Lose() { PlayEffectAudio("lose"); }
    void Merge() { PlayEffectAudio("merge"); }
    void Reward() { PlayEffectAudio("reward"); }
    void Alarm() { PlayEffectAudio("alarm"); }

    void PlayLogin();
    void PlayMain();
    void PlayBattle();
    void StopLogin() { StopMain(); }
    void StopMain();
    void StopBattle();

    void PlayEffectAudio(std::string_view audioName, float volume = 1, bool loop = false);
    void PlayAudio(std::string_view audioName, float volume = 0.8f, bool loop = true);
    const AudioClip* GetClip(std::string_view clipName) const;

    void ChangeSoundStates(bool isOn);
    void ChangeSoundEffectStates(bool isOn);
    // 0 is on and 1 is off, as they are stored.
    int GetSoundInfo() const { return _soundIsOn; }
    int GetSoundEffectInfo() const { return _soundEffectIsOn; }

    // Makes the button play `Click`: once a click, however often this is called.
    void addClickSound(Button& button);

private:
    void play(std::string_view audioName, float volume, bool loop);
    void stop(std::string_view audioName);

    std::vector<std::unique_ptr<AudioSource>> _audioSourceList;
    bool _inMain = true;
    int _soundIsOn;
    int _soundEffectIsOn;
};

}  // namespace orb
