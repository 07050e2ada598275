// What the HTTP client and the real-name client put on the wire, and what they make of each answer.
#include "engine/storage/stored_settings.hpp"
#include "online/http/id_authentic.hpp"
#include "online/http/net_work.hpp"
#include "online/online_test.hpp"
#include "online/requests/masking.hpp"
#include "support/http_thread.hpp"

namespace orb {
namespace {

using namespace testing;

// Used until a handshake succeeds; from then on requests and replies go under the key that the
// server handed out.
constexpr const char* handshakeKey = "fedcba9876543210";

std::string under(const char* key, const std::string& json) {
    return *Cryption(key).ConductEncryption(json);
}

class Http : public OnlineTest {
protected:
    Http() {
        // Runs on the server's thread, so it takes the lock before it touches the members shared
        // with the test. It records the request and gives the same answer to every path.
        server.Post(".*", [this](const httplib::Request& in, httplib::Response& out) {
            const std::lock_guard lock(turn);
            seen.push_back(in);
            out.status = status;
            out.body = answer;
        });
        // The route is set before the server starts, and the clients are built last because they
        // need its address.
        running.emplace(server);
        net = &services->add<NetWork>(running->url(), 10, handshakeKey);
        realName = &services->add<IdAuthentic>(running->url());
    }

    // The second Connect comes while the first is still open and has to be dropped without calling
    // back. The first call's callback ends the wait.
    bool handshake(std::string reply) {
        answer = std::move(reply);
        std::optional<bool> result;
        net->Connect("device-1", owner, [&](bool succeeded) { result = succeeded; });
        net->Connect("device-2", owner, [](bool) { ADD_FAILURE() << "a second handshake is ignored"; });
        until([&] { return result.has_value(); });
        return *result;
    }

    // The reply's text, or the code of the failure.
    std::string send(const std::string& json) {
        std::string text;
        const auto request = net->Send("http.login", json, owner, [&](const std::string& reply) { text = reply; }, {});
        until([&] { return request->finished(); });
        return request->error() ? std::to_string(request->error()->errorCode) : text;
    }

    const std::string goodHandshake =
        under(handshakeKey, R"({"status":"success","msg":"{\"token\":\"t1\",\"signKey\":\"0123456789abcdef\"}"})");

    std::mutex turn;  // the server answers only while the test does not hold it
    std::vector<httplib::Request> seen;
    int status = 200;
    std::string answer;
    // Declared before running, so the thread is gone before the server is destroyed, and after the
    // members that its handler uses.
    httplib::Server server;
    std::optional<HttpThread> running;
    NetWork* net = nullptr;
    IdAuthentic* realName = nullptr;
};

TEST_F(Http, TheHandshakeChangesTheKeyAndTheTokenOfLaterRequests) {
    ASSERT_TRUE(handshake(goodHandshake));
    answer = under(signKey, R"({"status":"success","msg":"welcome"})");
    EXPECT_EQ(send("{}"), "welcome");
    EXPECT_EQ(send(""), "welcome");

    // One handshake and two sends: the second Connect inside handshake() put nothing on the wire.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].path, "/http.connect");
    EXPECT_EQ(seen[0].body, under(handshakeKey, R"({"deviceId":"device-1"})"));
    EXPECT_EQ(seen[0].get_header_value("Content-Type"), "application/json;charset=utf-8");
    EXPECT_EQ(seen[1].path, "/http.login");
    EXPECT_EQ(seen[1].body, under(signKey, "{}"));
    EXPECT_EQ(seen[1].get_header_value("token"), "t1");
    // Joined to check three things at once: the path is right, an empty text gives an empty body,
    // and there is no url header.
    EXPECT_EQ(seen[2].path + seen[2].body + seen[2].get_header_value("url"), "/http.login");
}

// The key may be too short or missing, the inner text unreadable, the handshake refused, or the
// envelope no JSON. A token that came with an unusable key must not be kept, and the same client
// must accept a good answer afterwards.
TEST_F(Http, AHandshakeWithoutAUsableKeyFailsAndCanBeRepeated) {
    for (const char* envelope : {R"({"status":"success","msg":"{\"token\":\"t\",\"signKey\":\"short\"}"})",
                                 R"({"status":"success","msg":"{\"token\":\"t\"}"})",
                                 R"({"status":"success","msg":"?"})", R"({"status":"fail"})", "?"}) {
        EXPECT_FALSE(handshake(under(handshakeKey, envelope))) << envelope;
        EXPECT_EQ(net->GetToken(), "");
    }
    EXPECT_FALSE(handshake("<html>"));
    EXPECT_TRUE(handshake(goodHandshake));
}

TEST_F(Http, ARefusalKeepsTheServersErrorAndOtherFailuresAreCode1000) {
    // The refusal is sent unenciphered and its code is still read. With status 500 the very same
    // body no longer counts and the code is 1000.
    answer = R"({"status":"fail","msg":"{\"errorCode\":7,\"errorMsg\":\"no\",\"action\":0}"})";
    EXPECT_EQ(send("{}"), "7");
    status = 500;
    EXPECT_EQ(send("{}"), "1000");
}

