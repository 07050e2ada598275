// The requests, replies and pushes of matchmaking and of a match.
#pragma once

#include "online/requests/board_records.hpp"
#include "online/requests/card_records.hpp"
#include "online/requests/rule_item.hpp"

namespace orb {

// The values start at 1, so the zero that `roomType{}` gives in MatchReq and QuitMatchReq names no
// mode. The sender has to set it.
enum class BattleType { Normal = 1, Daily = 2, Tour = 3 };

struct MatchReq {
    BattleType roomType{};
    int card = 0;
    int fieldCard1 = 0, fieldCard2 = 0;
    int tourType = 0;
    ORB_FIELDS(roomType, card, fieldCard1, fieldCard2, tourType)
};

struct MatchResp {
    std::string matchUrl;
    int errorCode = 0;
    ORB_FIELDS(matchUrl, errorCode)
};

struct CardInfo {
    int cardNum = 0;
    int maxCardEnergy = 0;
    int addCardEnergyCountAfterUseProp = 0;
    int fieldPropNum1 = 0, fieldPropNum2 = 0;
    ORB_FIELDS(cardNum, maxCardEnergy, addCardEnergyCountAfterUseProp, fieldPropNum1, fieldPropNum2)
};

struct BattlePlayer {
    std::string opponentId;  // This player's own id, on either side.
    std::string nickName;
    std::string icon;
    int cup = 0;
    int segment = 0;
    CardInfo cardInfo;
    bool isSyncTime = false;  // A robot, whose turns the client times itself.
    ORB_FIELDS(opponentId, nickName, icon, cup, segment, cardInfo, isSyncTime)
};

// The push that starts a match.
struct MatchResultInfo {
    std::string roomId;
    std::vector<Cell> board;
    std::string battleUrl, usePropUrl, roundTimeUrl;
    // Tells the order of play, not a ball colour. A receiver with red = true moves first and so
    // owns the blue balls.
    bool red = false;  // The receiver moves first.
    int roundNum = 0;  // Actions per turn.
    int totalRound = 0;
    // Both sides use the same record, so the receiver's own id is myInfo.opponentId and the
    // rival's is opponentInfo.opponentId.
    BattlePlayer myInfo, opponentInfo;
    int roundTime = 0;
    FieldType fieldId = FieldType::ordinary;
    std::vector<FieldCellInfo> fieldCellInfoList;
    // Optional because a default HighLightInfo would already read as blue with score 0; absence is
    // the way to say that no colour is highlighted.
    std::optional<HighLightInfo> highLightInfo;
    std::vector<RuleItem> rules;
    ORB_FIELDS(roomId, board, battleUrl, usePropUrl, roundTimeUrl, red, roundNum, totalRound, myInfo, opponentInfo,
               roundTime, fieldId, fieldCellInfoList, highLightInfo, rules)
};

struct BattleRoomResp {
    std::string roomId;
    ORB_FIELDS(roomId)
};

struct BattleReq {
    std::vector<Cell> changeCells;
    std::string battleUrl;
    ORB_FIELDS(changeCells, battleUrl)
};

struct BattleEndPlayerInfo {
    std::string playerId;
    bool isWin = false;
    int score = 0;
    int gotStars = 0, gotCups = 0, gotGold = 0;
    bool isDouble = false;
    int gotIntegral = 0;
    int opponentScore = 0;
    ORB_FIELDS(playerId, isWin, score, gotStars, gotCups, gotGold, isDouble, gotIntegral, opponentScore)
};

// The two entries are not sorted into own and opponent as in MatchResultInfo. A reader has to
// compare playerId with its own id before it shows a win or a loss.
struct BattleEnd {
    BattleEndPlayerInfo player1Info, player2Info;
    ORB_FIELDS(player1Info, player2Info)
};

// The result of a move, or of a turn that ran out.
struct BattleResp {
    // BattleResp and UsePropResp both carry this index, since move and skill results share one log
    // (see BattleMessage).
    int messageIndex = 0;
    int errCode = 0;
    bool success = false;
    // The order of the list is the order of the cascade: each step builds on the board that the
    // one before it left.
    std::vector<BattleSteps> battleSteps;
    std::vector<Cell> changeCells;
    // Holds moves here, whereas MatchResultInfo::board holds whole cells under the same name. The
    // list of cells in this record is battleBoard.
    std::vector<mapMove> board;  // The shuffle that ends the result, if any.
    // The scores and energy inside belong to the player who just moved, while its `red` tells
    // whose turn comes next, so the two can point to different players.
    std::optional<RoundInfo> round;
    std::optional<BattleEnd> battleEnd;
    // Empty for a human's result. For a robot, a time of 1500 means that the result is held back
    // for 1.5 seconds before it is shown.
    std::optional<ThinkTimeInfo> thinkTimeInfo;
    std::vector<FieldCellInfo> fieldCellInfoList;
    std::optional<HighLightInfo> highLightInfo;
    std::vector<Cell> battleBoard;
    // This and bladeBattle come from lasting cards played earlier, so they turn up in a move
    // result rather than in the UsePropResp of the card itself.
    std::optional<EternalBattle> eternalBattle;
    std::optional<BladeBattle> bladeBattle;
    std::vector<SourceCellAndChangeCellAfterUseProp> worldsChange;
    ORB_FIELDS(messageIndex, errCode, success, battleSteps, changeCells, board, round, battleEnd, thinkTimeInfo,
               fieldCellInfoList, highLightInfo, battleBoard, eternalBattle, bladeBattle, worldsChange)
};

struct UsePropReq {
    int propId = 0;
    std::optional<std::vector<Cell>> choseCells;  // Absent for a skill that takes no target.
    ORB_FIELDS(propId, choseCells)
};

// The result of a card or an item.
struct UsePropResp {
    int messageIndex = 0;
    int errCode = 0;
    int propId = 0;
    bool success = false;
    std::vector<Cell> changeCells;
    std::vector<SourceCellAndChangeCellAfterUseProp> sourceCellAndChangeCellAfterUseProps;
    std::vector<BattleSteps> battleSteps;
    std::vector<mapMove> board;  // The shuffle that ends the result, if any.
    std::optional<RoundInfo> round;
    // The card-specific parts start here. Those held as optionals are tested for presence; those
    // held as plain lists, such as theWands and chariots, say "not this card" by being empty.
    std::optional<Arts> arts;
    std::optional<TheChalice> theChaliceResp;
    std::vector<TheWand> theWands;
    std::optional<TheFool> theFool;
    std::optional<TheWheelOfFortune> theWheelOfFortune;
    // The type needs its `orb::` because the member has the same name: unqualified, Judgement
    // would change its meaning inside the struct, which C++ does not allow.
    std::optional<orb::Judgement> Judgement;
    std::vector<Cell> towerResp;
    std::vector<Chariot> chariots;
    // For example, "2_5" is a run that starts in column 2 and ends in column 5, counted like
    // Cell::x from the left.
    std::vector<std::string> theQueen;  // "<start column>_<end column>" for each run.
    std::vector<std::vector<Cell>> useTheHighPriestess;
    std::optional<ThinkTimeInfo> thinkTimeInfo;
    std::vector<Cell> triggerPoint;
    std::vector<FieldCellInfo> fieldCellInfoList;
    std::optional<HighLightInfo> highLightInfo;
    std::optional<EternalInfo> eternalInfo;
    std::optional<TheBlade> theBlade;
    std::vector<Cell> battleBoard;
    ORB_FIELDS(messageIndex, errCode, propId, success, changeCells, sourceCellAndChangeCellAfterUseProps, battleSteps,
               board, round, arts, theChaliceResp, theWands, theFool, theWheelOfFortune, Judgement, towerResp, chariots,
               theQueen, useTheHighPriestess, thinkTimeInfo, triggerPoint, fieldCellInfoList, highLightInfo,
               eternalInfo, theBlade, battleBoard)
};

struct TimeReq {
    bool roundStart = false;
    ORB_FIELDS(roundStart)
};

struct TimeResp {
    int remainingTime = 0;  // Milliseconds.
    ORB_FIELDS(remainingTime)
};

struct BattleMessageReq {
    std::string roomId;
    // A position on the scale of BattleMessage::index, from which the match's log is asked for.
    int startIndex = 0;
    ORB_FIELDS(roomId, startIndex)
};

struct BattleMessageResp {
    // An absent list and an empty one are different values, so test for presence before looping.
    std::optional<std::vector<BattleMessage>> messages;
    ORB_FIELDS(messages)
};

// Carries no room id; the mode and tour type are the same pair that MatchReq sent.
struct QuitMatchReq {
    BattleType roomType{};
    int tourType = 0;
    ORB_FIELDS(roomType, tourType)
};

struct QuitMatchResp {
    bool success = false;
    ORB_FIELDS(success)
};

struct BattleEndAdReq {
    // Not optional, unlike ADInfo::adId, so this request cannot say that no advert was watched.
    std::string adId;
    int adType = 0;
    ORB_FIELDS(adId, adType)
};

struct BattleEndAdResp {
    int status = 0;
    ORB_FIELDS(status)
};

// Has no fields: its arrival is the whole signal.
struct NoviceGuidanceReq {
    ORB_FIELDS()
};

}  // namespace orb
