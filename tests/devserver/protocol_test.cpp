// The whole stand-in server, spoken to over loopback.
#include <thread>

#include <gmock/gmock.h>

#include "devserver/core/record_file.hpp"
#include "devserver/dev_server.hpp"
#include "engine/crypto/md5.hpp"
#include "engine/web/web.hpp"
#include "online/requests/cryption.hpp"
#include "online/requests/envelopes.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/requests/login_records.hpp"
#include "online/requests/real_name_records.hpp"
#include "online/requests/result_codes.hpp"
#include "online/socket/raw_tcp.hpp"
#include "support/temp_dir.hpp"

namespace orb::dev {
namespace {

using testing::HasSubstr;
using testing::Not;

// Milliseconds since the epoch, at 12:00 UTC. The fixture hands the server this one value at every
// poll, so server time stands still however long a test runs; the pushed `time` and the ages in
// the real-name test rest on that.
constexpr std::int64_t noon = 1'781'524'800'000;  // 15 June 2026

// `httpUrl` is put straight before names such as `http.login`, so it has to end in its own
// separator.
struct Settings {
    std::string httpUrl, handshakeKey;
    ORB_FIELDS(httpUrl, handshakeKey)
};

// Helpers that wait for an answer end up in `pollUntil`, which drives server and web client in
// turn. `session` is the identity that gets sent: a test poses as someone else simply by assigning
// to it.
class Protocol : public testing::Test {
protected:
    Protocol() { start({.dataDir = dir.path(), .now = noon}); }

    // The options come by value because a restart passes `server->options()`, and the server they
    // belong to is destroyed by the first statement. The settings are read again after every
    // start.
    void start(Options options) {
        server.reset();
        server.emplace(options);
        settings = loadRecord<Settings>(dir / "settings.json");
    }

    // The condition is tested before the first poll, so one that already holds costs nothing. The
    // limit uses the real steady clock, not the frozen `noon`; running past it throws and ends the
    // test instead of hanging.
    template <class Done>
    void pollUntil(Done done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("no answer");
            server->poll(noon);
            web.poll();
            std::this_thread::yield();
        }
    }

    // Sends a request without a body when none is given. The token header is taken from `session`
    // at the moment of sending and is still blank before the first handshake.
    WebReply http(const std::string& path, std::optional<std::string> body = {}) {
        const WebRequest request = web.send({settings.httpUrl + path, body, {{"token", session.token}}});
        pollUntil([&] { return request.reply(); });
        return *request.reply();
    }

    // Undoes the layers of a sealed answer: decrypt, parse the envelope, then parse its `msg`,
    // which is itself JSON text. A wrong key or malformed record throws through `value()`, while a
    // status other than success is only noted and parsing goes on.
    template <class Resp>
    static Resp open(const std::string& key, const std::string& body) {
        const auto response = readRecord<Response>(Cryption(key).ConductDecrypt(body).value()).value();
        EXPECT_EQ(response.status, "success");
        return readRecord<Resp>(response.msg).value();
    }

    template <class Resp, class Req>
    Resp post(const std::string& path, const Req& request, const std::string& key) {
        return open<Resp>(key, http(path, Cryption(key).ConductEncryption(writeRecord(request))).body);
    }

    // The handshake is sealed with the key from the settings; what follows uses the `signKey` it
    // returns. The whole session is replaced, so a login made under the earlier token does not
    // carry over.
    void shakeHands() { session = post<ConnectResp>("http.connect", ConnectReq{"device"}, settings.handshakeKey); }
    LoginResp login(const LoginReq& request) { return post<LoginResp>("http.login", request, session.signKey); }
    void connect() { tcp.emplace("127.0.0.1", server->options().tcpPort, 4096, 10000); }

    // The order matters: the platform login has to come before the guest login, which is otherwise
    // refused as not verified. `connect` replaces any earlier connection. Entering again as the
    // same guest gives a new session but the same player id.
    std::string enter() {
        shakeHands();
        post<SDKLoginResp>("http.sdklogin", SDKLoginReq{"guest", "ticket"}, session.signKey);
        connect();
        return login({false, true, "guest", ""}).playerId;
    }

    // Skips the item that reports a new connection. A lost connection also arrives here, as an
    // item whose `isSuccess()` is false. `connect` must have been called before.
    RawTCP::Message nextItem() {
        RawTCP::Message item;
        pollUntil([&] { return tcp->TryGet(item) && !item.connectFlag; });
        return item;
    }
    std::string nextFrame() { return nextItem().bytes; }
    std::string nextBody() { return readRecord<BridgeMsg>(nextFrame()).value().body.value().msg; }

    // Registering gets no answer of its own. The ping sent after it does, and its pong shows that
    // the registration has been dealt with before the test goes on.
    void listen(const std::string& address) {
        tcp->SendAsync(writeRecord(BridgeMsg{"register", address}));
        expectNothingMore();
    }

    // Shows silence without waiting for a timeout: frames come in order, so anything sent earlier
    // would turn up in place of the pong and fail the comparison.
    void expectNothingMore() {
        tcp->SendAsync(R"({"type":"ping"})");
        EXPECT_EQ(nextFrame(), R"({"type":"pong"})");
    }

