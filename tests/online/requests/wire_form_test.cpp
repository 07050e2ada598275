// Client and stand-in server share their record types, so only texts written by hand can show a misspelt field.
#include <gtest/gtest.h>

#include "engine/json/record.hpp"
#include "online/requests/detail_info.hpp"
#include "online/requests/envelopes.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/requests/login_records.hpp"
#include "online/requests/real_name_records.hpp"
#include "online/requests/tour_records.hpp"

namespace orb {
namespace {

// Reading and writing gives the text back only if every member has its field, in that order, and none is lacking.
template <class Record>
void expectForm(std::string json) {
    // The expected texts are laid out with blanks for the eye, while the writer puts none between
    // its tokens. Blanks inside string values go as well, so the samples use none. Bytes of a
    // multi-byte UTF-8 character never equal a space or newline, so such characters survive.
    std::erase_if(json, [](char c) { return c == ' ' || c == '\n'; });
    std::string problem;
    const auto record = readRecord<Record>(json, KeyMatch::Exact, &problem);
    // A failed ASSERT leaves only this helper, before the empty record is dereferenced. The test
    // that called it goes on to its next form, so one run can report several broken records.
    ASSERT_TRUE(record) << problem << " in " << json;
    EXPECT_EQ(writeRecord(*record), json);
}

// These fragments are spliced into larger texts below. They are initialised from top to bottom, so
// `reward` has to stay above `shown`, which is built from it.
const std::string reward = R"({"itemType":1,"itemId":"gold","count":5})";
const std::string shown = R"([{"uuid":"u","beforeItemId":"gold","rewardItems":[)" + reward + "]}]";
const std::string rules = R"([{"ruleId":5,"ruleParams":[3,2],"icon":"i","description":"d"}])";

TEST(WireForm, FramesAndEnvelopes) {
    // Body and headers are nested objects here, while the null message beside them must be kept as
    // null.
    expectForm<BridgeMsg>(R"({"type":"send","address":"a","replyAddress":"r","message":null,"failureCode":0,
                              "body":{"msg":"m"},"headers":{"token":"t"}})");
    // Only the type is set, and the writer still gives all the members: the unset ones as null and
    // the failure code as 0. A ping is therefore as long as any other frame's list of members.
    EXPECT_EQ(writeRecord(BridgeMsg{"ping"}), R"({"type":"ping","address":null,"replyAddress":null,"message":null,)"
                                              R"("failureCode":0,"body":null,"headers":null})");
    // The payload travels as a string with JSON in it, so the reader of the envelope has to parse
    // it a second time.
    expectForm<Response>(R"({"status":"success","msg":"{}"})");
    expectForm<NetError>(R"({"errorCode":1000,"errorMsg":"e","action":1})");
    // Times such as 1798761600000 are far beyond 32 bits, so a narrower integer field would not
    // give the same digits back.
    expectForm<RegisterMsg>(R"({"msg":"{}","time":1798761600000})");
}

TEST(WireForm, HandshakeAndLogin) {
    expectForm<ConnectReq>(R"({"deviceId":"d"})");
    expectForm<ConnectResp>(R"({"token":"t","signKey":"k"})");
    expectForm<SDKLoginReq>(R"({"sdkUserId":"u","userToken":"t"})");
    expectForm<SDKLoginResp>(R"({"success":true,"sdkUserId":"u"})");
    // An empty password is written as "" and not as null.
    expectForm<LoginReq>(R"({"isRegister":false,"isGuestLogin":true,"loginUser":"u","loginPwd":""})");
    // The member dataValue has two shapes: a single string in dataItemList, but a list of strings
    // in configList. The shared fragments are spliced in between raw literals, so each piece has
    // to carry its own commas and brackets.
    expectForm<LoginResp>(R"({"status":2,"tcpServer":"::1","tcpPort":7,"playerId":"p","isNewPlayer":true,
        "dataItemList":[{"dataType":"t","dataValue":"{}"}],
        "configList":[{"tblName":"t","sheetName":"CardConfig","dataValue":["{}"]}],"rules":)" +
                          rules + R"(,"isLotteryOpen":true,"unlockDailyModeCup":60,"seasonRewards":)" + shown +
                          R"(,"monthCardRewards":[]})");
    expectForm<SessionMessage>(R"({"result":"r"})");
    expectForm<AcrivityState>(R"({"isLotteryOpen":true})");
}

