// The wire form of the match's records, against JSON written out by hand.
#include "online/requests/battle_records.hpp"

#include <gmock/gmock.h>

#include "engine/json/record.hpp"

namespace orb {
namespace {

// `@` stands for a whole cell and `%` for a whole move.
std::string expand(std::string_view shorthand) {
    // Spaces and newlines are dropped wherever they stand, even inside a string value, so the
    // shorthand can be laid out over several lines but its texts must hold no blanks and neither
    // of the two signs. For instance "[%, %]" becomes a list of two moves with nothing but a comma
    // between them.
    std::string json;
    for (const char c : shorthand) {
        if (c == '@') {
            // The two raw literals join into one text. This is the full form of a cell, in the
            // order in which the writer must give its members back.
            json += R"({"x":1,"y":2,"color":4,"specialEffects":11,"invalid":true,"frozen":false,"fieldEffects":2,)"
                    R"("scoreInField":3})";
        } else if (c == '%') {
            json += R"({"srcX":1,"srcY":2,"dstX":3,"dstY":4,"color":5})";
        } else if (c != ' ' && c != '\n') {
            json += c;
        }
    }
    return json;
}

// Every member is known, keeps its value and is written back in its place.
template <class Record>
void expectSameAfterReading(std::string_view shorthand) {
    // The expanded text is both the input and the expected output. A member that is left out,
    // renamed, moved or changed in value on the way makes the two differ.
    const std::string json = expand(shorthand);
    // A text that cannot be read leaves no record, and value() then throws, which fails the test
    // before anything is compared.
    EXPECT_EQ(writeRecord(readRecord<Record>(json, KeyMatch::Exact).value()), json);
}

TEST(BattleRecords, AMatchIsFound) {
    // The two player blocks differ on purpose in what they prove: the first holds mostly filled
    // members, the second zeros and false, which must be written out too and not be dropped as
    // defaults.
    expectSameAfterReading<MatchResultInfo>(R"({"roomId":"r","board":[@],"battleUrl":"b","usePropUrl":"u",
        "roundTimeUrl":"t","red":true,"roundNum":2,"totalRound":5,
        "myInfo":{"opponentId":"1","nickName":"n","icon":"i","cup":30,"segment":1,"cardInfo":{"cardNum":4,
            "maxCardEnergy":6,"addCardEnergyCountAfterUseProp":3,"fieldPropNum1":1001,"fieldPropNum2":1002},
            "isSyncTime":false},
        "opponentInfo":{"opponentId":"2","nickName":"m","icon":"j","cup":0,"segment":2,"cardInfo":{"cardNum":0,
            "maxCardEnergy":0,"addCardEnergyCountAfterUseProp":0,"fieldPropNum1":0,"fieldPropNum2":0},
            "isSyncTime":true},
        "roundTime":31000,"fieldId":10,"fieldCellInfoList":[{"cell":@,"extraParam":6}],
        "highLightInfo":{"highLightColor":3,"highLightScore":2},
        "rules":[{"ruleId":5,"ruleParams":[1,2],"icon":"i","description":"d"}]})");
}

TEST(BattleRecords, AMoveResult) {
    // A time of 5000000001 does not fit in 32 bits, so a narrower integer field would fail here.
    // The empty fieldCellInfoList and the null highLightInfo must each come back as they were, one
    // as [] and the other as null.
    expectSameAfterReading<BattleResp>(R"({"messageIndex":7,"errCode":1,"success":true,
        "battleSteps":[{"disappearCells":[{"x":1,"y":2}],"addCells":[@],"specialCells":[@],
            "specialDisappears":[{"specialCell":@,"specialDisappearCells":[@]}],"disappearFrames":[@]}],
        "changeCells":[@,@],"board":[%],
        "round":{"score":9,"roundMaxScore":8,"roundScore":7,"red":true,"leftNum":1,"roundNum":3,"isOver":true,
            "cardEnergy":4,"fieldCardInfo1":{"fieldCard":1001,"canUsed":true},
            "fieldCardInfo2":{"fieldCard":1002,"canUsed":false},"draw":true},
        "battleEnd":{"player1Info":{"playerId":"1","isWin":true,"score":9,"gotStars":3,"gotCups":30,"gotGold":120,
                "isDouble":true,"gotIntegral":5,"opponentScore":2},
            "player2Info":{"playerId":"2","isWin":false,"score":2,"gotStars":0,"gotCups":0,"gotGold":0,
                "isDouble":false,"gotIntegral":0,"opponentScore":9}},
        "thinkTimeInfo":{"time":5000000001},"fieldCellInfoList":[],"highLightInfo":null,"battleBoard":[@],
        "eternalBattle":{"eternalBombs":[@]},"bladeBattle":{"addBlades":[@]},
        "worldsChange":[{"sourceCell":@,"changeCell":@}]})");
}