    // The request is sealed with `signKey`, but the token travels in the open headers. Answers
    // come back to the address `reply`.
    template <class Req>
    void send(const std::string& address, const Req& request) {
        const BridgeBody body{Cryption(session.signKey).ConductEncryption(writeRecord(request)).value()};
        tcp->SendAsync(writeRecord(BridgeMsg{"send", address, "reply", {}, 0, body, {{{"token", session.token}}}}));
    }

    // Declared first and so destroyed last: the directory outlives the server that works in it.
    TempDir dir;
    std::optional<DevServer> server;
    Settings settings;
    Web web;
    ConnectResp session;
    std::optional<RawTCP> tcp;
};

TEST_F(Protocol, AnAccountNeedsItsPasswordWhichIsStoredNowhere) {
    shakeHands();
    const LoginResp made = login({true, false, "mira", "open sesame"});
    ASSERT_EQ(made.status, 0);
    EXPECT_TRUE(made.isNewPlayer);
    EXPECT_EQ(made.tcpPort, server->options().tcpPort);
    EXPECT_GT(readRecord<DetailInfo>(made.dataItemList.at(0).dataValue).value().money, 0);
    EXPECT_THAT(made.configList, testing::Contains(testing::Field(&ConfigDataItem::sheetName, "CardConfig")));

    EXPECT_EQ(login({true, false, "mira", "other"}).status, LoginStatus::AccountTaken);
    EXPECT_EQ(login({true, false, " ", "other"}).status, LoginStatus::BadAccountOrPassword);
    EXPECT_EQ(login({false, false, "mira", "other"}).status, LoginStatus::WrongAccountOrPassword);
    EXPECT_EQ(login({false, false, "", ""}).status, LoginStatus::WrongAccountOrPassword);
    EXPECT_EQ(login({false, false, "mira", "open sesame"}).playerId, made.playerId);
    // By now the password has been used to register and to log in, so a copy left by either would
    // show up in some file below the data directory.
    for (const auto& file : std::filesystem::recursive_directory_iterator(dir.path())) {
        if (file.is_regular_file()) {
            EXPECT_THAT(readWholeFile(file.path()).value(), Not(HasSubstr("sesame")));
        }
    }
}

TEST_F(Protocol, AGuestLoginNeedsThePlatformsWordAndAKnownToken) {
    const std::string id = enter();
    EXPECT_EQ(login({false, true, "somebody else", ""}).status, LoginStatus::PlatformNotVerified);
    // A fresh handshake has no platform login behind it, so the very guest who was let in above is
    // now refused.
    shakeHands();
    EXPECT_EQ(login({false, true, "guest", ""}).status, LoginStatus::PlatformNotVerified);
    EXPECT_EQ(login({false, true, "", ""}).status, LoginStatus::PlatformNotVerified);
    EXPECT_FALSE(post<SDKLoginResp>("http.sdklogin", SDKLoginReq{"guest", ""}, session.signKey).success);
    session.token = "forged";
    EXPECT_EQ(http("http.login", "x").statusCode, 401);
    EXPECT_EQ(enter(), id);
}

TEST_F(Protocol, TheBridgeSendsWhatARealOneDoes) {
    const std::string id = enter();
    // Raw text on both sides, because field order and spelling of the frames are part of what is
    // checked.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type":"unregister","address":"never"})", R"({"type":"err","message":"unknown_address"})"},
        {R"({"type":"send"})", R"({"type":"err","message":"missing_address"})"},
        {"{", R"({"type":"err","message":"invalid_json"})"},
    };
    for (const auto& [sent, answer] : cases) {
        tcp->SendAsync(sent);
        EXPECT_EQ(nextFrame(), answer);
    }
    send("tcp.nobody", AchievementReq{});
    EXPECT_EQ(nextFrame(), R"({"type":"err","address":"reply","sourceAddress":"tcp.nobody","failureCode":-1,)"
                           R"("failureType":"NO_HANDLERS","message":"No handlers for address tcp.nobody"})");

    // Registering the same address twice on one connection means two deliveries, hence the loop of
    // two and the check that no third follows. The payload is JSON text inside JSON text inside
    // the frame, which is why the escapes pile up.
    const std::string channel = "publish.session." + session.token;
    listen(channel);
    listen(channel);
    server->endSessions(server->lastPlayer());
    for (int times = 0; times < 2; ++times) {
        EXPECT_EQ(nextFrame(),
                  R"({"type":"message","address":")" + channel +
                      R"(","headers":{},"body":{"msg":)"
                      R"("{\"msg\":\"{\\\"result\\\":\\\"logged in elsewhere\\\"}\",\"time\":1781524800000}"},)"
                      R"("send":true})");
    }
    expectNothingMore();
}

