/*
 * Drives SDKManager from both sides: the tests call it as the game would, and answer through the
 * host's listener as the platform would. What reached the host is read from the notes in
 * `host.calls`, and what reached the player from the mask, the tips and the callbacks. Time moves
 * only when a test runs frames, so pauses can be measured exactly. A restart replaces the
 * services, so nothing may hold on to an old manager.
 */
#include "engine/storage/stored_settings.hpp"
#include "framework/views/mask.hpp"
#include "framework/views/tips_view.hpp"
#include "online/online_test.hpp"

namespace orb {
namespace {

using namespace testing;

class HostBridge : public OnlineTest {
protected:
    // Looked up on each use, because a reload of the start scene builds a new manager.
    SDKManager& sdk() { return *SDKManager::Instance(); }
    void playVideo() {
        sdk().PlayVideoAd(AdType::FreeItem, owner, [this] { ++rewards; });
    }

    int rewards = 0;
};

TEST_F(HostBridge, AWatchedVideoPaysOnceAndStartsThePause) {
    playVideo();
    EXPECT_TRUE(Mask::Instance()->shown());
    host.listener("PlayVideoCallBack", "ok");
    // The repeated answer has no request waiting for it and must not pay again.
    host.listener("PlayVideoCallBack", "ok");
    EXPECT_FALSE(Mask::Instance()->shown());
    EXPECT_EQ(rewards, 1);

    // The figures fit a pause of three seconds, rounded up: 1.2 s in, 1.8 s are left and the tip
    // says 2; at 2.8 s it says 1; at 3.05 s the video plays. The refused tries never reach the
    // host.
    for (const auto& [wait, tip] : {std::pair{1.2, "视频冷却中，请稍后再试 2"}, {1.6, "视频冷却中，请稍后再试 1"}}) {
        run(wait);
        playVideo();
        EXPECT_EQ(TipsView::Instance()->shown(), tip);
    }
    run(0.25);
    playVideo();
    EXPECT_THAT(host.calls, ElementsAre("playVideoAd 4", "playVideoAd 4"));
}

TEST_F(HostBridge, AFailedVideoPaysNothingAndStartsNoPause) {
    playVideo();
    // An empty text is the host's sign of failure.
    host.listener("PlayVideoCallBack", "");
    EXPECT_FALSE(Mask::Instance()->shown());
    EXPECT_EQ(TipsView::Instance()->shown(), "视频未看完，无法获得奖励");
    EXPECT_LE(DataManager::Instance()->ADCDTimes(), 0);
    host.listener("PlayVideoCallBack", "late");
    EXPECT_EQ(rewards, 0);
}

TEST_F(HostBridge, AFeedAdvertIsClosedOnlyWhileItShows) {
    const auto note = [this](const char* text) { return Callback<>(owner, [=, this] { host.calls.push_back(text); }); };
    // Nothing shows yet, so this close must leave no note.
    sdk().CloseFeedAd();
    sdk().PlayFeedAd(note("before"), note("after"));
    run(2.4);
    sdk().CloseFeedAd();
    sdk().CloseFeedAd();
    run(0.1);
    EXPECT_THAT(host.calls, ElementsAre("before", "showFeedAd", "closeFeedAd", "after"));
}

TEST_F(HostBridge, ASwitchedAccountOutlivesTheRestartAndIsUsedOnce) {
    std::vector<std::string> accounts;
    const auto logIn = [&] { sdk().SDKLogin(owner, [&](const std::string& text) { accounts.push_back(text); }); };
    host.listener("SDKSwitchAccount", "other");
    frames();
    EXPECT_EQ(starts, 2);
    // The kept account answers this first login without asking the host; the next one has to ask.
    logIn();
    EXPECT_THAT(host.calls, IsEmpty());
    logIn();
    host.listener("SDKLoginCallback", "asked");
    host.listener("SDKLoginCallback", "unasked");
    EXPECT_THAT(accounts, ElementsAre("other", "asked"));

    host.listener("SDKLoginOutCallback", "");
    frames();
    EXPECT_EQ(starts, 3);
}

// The fixture's wall clock stands at the start of 1970.
TEST_F(HostBridge, StoreReviewFollowsTheStoredFlagOrElseTheHostsDate) {
    // A stored flag outranks the date. Without one, a date after the clock's counts as in review,
    // and an impossible or badly written date does not.
    const struct {
        std::optional<int> stored;
        Host::Value date;
        bool inReview;
    } cases[] = {
        {{}, "1970-01-03", true}, {{}, "1969-12-30", false}, {{}, "2030-02-30", false}, {{}, "2030-1-003", false},
        {{}, "soon", false},      {{}, {}, false},           {1, "1969-12-30", true},   {0, "2030-01-01", false},
    };
    for (const auto& c : cases) {
        SceneLoader::Instance()->Reload();
        frames();
        // No case removes the flag, so the cases without one come first in the table.
        if (c.stored) game.storage().setInt("InAudit_Morv", *c.stored);
        host.results["auditTime"] = c.date;
        sdk().CheckAuditTime();
        EXPECT_EQ(sdk().InAudit(), c.inReview) << &c - cases;
    }
}

}  // namespace
}  // namespace orb
