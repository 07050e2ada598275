// Whatever a service answers, the start page goes on or gives the player another try.
#include <condition_variable>
#include <set>

#include "engine/json/record.hpp"
#include "journeys/start_up_test.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/envelopes.hpp"
#include "support/http_thread.hpp"

namespace orb {
namespace {

using namespace testing;

// Runs an HTTP server whose reply to each path is set by the test, and keeps what the client sent
// there. The handler and the test share the four containers, so both take the mutex before they
// touch them. running is declared last and is therefore destroyed first, before the server and the
// containers that its handler uses.
class FaultyReplies : public StartUpTest {
protected:
    FaultyReplies() {
        const auto serve = [this](const httplib::Request& in, httplib::Response& out) {
            std::unique_lock lock(mutex);
            // Noted before the wait, so a held request already counts as arrived. Only the latest
            // body for a path is kept, while arrivals counts them all.
            received[in.path] = in.body;
            ++arrivals[in.path];
            // Waiting gives up the mutex, so the test can go on setting answers. The body is read
            // after the wait and is the one set last; a path without an answer gets an empty body.
            released.wait(lock, [&] { return !held.contains(in.path); });
            out.body = bodies[in.path];
        };
        scripted.Get(".*", serve).Post(".*", serve);
        running.emplace(scripted);
    }
    // Lets held requests finish before the members are destroyed; otherwise a handler could still
    // be waiting when the server is taken down.
    ~FaultyReplies() override { release(); }

    // Requests to the path are answered only once it is released.
    void hold(const std::string& path) {
        const std::lock_guard lock(mutex);
        held.insert(path);
    }
    void release() {
        const std::lock_guard lock(mutex);
        held.clear();
        released.notify_all();
    }
    // Compares with the total since the start, so a second request to the same path is awaited
    // with 2. The lock is taken anew for each look, which leaves the handler room to count.
    void untilArrived(const std::string& path, int count) {
        drive.untilTrue(path, [&] {
            const std::lock_guard lock(mutex);
            return arrivals[path] == count;
        });
    }

    void answer(const std::string& path, std::string body) {
        const std::lock_guard lock(mutex);
        bodies[path] = std::move(body);
    }
    // Wraps the JSON as a successful response and encrypts it; answer alone sends its text as it
    // is.
    void grant(const std::string& path, const std::string& json) {
        answer(path, *cipher.ConductEncryption(writeRecord(Response{"success", json})));
    }
    // Decrypts the latest body sent to the path, and gives an empty string if that fails.
    std::string sentTo(const std::string& path) {
        const std::lock_guard lock(mutex);
        return cipher.ConductDecrypt(received[path]).value_or("");
    }

    // The game's HTTP server is the scripted one, and the handshake key doubles as the sign key.
    void launchScripted() {
        options.amendSettings = [this](Settings& settings) {
            settings.httpUrl = running->url();
            settings.handshakeKey = key;
        };
        // Both answers are set before the launch, so the first handshake already finds its reply.
        grant("/http.connect", R"({"token":"t1","signKey":")" + key + R"("})");
        grant("/http.sdklogin", R"({"success":true,"sdkUserId":"u1"})");
        launch();
    }

