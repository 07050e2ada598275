// From launch into the main scene, and back to the start when the session ends.
#include "devserver/core/hub.hpp"
#include "devserver/net/sessions.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/stored_settings.hpp"
#include "framework/tables/table_manager.hpp"
#include "journeys/start_up_test.hpp"
#include "online/http/net_work.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/login_records.hpp"
#include "online/sdk/sdk_manager.hpp"

namespace orb {
namespace {

using namespace testing;
using Login = StartUpTest;

TEST_F(Login, ThePlatformAccountIsTheSamePlayerAtEveryLaunch) {
    launch();
    press("GuestBtn");
    // The bar must first be seen nearly full with the main scene still hidden, and the scene must
    // then follow within a tenth of a second.
    drive.untilTrue("a nearly full bar", [&] { return drive.get("tiao").position.x > 340; });
    EXPECT_FALSE(drive.visible("main"));
    drive.until("main", 0.1);
    const std::string id = playerData().PlayerID;
    EXPECT_EQ(id, player().id);
    EXPECT_EQ(playerData().detalInfo.nickName, player().detail.nickName);
    // A login registers at least four addresses: the player, the session by its token, the lottery
    // state and the item configuration.
    EXPECT_THAT(server().registrations(),
                IsSupersetOf<std::string>({"publish.player." + id, "publish.session." + NetWork::Instance()->GetToken(),
                                           "publish.islotteryopen", "publish.configdataitem." + id}));
    EXPECT_FALSE(engine().storage().has("account"));

    session->relaunchClient();
    enterLobby();
    EXPECT_EQ(playerData().PlayerID, id);
}

TEST_F(Login, AnAccountIsRegisteredAndLaterLoggedInTo) {
    launch();
    openAccountPanel();
    // Three entries that never become a request: no repeat, a different repeat and, for the login,
    // no password. The count of logins sent is still 0 after them.
    submitRegistration("夜行者", "pass word", "");
    untilMessage(localized("login_null"));
    submitRegistration("夜行者", "pass word", "password");
    untilMessage(localized("login_pwdnotpwd"));
    submitLogin("夜行者", "");
    untilMessage(localized("login_null"));
    EXPECT_EQ(timesLogged("id:http.login"), 0);
    submitRegistration("夜行者", "pass word", "pass word");
    drive.until("main");
    const std::string id = playerData().PlayerID;
    EXPECT_EQ(engine().storage().getText("account"), "夜行者");
    EXPECT_EQ(engine().storage().getInt("loginState"), 2);

    session->relaunchClient();
    openAccountPanel();
    // The name is taken, which gives login_fail_2, while a wrong password gives login_fail_1. Both
    // leave the start page usable, so the right password still gets in afterwards.
    submitRegistration("夜行者", "other", "other");
    untilMessage(localized("login_fail_2"));
    submitLogin("夜行者", "wrong");
    untilMessage(localized("login_fail_1"));
    EXPECT_TRUE(drive.visible("GuestBtn"));
    submitLogin("夜行者", "pass word");
    drive.until("main");
    EXPECT_EQ(playerData().PlayerID, id);
}

TEST_F(Login, ARefusedAccountIsNotSavedByALaterPlatformLogin) {
    launch();
    openAccountPanel();
    submitLogin("nobody", "wrong");
    untilMessage(localized("login_fail_1"));
    drive.tap("RegisterClose");
    enterLobby();
    // The refused name must not linger and be written when the next login succeeds.
    EXPECT_FALSE(engine().storage().has("account"));
}

TEST_F(Login, WaitsForAServerThatIsDownAndSaysWhenARequestFails) {
    launch();
    session->stopServer();
    session->relaunchClient();
    untilMessage(localized("start_connectFail"));
    const int attempts = timesLogged("id:http.connect");
    drive.wait(3.5);
    // Attempts come once a second: three fit into 3.5 seconds, and the half second keeps the count
    // away from the edge.
    EXPECT_EQ(timesLogged("id:http.connect"), attempts + 3);
    EXPECT_FALSE(drive.visible("GuestBtn"));
    drive.tap("RegisterOpen");
    drive.wait(0.5);
    submitLogin("someone", "password");
    EXPECT_EQ(timesLogged("id:http.login"), 0) << "no password travels before the handshake";
    drive.tap("RegisterClose");

    session->startServer();
    drive.until("GuestBtn");
    session->stopServer();
    press("GuestBtn");
    untilMessage("网络连接失败");
    // The next failure shows the same text, so the first tip must go before the second is awaited.
    drive.untilGone("ShowTips");
    openAccountPanel();
    submitLogin("someone", "password");
    untilMessage("网络连接失败");

    session->startServer();
    drive.tap("RegisterClose");
    enterLobby();
}

TEST_F(Login, PushesKeepThePlayersDataCurrent) {
    enterLobby();
    dev::Hub& hub = server().hub();
    const bool wasOpen = playerData().isLotteryOpen;
    hub.push("publish.islotteryopen", AcrivityState{!wasOpen});
    hub.push("publish.configdataitem." + player().id, ConfigDataItem{"Item", "ItemConfig", {R"({"itemId":"new"})"}});
    // The item and its count arrive by two ways: the table entry in the push above, the count with
    // the player's data after the commit.
    player().detail.packageItemMap["new"] = 5;
    server().commit(player());
    drive.wait(0.2);
    EXPECT_NE(playerData().isLotteryOpen, wasOpen);
    EXPECT_TRUE(findItem("new"));
    EXPECT_EQ(playerData().GetItemCount("new"), 5);
    EXPECT_EQ(playerData().GetItemCount("never"), 0);
}

TEST_F(Login, ARestartedServerIsReconnectedToWithEveryAddress) {
    enterLobby();
    const auto addresses = server().registrations();
    const std::string id = player().id;
    session->stopServer();
    session->startServer();
    drive.untilTrue("the reconnect", [&] { return !server().registrations().empty(); });
    // The list stops being empty at the first address, so the wait lets the others register. The
    // match is exact: an address that is missing or registered twice fails it.
    drive.wait(25);
    EXPECT_THAT(server().registrations(), UnorderedElementsAreArray(addresses));

    // Looked up by id in the hub that runs after the restart; the id was copied beforehand and
    // does not depend on the stopped server.
    dev::Player& same = *server().hub().findPlayer(id);
    same.detail.money = 4321;
    server().commit(same);
    drive.untilTrue("the push", [] { return playerData().detalInfo.money == 4321; });
    EXPECT_TRUE(drive.visible("main"));
}

TEST_F(Login, ASessionPushRestartsTheClientCleanly) {
    enterLobby();
    const std::size_t addresses = server().registrations().size();
    const std::string token = NetWork::Instance()->GetToken();
    server().endSessions(player());
    drive.until("GuestBtn");
    // The restarted client has not logged in yet, so it holds no address and no player.
    EXPECT_THAT(server().registrations(), IsEmpty());
    EXPECT_EQ(playerData().PlayerID, "");

    enterLobby();
    EXPECT_NE(NetWork::Instance()->GetToken(), token);
    // Only the numbers are compared, as the session's address contains the token and the token is
    // new.
    EXPECT_EQ(server().registrations().size(), addresses);
    EXPECT_EQ(timesLogged("Multi objects"), 0);
}

TEST_F(Login, AStoreReviewSessionNeedsNoServer) {
    // Replaces the whole host record, so whatever is not named here falls back to its default. The
    // audit date lies far ahead, which keeps the session in audit.
    options.amendSettings = [](Settings& settings) { settings.host = {.checkAudit = true, .auditTime = "2099-01-01"}; };
    launch();
    session->stopServer();
    press("GuestBtn");
    drive.until("main");
    drive.wait(2);
    EXPECT_TRUE(SDKManager::Instance()->InAudit());
    EXPECT_EQ(playerData().PlayerID, "");
    EXPECT_TRUE(TableManager::GetConfig<CardTbl>(1));
    EXPECT_EQ(timesLogged("id:http") + timesLogged("url:") + timesLogged("responseCode"), 0);
}

TEST_F(Login, NoSecretIsLoggedOrStoredInTheClear) {
    options.server.realName = dev::RealName::Ask;
    launch();
    // The log goes into the data directory, where the scan at the end reads it along with the
    // stored files.
    Log::openFile(options.dataDir / "orbduel.log");
    std::vector<std::string> secrets{"my-password", "张三丰", adultNumber, session->client().settings().handshakeKey,
                                     session->client().settings().localKey};
    // Gathers the token and the sign keys while the session lasts, then ends it and waits for the
    // start page. It has to run after each login, because a new login brings a new token.
    const auto endSession = [&] {
        drive.until("main");
        secrets.push_back(NetWork::Instance()->GetToken());
        const std::string sessions = readWholeFile(options.server.dataDir / "sessions.json").value();
        const auto known = readRecord<std::vector<dev::Session>>(sessions).value();
        for (const auto& each : known) secrets.push_back(each.signKey);
        server().endSessions(player());
        drive.until("GuestBtn");
    };

    openAccountPanel();
    submitRegistration("someone", "my-password", "my-password");
    submitIdentity("张三丰", adultNumber);
    endSession();
    openAccountPanel();
    submitLogin("someone", "my-password");
    endSession();
    press("GuestBtn");
    endSession();
    // Asks for a platform account directly, to add its user token to the list.
    SDKManager::Instance()->SDKLogin(*SDKManager::Instance(), [&](const std::string& account) {
        secrets.push_back(readRecord<SDKLoginReq>(account).value().userToken);
    });
    drive.wait(0.1);
    // Closed before the files are read, so that the log is complete on disk.
    Log::closeFile();

    // One masked entry for each of the three sessions above: registration, account login and
    // platform login.
    EXPECT_EQ(timesLogged("channel: publish.session.***"), 3);
    EXPECT_EQ(timesLogged(R"("AppSecret":"***")"), 3);
    std::string kept;
    for (const auto& file : std::filesystem::directory_iterator(options.dataDir)) kept += readWholeFile(file).value();
    // Two words that must be there show that the scan read real content; without them the search
    // for secrets would also pass on empty text.
    EXPECT_THAT(kept, AllOf(HasSubstr("ID_Morv"), HasSubstr("sendCheckID")));
    for (const auto& secret : secrets) EXPECT_EQ(kept.find(secret), std::string::npos) << secret;
}

}  // namespace
}  // namespace orb