TEST_F(Protocol, OnlyTheLatestLoginsTokenIsServed) {
    enter();
    const ConnectResp replaced = session;
    enter();
    shakeHands();
    // The list copies its elements before the loop starts, so assigning to `session` inside does
    // not alter the second case. The three are a login since replaced, a handshake without a
    // login, and an unknown token with a good key. The open connection is the same for all, so the
    // refusal depends on the token.
    for (const ConnectResp& refused : {replaced, ConnectResp(session), ConnectResp{"forged", session.signKey}}) {
        session = refused;
        send("tcp.achievement", AchievementReq{});
        EXPECT_EQ(readRecord<BridgeMsg>(nextFrame()).value().failureCode, 1);
    }
}

TEST_F(Protocol, TheRecordComesBeforeTheReplyAndBothSurviveARestart) {
    const std::string id = enter();
    listen("publish.player." + id);
    send("tcp.rename", RenameReq{1, "北斗"});
    // The pushed record is readable as it stands, whereas the reply behind it has to be opened
    // with the session key. Reading them in this order is what fixes their sequence.
    EXPECT_THAT(nextBody(), HasSubstr("北斗"));
    EXPECT_EQ(open<RenameResp>(session.signKey, nextBody()).state, 0);

    start(server->options());
    EXPECT_FALSE(nextItem().isSuccess());
    // No new handshake or login here: the old token still works after the restart, and the name is
    // refused because the first rename was kept.
    connect();
    send("tcp.rename", RenameReq{1, "北斗"});
    EXPECT_EQ(open<RenameResp>(session.signKey, nextBody()).state, RenameState::NameTaken);

    listen("publish.islotteryopen");
    // The player channel from before the restart is absent, so registrations end with their
    // connection.
    EXPECT_THAT(server->registrations(), testing::ElementsAre("publish.islotteryopen"));
    server->cutConnections();
    EXPECT_FALSE(nextItem().isSuccess());
}

TEST_F(Protocol, AReportedPaymentIsDeliveredOnce) {
    listen("publish.psySuccess." + enter());
    send("tcp.preorder", PreOrderReq{"gold_1"});
    const std::string report = R"({"orderId":")" + open<PreOrderResp>(session.signKey, nextBody()).orderId + "\"}";
    EXPECT_EQ(http("pay", report).statusCode, 200);
    EXPECT_THAT(nextBody(), HasSubstr("gold"));
    // The same order reported again finds nothing to pay, and the ping shows that no second
    // delivery was pushed.
    EXPECT_EQ(http("pay", report).statusCode, 404);
    expectNothingMore();
}

TEST_F(Protocol, TheRealNameServiceChecksTheSignatureAndReadsTheAge) {
    start({.dataDir = dir.path(), .now = noon, .realName = RealName::Ask});
    const std::string id = enter();
    const auto version = readRecord<VersionJson>(http("version").body).value();
    EXPECT_EQ(version.CheckIds, 1);
    EXPECT_THAT(version.regionNames, testing::Contains(readRecord<IPInfo>(http("geo").body).value().regionName));

    std::string secret = Cryption(settings.handshakeKey).ConductDecrypt(version.AppSecret).value();
    // The signature is the MD5 of the form, a colon and the secret, and is appended after the form
    // it covers. `secret` is captured by reference, so changing it below spoils the next
    // signature.
    const auto ask = [&](const std::string& what, const std::string& form) {
        const auto reply = http("realname/api/open/" + what, form + "&sign=" + md5Hex(form + ":" + secret));
        return readRecord<CheckIDResp>(reply.body).value();
    };
    const auto query = [&] { return ask("queryRealName", "app_id=1&player_id=" + id + "&sub_app_id=1&time=5"); };
    // The birth date fills places 7 to 14 of an 18-character id: six digits, eight for the date,
    // then `000X`.
    const auto submit = [&](const std::string& birth) {
        return ask("realNameAuth",
                   "app_id=1&id_card=000000" + birth + "000X&player_id=" + id + "&real_name=星&sub_app_id=1");
    };
    EXPECT_EQ(query().data.value().status, 0);
    // Month 13, day 40 does not exist. Of the next two, 16 June 2008 is one day short of 18 on 15
    // June 2026, and 15 June 2008 is exactly 18.
    EXPECT_NE(submit("20081340").code, 0);
    EXPECT_EQ(submit("20080616").data.value().age, 17);
    EXPECT_EQ(submit("20080615").data.value().age, 18);
    EXPECT_EQ(query().data.value().status, 1);
    secret = "guessed";
    EXPECT_NE(query().code, 0);
}

TEST_F(Protocol, RefusesToStartOnATakenPortOrADamagedPlayerFile) {
    const Options running = server->options();
    // The fixture's server still holds both ports here. A separate data directory leaves the port
    // as the only thing the two share.
    EXPECT_THROW(DevServer({.dataDir = dir / "other", .httpPort = running.httpPort}), std::runtime_error);
    EXPECT_THROW(DevServer({.dataDir = dir / "other", .tcpPort = running.tcpPort}), std::runtime_error);
    ASSERT_FALSE(writeFileAtomically(dir / "players/1.json", "{\"id\":"));
    // `start` drops the running server first, so its ports are free again and the exception comes
    // from the truncated player file.
    EXPECT_THROW(start(running), std::runtime_error);
}

}  // namespace
}  // namespace orb::dev