TEST(WireForm, StartUpChecks) {
    // Most of these names start with a capital and regionNames does not. The comparison of the
    // written text pins the case of each letter.
    expectForm<VersionJson>(R"({"Version":1,"UpdateType":2,"UpdateURL":"u","Audit":3,"CheckIds":1,"Guide":4,"WeChat":5,
                                "AppSecret":"s","regionNames":["a"]})");
    expectForm<IPInfo>(R"({"status":"success","country":"China","query":"q","regionName":"a"})");
    // This reply uses names with underscores, and they are part of the form like the others.
    expectForm<CheckIDResp>(R"({"code":0,"data":{"real_name":"n","id_card":"1","age":18,"status":2,
                                "ids":{"md5_id_card":"m"},"pi":"p"},"msg":"ok"})");
    // With a non-zero code the data is null, and it must stay null instead of turning into an
    // object full of defaults.
    expectForm<CheckIDResp>(R"({"code":7,"data":null,"msg":""})");
}

TEST(WireForm, PlayerDetail) {
    expectForm<DetailInfo>(R"({"nickName":"星","icon":"ui_tx_1","money":1,"lastTaskTime":1798761600000,
        "isFreeReNickName":true,"starCount":2,"seasonCupCount":3,"winCount":4,"cupCountRewardList":[30],"isFirst":true,
        "monthCardEndTime":1798761600001,"activityScore":{"activityId":"a","score":5},
        "taskInfoMap":{"101":{"taskId":101,"curCount":6,"isReceive":true}},"activeRewardList":[20],
        "packageItemMap":{"lowlottery":7},"orderInfoMap":{"p":{"productId":"p","isComplete":true}},"shopItemMap":{"s":8},
        "seasonInfo":{"seasonId":"s","initSegment":1,"cupRewardSegment":2,"maxCupCount":9,"currentCupCount":8,"segment":3},
        "adInfo":{"todayAdCount":1,"totalAdCount":2,"adInfoMap":{"1":{"adCount":3}},"adCountRewardMap":{"5":true}},
        "battleEndReward":{"winCount":1,"doubleRewardWinCount":2,"doubleRewardEndTime":1798761600002},
        "cardIdList":[1,2],"freecardMap":{"1":1798761600003},"guidanceCheckpoints":true,
        "propInfo":{"propLeft":1001,"propRight":1002}})");
}

TEST(WireForm, Tournaments) {
    // A request without parameters is still sent as an object, not as an empty text.
    expectForm<TourReq>("{}");
    expectForm<TourResp>(R"({"tourItems":[{"tourType":1,"playerCount":8,"endTime":1798761600000,"qualities":[1],
        "qualityIcons":["q"],"rules":)" +
                         rules + R"(,"bannedCards":[2],"bannedFieldCards":[1003],"rewardItems":[)" + reward +
                         R"(],"icon":"i","iconNum":3}]})");
    expectForm<TourPlayerRoom>(R"({"roomId":"r"})");
    // The room holds one filled player and one null, which shows that either shape of a player can
    // be carried.
    expectForm<TourBattleInfo>(R"({"roomId":"r","tourType":1,"status":2,"stage":3,"playerCount":4,"tourBattleRooms":[
        {"roomId":"m","status":1,"stage":1,"player1":{"playerId":"p","nickName":"n","score":9,"icon":"i","isWin":true},
         "player2":null,"red":true,"round":2}]})");
    expectForm<TourBattleEndReq>("{}");
    // The rewards here have the same shape as the displayItems of the lobby replies, so both are
    // fed from the same fragment.
    expectForm<TourBattleEndInfo>(R"({"rewards":)" + shown + "}");
}

