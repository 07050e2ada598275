// One running match: its game, its clock, its log and its channels. It always comes to an end, whatever the clients
// do or fail to do.
#pragma once

#include "devserver/match/match_log.hpp"
#include "devserver/match/seat.hpp"
#include "devserver/match/turn_clock.hpp"
#include "devserver/rules/robot.hpp"

namespace orb::dev {

// By seat; seat 0 moves first.
struct MatchProgress {
    std::array<int, 2> scores{};
    int round = 1;
    bool red = true;  // seat 0 is on turn
    std::optional<int> winner;
};

class Room {
public:
    using OnProgress = std::function<void(const MatchProgress&)>;

    // In a tournament the players are called first, and one who does not answer loses unplayed.
    Room(Hub& hub, std::array<Seat, 2> seats, std::vector<RuleItem> rules, const MatchOptions& options,
         bool callPlayers, OnProgress onProgress);

    void poll();

    // What the player in a seat asks for. An action out of turn gets no result: the client would play one as its
    // opponent's.
    void ready(int seat);
    void move(int seat, const rules::Spots& spots);
    void useSkill(int seat, int skill, const rules::Spots& targets);
    void askClock(int seat, bool turnStart);
    BattleMessageResp resend(int seat, int firstIndex);
    void concede(int loser);
    void fillEnergy() { game_.fillEnergy(); }

    const std::string& id() const { return id_; }
    std::optional<int> seatOf(const Player& player) const;
    // Ahead of the client's screen by whatever it has yet to show, a robot's whole turn included.
    const rules::Game& game() const { return game_; }
    const MatchLog& log() const { return log_; }
    bool clockRuns() const { return clock_.running(); }
    bool isOver() const { return stage_ == Stage::over; }
    bool clockRunning() const { return clock_.running(); }
    // Over for so long that nobody will ask about it.
    bool isStale() const;

    std::string battleUrl(int seat) const { return channel("battle", seat); }
    std::string skillUrl(int seat) const { return channel("useProp", seat); }
    std::string timeUrl(int seat) const { return channel("roundTime", seat); }

private:
    enum class Stage { calling, joining, playing, over };

    struct Guest {
        bool ready = false;
        bool joined = false;
    };

    std::string channel(const char* kind, int seat) const;
    bool isRobot(int seat) const { return !seats_[seat].player; }
    bool sendsAhead(int seat) const { return seats_[seat].shown.isSyncTime && !isRobot(1 - seat); }
    bool mayAct(int seat) const;

    void enter(Stage stage);
    void callPlayers();
    void invitePlayers();
    void watchClock();
    void startClock();
    void playRobot();
    template <class Result>
    void announce(int seat, Result result);
    void publish(const BattleMessage& message);
    void settle(BattleEnd& end);
    void report(std::optional<int> winner);

    Hub& hub_;
    std::string id_;
    std::array<Seat, 2> seats_;
    OnProgress onProgress_;
    rules::Dice dice_;
    rules::Game game_;
    rules::Robot robot_;
    MatchResultInfo invitation_;

    Stage stage_ = Stage::calling;
    Millis stageStart_ = 0, nextReminder_ = 0;
    std::array<Guest, 2> guests_;
    MatchLog log_;
    TurnClock clock_;
    Millis shownBy_ = 0;  // when every client should have shown all that was sent
    Millis robotActsAt_ = 0, deafUntil_ = 0;
    bool actedThisTurn_ = false, nudged_ = false;
};

}  // namespace orb::dev
