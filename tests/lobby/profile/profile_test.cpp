/*
 * Drives the player's profile through the lobby's interface: star levels and records, the change
 * of head and name, and the binding of an account. The fixture enters the lobby before each test,
 * and its helpers type into fields and press buttons as a player would. The tests then compare
 * what the screen shows with the player's record on the server.
 */
#include <gmock/gmock.h>

#include "engine/render/sprites.hpp"
#include "engine/storage/files.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "lobby/lobby_test.hpp"
#include "online/requests/lobby_records.hpp"

namespace orb {
namespace {

class Profile : public LobbyTest {
protected:
    void SetUp() override { enterLobby(); }

    // The field is emptied directly first, so that text from an earlier try does not mix with the
    // new one. An empty text therefore leaves the field empty.
    void fill(std::string_view field, std::string_view text) {
        drive.get(field).get<InputField>()->setText("");
        drive.tap(field);
        drive.type(text);
    }
    // The box may still be open after a refused name, so it is opened only when it is hidden.
    void rename(std::string_view name) {
        if (!drive.visible("NameObj")) press("NameOpenBtn");
        fill("NameField", name);
        press("NameSureBtn");
    }
    void bind(std::string_view account, std::string_view password, std::string_view repeat) {
        fill("ui_bind/AccountField", account);
        fill("ui_bind/PwdField", password);
        fill("ui_bind/Pwd2Field", repeat);
        press("ui_bind/SureBtn");
    }
    std::string spriteOf(std::string_view name) { return drive.get(name).get<Image>()->sprite->name; }
};

TEST_F(Profile, ShowsStarLevelsAndRecords) {
    // The stars shown are held to the maximum of the level. With 10 stars the first level reads
    // 10/10, the second 10/30, and the last, whose maximum is 0, reads 0/0.
    replaceTable("Achievement", {R"({"minStarCount":0,"maxStarCount":10,"icon":"bg_career_1"})",
                                 R"({"minStarCount":10,"maxStarCount":30,"icon":"bg_career_2"})",
                                 R"({"minStarCount":30,"maxStarCount":0,"icon":"bg_career_3"})"});
    player().career = {.matches = 7, .bestScore = 123456789};
    change([](DetailInfo& detail) { detail.starCount = 10; });
    press("btnHead");
    std::vector<std::string> bars;
    for (const Node* level : rowsOf("AchieveRoot/content")) bars.push_back(textIn(level, "SliderLabel"));
    EXPECT_THAT(bars, testing::ElementsAre("10/10", "10/30", "0/0"));

    press("StarLVBtn");
    EXPECT_EQ(drive.text("Record1/txtScore"), "7");
    // The score is cut to seven significant digits, so 123456789 reads 1.234568E+08.
    EXPECT_EQ(drive.text("Record4/txtScore"), "1.234568E+08");
    shot("profile_records");
    press("StarsBtn");
    EXPECT_FALSE(drive.visible("Record1"));
    press("ui_config/btnClose");

    // The window is opened once more with its request refused, its table empty and the player's
    // detail at its defaults, and must still come up.
    refuse(TcpUrlConst::GetDetailAchieve);
    replaceTable("Achievement", {});
    change([](DetailInfo& detail) { detail = {}; });
    press("btnHead");
    shot("profile_empty");
}

TEST_F(Profile, ChangesTheHeadAtOnceAndTheNameOnceGranted) {
    press("OutSettingBtn");
    press("SettingBtn");
    shot("profile");
    press("HeadBtn");
    shot("profile_heads");
    // Rows count from 0 and the icons from 1, so row 6 is ui_tx_7. No button confirms the choice:
    // the top bar and the server's record have both changed after this one tap.
    press(*rowsOf("HeadContent").at(6));
    EXPECT_EQ(spriteOf("TopBar/HeadIcon"), "ui_tx_7");
    EXPECT_EQ(player().detail.icon, "ui_tx_7");

    // Sixteen characters, but 48 bytes in UTF-8. That this name is granted and one letter more is
    // refused shows that the limit counts characters and not bytes.
    const std::string sixteen = "星珠对决星珠对决星珠对决星珠对决";
    server().hub().addPlayer().detail.nickName = "taken";
    const std::pair<std::string, const char*> refused[] = {
        {"", "detail_nameNull"}, {sixteen + "x", "detail_nameLength"}, {"taken", "detail_reName_2"}};
    for (const auto& [name, tip] : refused) {
        rename(name);
        EXPECT_TRUE(showsTip(tip));
    }
    rename(sixteen);
    EXPECT_EQ(drive.text("ui_config/NameLabel"), sixteen);
    EXPECT_EQ(player().detail.nickName, sixteen);

    // The reference keeps following the count of requests, so it can be read after the rename. The
    // same name again must close the box without asking the server.
    const int& asked = refuse(TcpUrlConst::ReName);
    press("NameOpenBtn");
    EXPECT_TRUE(drive.visible("NameObj/Cost"));
    drive.wait(2);
    shot("profile_rename");
    rename(sixteen);
    EXPECT_FALSE(drive.visible("NameObj"));
    EXPECT_EQ(asked, 0) << "the name is unchanged";
}

TEST_F(Profile, ABoundAccountLogsInToTheSamePlayerAndItsPasswordIsNowhereInTheClear) {
    const std::string password = "hunter2-hunter2";
    // Kept from before the binding, to be compared with the player that the login by account
    // brings back.
    const std::string id = player().id;
    server().hub().addPlayer().account = "taken";
    press("OutSettingBtn");
    press("BindBtn");
    shot("bind");
    // The order matters: the first three tries must leave the player unbound, or the last could
    // not succeed with the name that the first two used.
    const struct {
        std::string account, repeat;
        const char* tip;
    } tries[] = {{"alice", "", "login_null"},
                 {"alice", "other", "login_pwdnotpwd"},
                 {"taken", password, "bind_fail_2"},
                 {"alice", password, "bind_success"}};
    for (const auto& [account, repeat, tip] : tries) {
        bind(account, password, repeat);
        EXPECT_TRUE(showsTip(tip));
    }
    takeRewards();
    EXPECT_FALSE(drive.visible("ui_bind"));

    // Only the client starts anew. The server keeps its players, so the login has to find the
    // bound one.
    session->relaunchClient();
    drive.until("GuestBtn");
    press("RegisterOpen");
    fill("AccountField", "alice");
    fill("PwdField", password);
    press("LoginBtn");
    drive.until("main");
    EXPECT_EQ(player().id, id);

    // By now the password has been typed for the binding and again for the login, so a copy that
    // either left in the log or in a file at any depth of the folder would be found.
    EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr(password)));
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (file.is_regular_file()) {
            EXPECT_EQ(readWholeFile(file)->find(password), std::string::npos) << file;
        }
    }
}

}  // namespace
}  // namespace orb