TEST(WireForm, LobbyRequests) {
    expectForm<BuyCardReq>(R"({"buyCardType":2,"cardId":4})");
    expectForm<BuyPropReq>(R"({"buyPropType":1,"propId":"box_perk"})");
    expectForm<ChangePropReq>(R"({"propPosition":2,"propId":1003})");
    // The advert's id is null here but "a" in the requests below, so the member has to hold both a
    // missing and a present string.
    expectForm<BuyStoreItemReq>(R"({"shopId":"s","adId":null,"adType":0})");
    expectForm<PreOrderReq>(R"({"productId":"p"})");
    expectForm<TaskRewardReq>(R"({"taskId":1,"adId":"a","adType":5})");
    expectForm<ActiveRewardReq>(R"({"activeScore":20})");
    expectForm<SegmentRewardReq>(R"({"cupCount":30})");
    expectForm<RandomItemReq>(R"({"isReceive":true,"uuid":"u","adId":"a","adType":2})");
    expectForm<RouletteItemReq>(R"({"rouletteType":3})");
    expectForm<UseRouletteReq>(R"({"rouletteType":3,"rouletteId":9})");
    expectForm<BindUserReq>(R"({"loginUser":"u","loginPwd":"p"})");
    expectForm<AdRewardReq>(R"({"fixedAdId":2,"adId":"a","adType":1})");
    expectForm<AdCountRewardReq>(R"({"adCount":5})");
    expectForm<AchievementReq>("{}");
    // The name filedValue is part of the wire text: respelling it in the record alone makes this
    // check fail.
    expectForm<RenameReq>(R"({"updateType":1,"filedValue":"n"})");
}

TEST(WireForm, LobbyReplies) {
    const std::string state = R"({"state":3})";
    // This fragment has no braces of its own, so that it can be set among other members. From it
    // come {"displayItems":[...]} and {"state":3,"displayItems":[...]}.
    const std::string items = R"("displayItems":)" + shown;
    const std::string onlyItems = "{" + items + "}", stateAndItems = R"({"state":3,)" + items + "}";
    // Several replies share one shape but are separate types, so each is read and written on its
    // own; a change to one record would otherwise go unnoticed.
    expectForm<BuyCardResp>(state);
    expectForm<ChangePropResp>(state);
    expectForm<RenameResp>(state);
    expectForm<BuyPropResp>(stateAndItems);
    expectForm<BuyStoreItemResp>(stateAndItems);
    expectForm<TaskRewardResp>(stateAndItems);
    expectForm<CheckOrderResp>(onlyItems);
    expectForm<PublishClientPayInfo>(onlyItems);
    expectForm<ActiveRewardResp>(onlyItems);
    expectForm<SegmentRewardResp>(onlyItems);
    expectForm<PreOrderResp>(R"({"orderId":"o"})");
    expectForm<RandomItemResp>(R"({"itemIds":["a"]})");
    expectForm<RouletteItemResp>(
        R"({"itemProConfigs":[{"rouletteId":1,"isLower":2,"subBg":"b","des":"d","rewardItem":)" + reward + "}]}");
    expectForm<UseRouletteResp>(R"({"itemIndex":11,)" + items + "}");
    expectForm<BindUserResp>(R"({"isBind":2})");
    // The items stand between two counts here, and the order matters because the texts are
    // compared as a whole.
    expectForm<AdRewardResp>(R"({"status":1,"fixedAdId":2,"adWatchCount":3,)" + items + R"(,"todayAdCount":4})");
    expectForm<AdCountRewardResp>(R"({"adCountRewardMap":{"5":true},)" + items + "}");
    expectForm<AchievementResp>(R"({"achievementItems":[{"achievementType":1,"count":2}]})");
}

}  // namespace
}  // namespace orb
