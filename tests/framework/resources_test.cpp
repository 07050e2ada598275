/*
 * Checks how sprites, sounds and downloaded avatars are looked up, played and reused. The atlas
 * tests compare found sprites and logged misses. The sound tests hook onPlay, so they see which
 * clip started on which source. The avatar test serves pictures from a server of its own and
 * alternates engine frames with polling the web client until the answers have come.
 */
#include "engine/render/sprites.hpp"
#include "engine/web/web.hpp"
#include "framework/framework_fixture.hpp"
#include "framework/look/widgets.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/resources/audio_manager.hpp"
#include "framework/resources/head_icon.hpp"
#include "support/http_thread.hpp"
#include "support/temp_dir.hpp"

namespace orb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Atlases = FrameworkTest;

// GetSprite finds names in both the Ui and the Other atlas, while GetBgSprite does not find
// "panel", which GetSprite does. The log is compared before the last two lookups, so it covers
// just the ones above it.
TEST_F(Atlases, OnlyTheInterfaceLookupSearchesASecondAtlas) {
    const auto& atlases = *AtlasManager::Instance();
    EXPECT_EQ(atlases.GetSprite("panel")->atlas, Atlas::Ui);
    EXPECT_EQ(atlases.GetSprite("fx_glow")->atlas, Atlas::Other);
    EXPECT_EQ(atlases.GetBgSprite(""), nullptr);
    EXPECT_EQ(atlases.GetSprite(""), nullptr);
    EXPECT_EQ(log.errors(), "can not find pic :\n");
    EXPECT_EQ(atlases.GetSprite("sky"), nullptr);
    EXPECT_EQ(atlases.GetBgSprite("panel"), nullptr);
}

TEST_F(Atlases, GreyReachesWhatShowsUnderANode) {
    Button& button = look::button(root(), "Go", "common_sure", {});
    // An inactive child is left out of the greying, so its flag must stay false while the button's
    // image and label change.
    Image& hidden = look::icon(button.node(), "Hidden", "ui/white", {}, 10);
    hidden.setActive(false);
    AtlasManager::SetButtonEnable(button, false);
    EXPECT_TRUE(look::imageOf(button).gray && look::labelOf(button).gray);
    EXPECT_FALSE(hidden.gray);
    AtlasManager::SetButtonEnable(button, true);
    EXPECT_FALSE(look::imageOf(button).gray || look::labelOf(button).gray);
}

class Sound : public FrameworkTest {
protected:
    Sound() {
        // This replaces the hook set by the base fixture, so it has to fill sounds itself as well
        // as noting the source.
        engine().audio().onPlay = [this](const AudioSource& source) {
            sounds.push_back(source.clip->name);
            sources.push_back(&source);
        };
    }
    static AudioManager& audio() { return *AudioManager::Instance(); }

    std::vector<const AudioSource*> sources;
};

// Login and main together start one clip. Battle music asked for while the music is off stays
// silent, but the place is remembered: switching on starts "game", not "main". The click in
// between shows that effects do not depend on the music switch.
TEST_F(Sound, TheMusicSwitchFollowsWhereThePlayerIs) {
    audio().PlayLogin();
    audio().PlayMain();
    ASSERT_THAT(sounds, ElementsAre("main"));
    audio().ChangeSoundStates(false);
    EXPECT_FALSE(sources[0]->isPlaying());
    audio().PlayBattle();
    audio().Click();
    audio().ChangeSoundStates(true);
    ASSERT_THAT(sounds, ElementsAre("main", "click", "game"));
    EXPECT_TRUE(sources[2]->loop);
}

TEST_F(Sound, OverlappingEffectsTakeASourceEachAndLaterOnesReuseThem) {
    audio().Click();
    audio().Click();
    // Gives both clicks time to end. The next effect must then take the first source again instead
    // of a third one.
    run(3);
    audio().Interface();
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_NE(sources[1], sources[0]);
    EXPECT_EQ(sources[2], sources[0]);
    audio().PlayEffectAudio("nope");
    EXPECT_EQ(log.errors(), "audio is not found 404 : nope\n");
}

TEST(SoundSwitches, SurviveARestartEachByItself) {
    const TempDir data;
    for (const bool restarted : {false, true}) {
        // Both rounds use the same data folder, and the first engine is destroyed before the
        // second starts. Effects go from 0 to a stored 1, which means off, while the music setting
        // stays 0.
        Engine game({.dataDir = data.path()});
        auto& audio = game.scenes().root().add<AudioManager>();
        EXPECT_EQ(audio.GetSoundInfo(), 0);
        EXPECT_EQ(audio.GetSoundEffectInfo(), restarted ? 1 : 0);
        audio.ChangeSoundEffectStates(false);
        game.audio().onPlay = [](const AudioSource&) { ADD_FAILURE() << "effects are off"; };
        audio.Click();
    }
}

using Avatars = FrameworkTest;

TEST_F(Avatars, AreFetchedInOrderAndOnceUnlessTheyFail) {
    // The literal is split where a hex escape is followed by c or B, since those letters would
    // otherwise be read as more hex digits.
    static constexpr char onePixel[] =
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89\0\0\0\rIDATx\xda"
        "c\xfc\xcf\xc0P\x0f\0\x04\x85\x01\x80\x84\xa9\x8c!\0\0\0\0IEND\xae"
        "B`\x82";
    // Atomic because the handler counts on a server thread while the test reads the value on its
    // own.
    std::atomic<int> downloads = 0;
    httplib::Server server;
    server.Get("/(good|junk)/96", [&](const httplib::Request& request, httplib::Response& response) {
        ++downloads;
        // The picture holds NUL bytes, so its length comes from the array size, less the closing
        // NUL.
        response.body = request.matches[1] == "good" ? std::string(onePixel, sizeof onePixel - 1) : "junk";
    });
    const HttpThread http(server);

    std::vector<std::string> answered;
    for (const char* name : {"absent/", "junk/", "junk/", "good/", "good/"}) {
        const auto record = [&](const std::string& url, const Sprite&) { answered.push_back(url); };
        HeadIcon::Instance()->GetIcon(http.url() + name, {root(), record});
    }
    for (int frame = 0; frame < 10; ++frame) {
        // Each round steps the engine and then finishes the downloads under way, so ten rounds
        // leave room for the five requests to follow one another.
        frames();
        while (engine().web().busy()) engine().web().poll();
    }
    EXPECT_THAT(answered, ElementsAre(http.url() + "good/96", http.url() + "good/96"));
    // Two for junk, as a failure is not kept, and one for good, which serves both requests. The
    // absent address matches no route and is not counted.
    EXPECT_EQ(downloads, 3);
    EXPECT_THAT(log.errors(), HasSubstr("error:"));
}

}  // namespace
}  // namespace orb
