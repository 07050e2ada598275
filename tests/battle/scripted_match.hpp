// A fixture in which the test plays the server's part of a match: it makes up the results, chooses how they travel,
// and reads what the client asks for. The clock requests are answered for it.
#pragma once

#include <gmock/gmock.h>

#include "engine/audio/audio.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/views/tips_view.hpp"
#include "online/requests/addresses.hpp"
#include "support/battle_test.hpp"

namespace orb {

using testing::ElementsAre;
using testing::IsEmpty;

class ScriptedMatch : public BattleTest {
protected:
    ScriptedMatch() {
        checksBoards = false;
        for (int x = 0; x < 7; ++x) {
            for (int y = 0; y < 7; ++y) found.board.push_back({x, y, static_cast<BallColor>((x + 2 * y) % 6)});
        }
    }

    Cell& dealt(int x, int y) { return found.board.at(7 * x + y); }
    static Cell onShow(int x, int y) { return view().board().GetBall(x, y)->data(); }
    static std::string tip() { return std::string(TipsView::Instance()->shown()); }

    void takeOverServer() {
        if (!session) enterLobby();
        dev::Hub& hub = server().hub();
        hub.on<MatchReq>(TcpUrlConst::Match, [this](dev::Player&, const MatchReq& asked) {
            searches.push_back(asked);
            return MatchResp{.errorCode = searchError};
        });
        hub.on<BattleReq>(TcpUrlConst::Battle, [this](dev::Player&, const BattleReq& r) { moves.push_back(r); });
        hub.on<UsePropReq>(TcpUrlConst::UseProp, [this](dev::Player&, const UsePropReq& r) { skills.push_back(r); });
        hub.on<TimeReq>(TcpUrlConst::RoundTime, [this](dev::Player&, const TimeReq& asked) {
            clocks.push_back(asked.roundStart);
            if (answersClock) server().hub().push(found.roundTimeUrl, TimeResp{30'000});
        });
        hub.on<BattleMessageReq>(TcpUrlConst::BattleMessage, [this](dev::Player&, const BattleMessageReq& asked) {
            fetches.push_back(asked.startIndex);
            if (refusesFetch) throw dev::Refusal{500, "busy"};
            const auto from = std::clamp<std::ptrdiff_t>(asked.startIndex - fetchOverlap, 0, std::ssize(results));
            return BattleMessageResp{std::vector(results.begin() + from, results.end())};
        });
        engine().audio().onPlay = [this](const AudioSource& source) { sounds.push_back(source.clip->name); };
    }

    // Returns once the first turn's clock runs.
    void start() {
        takeOverServer();
        watchBoard();
        results.clear();
        match().EnterMatchGame(found.myInfo.cardInfo.cardNum, BattleType::Normal);
        drive.wait(0.1);
        server().hub().push(TcpUrlConst::PublishMatch + player().id, found);
        drive.until("GameCoreView");
        drive.wait(4.2);
        clocks.clear();
        sounds.clear();
    }

    // A result that changes no ball, after which it is the first mover's turn or not.
    BattleResp idleMove(bool red = true) const {
        return {
            .success = true, .round = RoundInfo{.red = red, .leftNum = 1, .roundNum = 1}, .battleBoard = found.board};
    }
    // The same with one cascade step, which makes it last a second or so.
    BattleResp slowMove(bool red = true) const {
        BattleResp result = idleMove(red);
        result.battleSteps.resize(4);
        return result;
    }
    BattleResp lastMove(BattleEndPlayerInfo own) {
        BattleResp result = idleMove();
        result.round->isOver = true;
        own.playerId = player().id;
        result.battleEnd = {{.playerId = "rival", .isWin = !own.isWin}, own};
        return result;
    }

    // Enters the result in the match's log under the next index, which it returns; `deliver` pushes it.
    template <class Result>
    int record(Result result) {
        result.messageIndex = static_cast<int>(results.size());
        const int type = std::is_same_v<Result, BattleResp> ? BattleMessage::moveResult : BattleMessage::skillResult;
        results.push_back({result.messageIndex, type, writeRecord(result)});
        return result.messageIndex;
    }
    void deliver(int index) {
        const BattleMessage& entry = results.at(index);
        server().hub().publish(entry.messageType == BattleMessage::moveResult ? found.battleUrl : found.usePropUrl,
                               entry.message);
    }
    // Returns in the frame in which the client has begun to play it.
    template <class Result>
    void send(Result result) {
        const int index = record(std::move(result));
        deliver(index);
        drive.untilTrue("the result", [&] { return view().msgIndex == index; });
    }

    double secondsUntil(const std::function<bool()>& condition) {
        const double start = Time::now();
        drive.untilTrue("the condition", condition);
        return Time::now() - start;
    }
    double secondsOfPlayback() {
        return secondsUntil([] { return !match().playing(); });
    }
    // Every wait is rounded up to whole frames.
    static auto Lasts(double seconds, int waits = 1) {
        return testing::AllOf(testing::Ge(seconds - 1e-3), testing::Le(seconds + (waits + 0.1) / 60));
    }

    MatchResultInfo found{
        .roomId = "room",
        .battleUrl = "moves",
        .usePropUrl = "skills",
        .roundTimeUrl = "clock",
        .red = true,
        .roundNum = 2,
        .totalRound = 3,
        .myInfo = {.nickName = "我", .icon = "ui_tx_1", .segment = 1, .cardInfo = {1, 5, 2, 1002, 1008}},
        .opponentInfo = {.nickName = "对手", .icon = "ui_tx_2", .segment = 1, .cardInfo = {2, 6, 2, 1003, 1004}},
        .roundTime = 31'000};
    std::vector<BattleMessage> results;
    int searchError = 0;
    bool answersClock = true;
    bool refusesFetch = false;
    int fetchOverlap = 0;  // how many results a fetch brings before the one asked for

    std::vector<MatchReq> searches;
    std::vector<BattleReq> moves;
    std::vector<UsePropReq> skills;
    std::vector<bool> clocks;  // each request's `roundStart`
    std::vector<int> fetches;  // each request's `startIndex`
    std::vector<std::string> sounds;
};

}  // namespace orb