    const std::string key = "0123456789abcdef";
    // Must follow key, because members are initialised in the order of their declaration.
    const Cryption cipher{key};
    std::mutex mutex;
    std::map<std::string, std::string> bodies, received;
    std::map<std::string, int> arrivals;
    std::set<std::string> held;
    std::condition_variable released;
    httplib::Server scripted;
    std::optional<HttpThread> running;
};

TEST_F(FaultyReplies, ALoginReplyWithoutAPlayerFailsAsALostRequestDoes) {
    launchScripted();
    // The replies go from no JSON at all, through a status without a player, to a player whose
    // item list is empty or holds only an empty array. Each must leave PlayerID empty.
    for (const char* reply : {"<html>", R"({"status":"0"})", R"({"status":0,"playerId":"p","dataItemList":[]})",
                              R"({"status":0,"playerId":"p","dataItemList":[{"dataValue":"[]"}]})"}) {
        grant("/http.login", reply);
        press("GuestBtn");
        untilMessage("网络连接失败");
        EXPECT_EQ(playerData().PlayerID, "") << reply;
        // The next round expects the same words, so this tip must be gone first or it would pass
        // for the new one.
        drive.untilGone("ShowTips");
    }
    EXPECT_EQ(sentTo("/http.login"), R"({"isRegister":false,"isGuestLogin":true,"loginUser":"u1","loginPwd":""})");
}

TEST_F(FaultyReplies, ARefusedPlatformAccountGivesTheButtonBack) {
    launchScripted();
    Host& host = session->client().host();
    for (const char* account : {"", "not an account"}) {
        drive.until("GuestBtn");
        // The desktop host's own answer goes to nobody.
        const Host::Listener bridge = std::exchange(host.listener, {});
        press("GuestBtn");
        EXPECT_FALSE(drive.visible("GuestBtn"));
        host.listener = bridge;
        // Answers in the host's place, with an account that is empty or cannot be read. Neither
        // may lead to a request.
        bridge("SDKLoginCallback", account);
    }
    EXPECT_EQ(timesLogged("id:http.sdklogin"), 0);

    grant("/http.sdklogin", R"({"success":false})");
    press("GuestBtn");
    drive.until("GuestBtn");
    EXPECT_EQ(timesLogged("id:http.sdklogin"), 1);
    EXPECT_EQ(timesLogged("id:http.login"), 0);
}

TEST_F(FaultyReplies, ALoginTappedWhileAnotherIsUnderWayIsToldToWait) {
    launchScripted();
    grant("/http.login", R"({"status":1})");
    // Keeps the platform login under way, so that the account login below runs into it.
    hold("/http.sdklogin");
    press("GuestBtn");
    untilArrived("/http.sdklogin", 1);
    drive.tap("RegisterOpen");
    drive.wait(0.5);
    submitLogin("someone", "password");
    untilMessage(localized("login_busy"));
    shot("login_busy");
    release();
    untilMessage(localized("login_fail_1"));
    EXPECT_EQ(timesLogged("id:http.login"), 1);
    EXPECT_THAT(sentTo("/http.login"), HasSubstr(R"("isGuestLogin":true)"));

    // The same the other way round: the account login is held and the platform button is tapped.
    hold("/http.login");
    submitLogin("someone", "password");
    untilArrived("/http.login", 2);
    drive.tap("RegisterClose");
    press("GuestBtn");
    untilMessage(localized("login_busy"));
    EXPECT_TRUE(drive.visible("GuestBtn"));
    release();
    untilMessage(localized("login_fail_1"));
    EXPECT_THAT(sentTo("/http.login"), HasSubstr(R"("loginUser":"someone")"));
    EXPECT_EQ(timesLogged("id:http.sdklogin"), 1);
}

// An identity is asked for only if the version record has CheckIds 1 and region names, and the
// region is either among them or unreadable. A region reply that can be read but reports a failure
// or another country lets the player in. The required record with Hebei in China opens idPanel;
// with Hebei in Chile it leads to main.
TEST_F(FaultyReplies, TheVersionRecordAndTheRegionDecideWhetherToAskForAnIdentity) {
    const char* const required = R"({"CheckIds":1,"AppSecret":"undecipherable","regionNames":["Hebei"]})";
    const char* const hebei = R"({"status":"success","country":"China","regionName":"Hebei"})";
    const struct {
        const char *version, *region, *outcome;
    } cases[] = {
        {required, hebei, "idPanel"},
        {required, "<html>", "idPanel"},
        {required, "", "idPanel"},
        {required, R"({"status":"fail","country":"China","regionName":"Hebei"})", "main"},
        {required, R"({"status":"success","country":"Chile","regionName":"Hebei"})", "main"},
        {R"({"CheckIds":1})", hebei, "main"},
        {R"({"CheckIds":0})", "<html>", "main"},
        {"<html>", hebei, "main"},
        {"", hebei, "main"},
    };
    options.amendSettings = [this](Settings& settings) {
        settings.host.versionUrl = running->url() + "version";
        settings.geoUrl = running->url() + "region";
    };
    launch();
    for (const auto& c : cases) {
        answer("/version", c.version);
        answer("/region", c.region);
        // Starts the client again, so that it meets both replies as this case sets them.
        session->relaunchClient();
        press("GuestBtn");
        // until throws if the outcome fails to come; catching that here names the case and lets
        // the others run.
        EXPECT_NO_THROW(drive.until(c.outcome)) << c.version << c.region;
    }
}

}  // namespace
}  // namespace orb
