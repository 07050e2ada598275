// The client's side of a match: the search, the match's channels, and the rule that every result is played exactly
// once, in order and one at a time. The server decides everything; nothing here judges a move.
//
// The order of a match's results. `phase` is what the board does:
//
//   phase    moves on                                                                   to
//   None     the match-found push                                                       Opening
//   Opening  the field rule's intro ends and asks for the first clock (`sendTimeReq`)     Waiting
//   Waiting  a result with the next index is admitted (`admit`): live, the backlog's     Playing
//            first, the robot's once the clock has run its think time (`RobotQueue`),
//            or the robot's at once, when a later result joins the backlog (`route`)
//   Playing  its playback ends (`realBattleEnd`; `checkSendTime` after a refusal)         Waiting, or Over
//   Over     the end sweep shows the result screen and leaves the match (`leaveMatch`)   None
//   any      a match-found push for another room, such as a tournament's next match,    Opening
//            after leaving the match (`leaveMatch`). The running match's own push again
//            changes nothing.
//
// A result with any other index is dropped, and the backlog is fetched from the next index (`fetching`). So it is after
// a reconnection, a clock push that cannot be the opponent's (`lastClock`), and a gap in the robot's queue: on its turn
// (`RobotQueue`), or when a result of the robot's comes on the player's turn ahead of the one it answers, while nothing
// is busy (`missed`). A result of the robot's with a think time goes to its queue. Any other that comes while the board
// is `busy()` (not Waiting, or a backlog to work off), or ahead of one that the robot holds, joins the backlog; in the
// second case, if its turn has come (nothing is busy, or it is the backlog's first), the robot's result is handed over
// at once, since the match has moved past its think time. The turn input and the robot queue act only while nothing is
// busy. Each frame of Waiting, a fetch on its way holds the backlog and an owed clock, until its list comes or a result
// joins the backlog; else the backlog's first result is handed over; else an owed clock is asked for.
//
// The player's client asks for the clock of his turn. The clock is
//   owed (`clockOwed`)  to be asked for once no result waits: a result kept the turn, or a reconnection may have lost
//                       the request. A clock push of his turn, while nothing is busy, settles it.
//   asked for           while the request waits (`clockRequest`): out the banner of a turn that began and a pause, or
//                       only the pause for an owed clock. A clock push leaves it be; the request still goes out. On the
//                       opponent's turn it only waits out the banner, and then against a robot starts its clock.
// An admitted result drops both, since the server has moved past them; on the robot's turn it starts the robot's clock
// in the request's place, so that the robot's think times count from its own turn. `clockStarted` says whether the
// server has started the turn's clock (a clock push or a result of the turn), so that an owed request does not start
// it again.
#pragma once

#include <set>

#include "battle/board/ball_look.hpp"
#include "framework/core/singleton_behaviour.hpp"
#include "online/requests/battle_records.hpp"

namespace orb {

class GameMgr : public SingletonBehaviour<GameMgr> {
public:
    static inline FieldType fieldID = FieldType::ordinary;

    bool isMatching() const { return isMatching_; }
    bool isRobot() const { return match_.enemyInfo.isSyncTime; }
    bool selfOffensive() const { return match_.selfOffensive; }
    // While a result is played, whether it is the local player's.
    bool selfRound() const { return match_.curRed == match_.selfOffensive; }
    bool matchViewOpen() const;
    bool playing() const { return match_.phase == Phase::Playing; }
    // A result is being played or waits for its turn, or the match has not begun or is over.
    bool busy() const;
    BallColor drawnColor(BallColor color) const { return orb::drawnColor(color, selfOffensive()); }

    // The search

    void EnterMatchGame(int card, BattleType type);
    void EnterMatchTourGame(int card, int tourType);
    void MatchFail();
    void QuitMatchGame();
    void QuitTour() { isMatching_ = false; }
    void RegisterReadyStatus();
    void UnRegisterReadyStatus();

    // The player's requests. Their results come back on the match's channels.

    void sendExchangeBall(const Cell& cell1, const Cell& cell2);
    void sendUseProp(int id, std::optional<std::vector<Cell>> cells = {});
    // Starts the clock request, after the round tip if `isChange`.
    void sendTimeReq(bool isChange);
    void sendRoomBattle(int index);
    void addCardEnergy();

    // Results

    void BattleRespCall(const BattleResp& resp, bool isContinueBattle);
    void UsePropRespCall(const UsePropResp& resp, bool isContinueBattle);
    // Hands the result to the screen if it is the next one, and asks for the missing ones if it is not.
    void play(const BattleResp& resp);
    void play(const UsePropResp& resp);

    // Called by the overlay, the screen and the field rules when their part is done.

    void initField();
    void battleResult();
    void realBattleEnd();
    void checkSendTime();
    void showResultView();

protected:
    void update() override { updateRoomBattleMsgs(); }

private:
    enum class Phase { None, Opening, Waiting, Playing, Over };

    // What the result being played leaves to apply when its playback ends.
    struct Outcome {
        std::optional<BattleEnd> endData;
        std::optional<RoundInfo> roundInfo;
        std::vector<FieldCellInfo> fields;
        std::optional<HighLightInfo> highInfo;
        std::vector<Cell> boards;
    };

    // Replaced whole when a match is found, so that nothing is left of the one before.
    struct Match {
        Phase phase = Phase::None;
        std::string roomId, battleUrl, skillUrl, timeUrl;
        BattlePlayer selfInfo, enemyInfo;
        bool selfOffensive = true;
        bool curRed = true;
        Outcome outcome;
        std::vector<BattleMessage> msgs;  // the backlog, in order of index
        bool fetching = false;            // the backlog waits for the server's list
        bool clockOwed = false;
        RoutineId clockRequest = RoutineId::None;  // the clock being asked for
        bool clockStarted = false;
        std::optional<int> lastClock;  // what the server has pushed since the last result
    };

    void sendMatchReq(const MatchReq& request);
    void RegisterMatchUrl();
    void onMatchFound(const MatchResultInfo& info);
    void RegisterBattleUrl(const std::string& url);
    void RegisterSkillUrl(const std::string& url);
    void RegisterTimeUrl(const std::string& url);
    template <class Push>
    void subscribe(const std::string& channel, std::function<void(Push)> handler);
    void unsubscribe(const std::string& channel);
    void leaveMatch();

    template <class Result>
    void route(const Result& resp, int messageType, bool isContinueBattle);
    bool admit(int index);
    void setRobotData(Outcome outcome) { match_.outcome = std::move(outcome); }
    void addToBacklog(BattleMessage message);
    void updateRoomBattleMsgs();
    void handOver(const BattleMessage& message);
    void fetchBacklog(int index, int repeatsLeft);
    void onBacklog(const BattleMessageResp& reply);
    void ReconnectionHandler();
    void startClockRequest(bool isChange, bool showsTip);
    void dropClockRequest();
    void askForOwedClock();
    void checkClockForGap(int remainingTime);
    Routine requestClock(bool isChange, bool showsTip);

    bool isMatching_ = false;
    BattleType battleType = BattleType::Normal;
    std::set<std::string> channels_;
    Match match_;
    unsigned fetchSerial_ = 0;  // only the latest backlog request counts
};

}  // namespace orb
