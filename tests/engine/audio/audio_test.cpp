/*
 * Checks when sources start and stop by moving the sound clock on with advance(), so no test has
 * to listen or wait in real time. Sources are tied to an Audio, which also finds their clips by
 * name and reports each start through onPlay.
 */
#include "engine/audio/audio.hpp"

#include <gmock/gmock.h>

#include "engine/assets.hpp"

namespace orb {
namespace {

const std::filesystem::path soundDir = Assets::packagedDir() / "sound";

TEST(Audio, ASourcePlaysForItsClipsLengthOrLoopsUntilStopped) {
    Audio audio(soundDir, false);
    AudioSource once(audio), looping(audio);
    once.clip = looping.clip = audio.clip("game");
    ASSERT_TRUE(once.clip);
    EXPECT_NEAR(once.clip->seconds, 96 * 60 / 112.0, 0.001);
    looping.loop = true;
    // Time that passes before play() must not count towards the clip.
    audio.advance(100);
    once.play();
    looping.play();

    // The clip lasts about 51.43 s, so it still plays at 51.4 and has ended at 51.5.
    audio.advance(51.4f);
    EXPECT_TRUE(once.isPlaying());
    audio.advance(0.1f);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looping.isPlaying());
    looping.stop();
    EXPECT_FALSE(looping.isPlaying());
}

TEST(Audio, WithoutAClipNothingPlays) {
    // The folder does not exist, so clip() finds nothing, and even a looping source must stay
    // silent.
    Audio audio(soundDir / "nowhere", false);
    audio.onPlay = [](const AudioSource&) { ADD_FAILURE(); };
    AudioSource source(audio);
    source.clip = audio.clip("click");
    source.loop = true;
    source.play();
    EXPECT_FALSE(source.isPlaying());
}

TEST(Audio, BehavesTheSameWhetherOrNotTheDeviceOpens) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        // Set before the Audio is built, since that is when the device is opened.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio audio(soundDir, true);
        std::vector<std::string> played;
        audio.onPlay = [&](const AudioSource& source) { played.push_back(source.clip->name); };
        AudioSource source(audio);
        source.loop = true;
        for (const char* name : {"main", "game"}) {
            source.clip = audio.clip(name);
            // The source is still looping "main" when "game" starts, and the new start must be
            // reported too.
            source.play();
            audio.advance(1);
        }
        EXPECT_TRUE(source.isPlaying()) << driver;
        EXPECT_THAT(played, testing::ElementsAre("main", "game")) << driver;
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace orb