TEST(BattleRecords, ASkillResult) {
    // Lists nest here: firstWheels is a list of lists of moves, and useTheHighPriestess a list of
    // lists of cells. In theWheelOfFortune a filled, a null and an empty list stand side by side,
    // so the record has to tell null from empty. Judgement begins with a capital, unlike its
    // neighbours, and the comparison holds it to that.
    expectSameAfterReading<UsePropResp>(R"({"messageIndex":7,"errCode":0,"propId":12,"success":true,"changeCells":[@],
        "sourceCellAndChangeCellAfterUseProps":[],"battleSteps":[],"board":[%],"round":null,
        "arts":{"steps":[],"artPoints":[{"startPoint":@,"endPoint":@,"color":2}]},
        "theChaliceResp":{"sourceCellAndChangeCellAfterUseProps1":[],"theChalice1":[],
            "sourceCellAndChangeCellAfterUseProps2":[],"theChalice2":[]},
        "theWands":[{"moves":[%]}],"theFool":{"color":3,"colorEqualCells":[@],"greedySnake":[@]},
        "theWheelOfFortune":{"firstWheels":[[%]],"secondWheels":null,"thirdWheels":[]},
        "Judgement":{"xEqualsList":[@],"yEqualsList":[],"allDisappearCells":[]},"towerResp":[@],
        "chariots":[{"cell":@,"direction":"left"}],"theQueen":["1_2"],"useTheHighPriestess":[[@]],"thinkTimeInfo":null,
        "triggerPoint":[@],"fieldCellInfoList":[],"highLightInfo":null,"eternalInfo":{"bombList":[@]},
        "theBlade":{"generateBlades":[@],"generateBladesAfterTrigger":[]},"battleBoard":[]})");
}

TEST(BattleRecords, RequestsAndTheirReplies) {
    expectSameAfterReading<MatchReq>(R"({"roomType":3,"card":4,"fieldCard1":1001,"fieldCard2":1002,"tourType":2})");
    expectSameAfterReading<MatchResp>(R"({"matchUrl":"m","errorCode":3})");
    expectSameAfterReading<BattleReq>(R"({"changeCells":[@,@],"battleUrl":"b"})");
    // No chosen cells is sent as null, not as an empty list, and that difference has to survive
    // the reading.
    expectSameAfterReading<UsePropReq>(R"({"propId":1,"choseCells":null})");
    expectSameAfterReading<TimeReq>(R"({"roundStart":true})");
    expectSameAfterReading<TimeResp>(R"({"remainingTime":9})");
    expectSameAfterReading<BattleMessageReq>(R"({"roomId":"r","startIndex":4})");
    // The inner message is a string that happens to contain JSON, so it stays quoted and is not
    // unfolded into an object.
    expectSameAfterReading<BattleMessageResp>(R"({"messages":[{"index":4,"messageType":1,"message":"{}"}]})");
    expectSameAfterReading<BattleMessageResp>(R"({"messages":null})");
    expectSameAfterReading<QuitMatchReq>(R"({"roomType":2,"tourType":1})");
    expectSameAfterReading<BattleEndAdReq>(R"({"adId":"a","adType":3})");
    // A record without members still has a form, the empty object.
    expectSameAfterReading<NoviceGuidanceReq>("{}");
}

TEST(BattleRecords, MissingAndNullMembersKeepTheirDefaults) {
    // Only the colour is given, as the number 7, which reads as BallColor::world. The cell's score
    // is absent and must come out as 1, not 0. Of the two lists checked at the end, one is null in
    // the text and the other is missing, and both must be empty.
    const auto step = readRecord<BattleSteps>(R"({"addCells":[{"color":7}],"specialDisappears":null})").value();
    EXPECT_EQ(step.addCells.at(0).color, BallColor::world);
    EXPECT_EQ(step.addCells.at(0).scoreInField, 1);
    EXPECT_TRUE(step.specialDisappears.empty() && step.disappearFrames.empty());
}

}  // namespace
}  // namespace orb