TEST_F(Http, ASilentServerTimesOutByTheFrameClockUnlessCancelled) {
    // Holding the lock stops the handler before it can answer, so only the clients' own time outs
    // can end the requests.
    const std::lock_guard silence(turn);
    std::vector<int> failures;
    net->Send("http.login", "{}", owner, {}, [&] { failures.push_back(1000); });
    net->Send("http.login", "{}", owner, {}, [&] { failures.push_back(0); })->Cancel();
    realName->sendQuery(owner, {}, [&](int code) { failures.push_back(code); });

    run(2.9);
    // Nothing has failed at 2.9 seconds. By 9.9 the real-name query has given up with 1001, and by
    // 10.1 the NetWork request, built with a limit of 10, has followed. The cancelled one would
    // have added a 0.
    EXPECT_THAT(failures, IsEmpty());
    run(7);
    EXPECT_THAT(failures, ElementsAre(1001));
    run(0.2);
    EXPECT_THAT(failures, ElementsAre(1001, 1000));
}

TEST_F(Http, RealNameRequestsAreSignedOverTheirPlainText) {
    host.results = {{"getAppID", 12}, {"getSubAppID", 34}};
    playerData().PlayerID = "p1";
    // The app secret is handed over enciphered, so the key it was enciphered under has to be set
    // first.
    AES::setKey(handshakeKey);
    realName->setAppSecret(under(handshakeKey, "s3cret"));

    // Code 0 with null data is a valid answer that says there is no record, and it goes to the
    // success callback with empty info. An unreadable page becomes error 1001.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"code":0,"data":{"age":20,"status":1},"msg":""})", "age 20"},
        {R"({"code":0,"data":null})", "no record"},
        {R"({"code":1004})", "error 1004"},
        {"<html>", "error 1001"},
    };
    for (const auto& [body, expected] : cases) {
        answer = body;
        std::string outcome;
        realName->sendCheckID(
            "张 三", "11X", owner,
            [&](const auto& info) { outcome = info ? fmt::format("age {}", info->age) : "no record"; },
            [&](int code) { outcome = fmt::format("error {}", code); });
        until([&] { return !outcome.empty(); });
        EXPECT_EQ(outcome, expected);
    }
    EXPECT_EQ(seen[0].path, "/api/open/realNameAuth");
    EXPECT_EQ(seen[0].get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    // The parameters stand in alphabetical order with the sign last, and the name arrives
    // unescaped, space included.
    EXPECT_EQ(seen[0].body,
              "app_id=12&id_card=11X&player_id=p1&real_name=张 三&sub_app_id=34&sign=51b55ef786812973b396f41e920e1d91");

    // The answer left by the last case is unreadable, so this query fails; clearing the answer is
    // only the signal that ends the wait.
    realName->sendQuery(owner, {}, [&](int) { answer.clear(); });
    until([&] { return answer.empty(); });
    EXPECT_EQ(seen.back().path, "/api/open/queryRealName");
    // The time differs from run to run and the sign with it, so only their form is checked.
    EXPECT_THAT(seen.back().body, MatchesRegex("app_id=12&player_id=p1&sub_app_id=34&time=-?[0-9]+&sign=[0-9a-f]{32}"));
}

// Age 18 is the limit: below it the state is Minor even with status 2, from it on the status
// decides between the two adult states. A record that is no JSON, lies under another key or is not
// enciphered counts as none.
TEST_F(Http, TheStoredRealNameRecordDecidesTheState) {
    using enum IdAuthentic::IdState;
    const auto stored = [](const char* json) { return *Cryption(std::string(32, '7')).ConductEncryption(json); };
    const std::pair<std::string, IdAuthentic::IdState> cases[] = {
        {stored(R"({"age":18,"status":2})"), AdultToConfirm},
        {stored(R"({"age":18,"status":1})"), Adult},
        {stored(R"({"age":17,"status":2})"), Minor},
        {stored("?"), NoRecord},
        {under(signKey, R"({"age":18,"status":1})"), NoRecord},
        {R"({"age":18,"status":1})", NoRecord},
    };
    for (const auto& [text, state] : cases) {
        game.storage().setText("ID_Morv", text);
        realName->LoadIDInfo();
        EXPECT_EQ(realName->idState(), state) << text;
    }
}

TEST(Masking, HidesAMembersValueHoweverItIsWritten) {
    // The escaped quote inside the value does not end it, and the spacing around the colon is
    // kept.
    EXPECT_EQ(maskMember(R"({"AppSecret" : "a\"b\/c","x":"y"})", "AppSecret"), R"({"AppSecret" : "***","x":"y"})");
    // A null is left as it is, the second member of the same name is masked too, and a value cut
    // off before its closing quote is hidden to the end of the text.
    EXPECT_EQ(maskMember(R"({"AppSecret":null,"AppSecret":"cut\)", "AppSecret"),
              R"({"AppSecret":null,"AppSecret":"***)");
}

}  // namespace
}  // namespace orb
