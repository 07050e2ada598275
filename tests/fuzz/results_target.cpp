// The target "results": a match is found, and its results are pushed one after the other and played on the board.
//
//     {"found": MatchResultInfo, "results": [BattleResp, or UsePropResp if it has a "propId", ...]}
//
// The channels and the results' indices are filled in here, and a full board is dealt if "found" has none. If a result
// has two cells as "dragged", the player drags from the one to the other before it comes.
#include "battle/board/game_util.hpp"
#include "battle/match/game_mgr.hpp"
#include "battle/screen/game_core_view.hpp"
#include "battle/screen/result_view.hpp"
#include "cards/data/card_id.hpp"
#include "devserver/core/hub.hpp"
#include "devserver/core/tables.hpp"
#include "devserver/match/match_service.hpp"
#include "drive/board_driver.hpp"
#include "fuzz/json.hpp"
#include "fuzz/rig.hpp"
#include "fuzz/target.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/addresses.hpp"

namespace orb::fuzz {
namespace {

constexpr std::size_t mostResults = 4;
// A new scene costs as much as a match, and what one match leaves to the next is worth finding.
constexpr int matchesPerScene = 25;
constexpr int fieldRules = 12;

GameMgr& match() {
    return *GameMgr::Instance();
}

GameCoreView& view() {
    return *GameCoreView::Instance();
}

// A result may take as long as it has things to show, but no number in it may buy more time.
double secondsAllowed(const std::string& result) {
    return 30 + 2 * static_cast<double>(std::ranges::count_if(result, [](char c) { return c == '{' || c == '['; }));
}

class Results : public Target {
public:
    void run(std::string_view input) override {
        const Json script = parse(input);
        auto found = readRecord<MatchResultInfo>(fold(member(script, "found")));
        if (!found) return;
        if (matches_++ % matchesPerScene == 0) rig.reset();
        rig.answer = [this](const std::string& address) {
            if (address == TcpUrlConst::RoundTime) rig.push("clock", writeRecord(TimeResp{30'000}));
            return Response{"success", "{}"};
        };
        begin(std::move(*found));
        const auto& results = items(script, "results");
        for (std::size_t i = 0; i < std::min(results.size(), mostResults); ++i) {
            if (!results[i].is_object() || !play(results[i], static_cast<int>(i))) break;
        }
        if (view().activeSelf()) match().showResultView();
        ResultView::Instance()->hideView();
        rig.frame();
    }

    // Each result of a match with each skill, on the board that it was made for.
    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds;
        const auto skills = rig.session().server().hub().tables().Card;
        for (unsigned i = 0; i < skills.size(); ++i) {
            const bool isPerk = skills[i].ID > 1000;
            const auto [start, results] = recordMatch({.seed = i,
                                                       .fieldRule = i % fieldRules,
                                                       .playerFirst = true,
                                                       .rounds = 1,
                                                       .robotWait = 0,
                                                       .liveRobot = i % 4 != 0},
                                                      isPerk ? 1 : skills[i].ID, skills[i].ID);
            Json found = start;
            for (std::size_t n = 0; n < results.size(); ++n) {
                if (n < 2 || n + 1 == results.size()) {
                    Json result = results[n];
                    if (n == 1) result["dragged"] = result["changeCells"];
                    seeds.push_back(dump({{"found", found}, {"results", Json::array({result})}}));
                }
                found["board"] = results[n]["battleBoard"];
                found["fieldCellInfoList"] = results[n]["fieldCellInfoList"];
            }
        }
        return seeds;
    }

private:
    void begin(MatchResultInfo found) {
        found.battleUrl = "moves";
        found.usePropUrl = "skills";
        found.roundTimeUrl = "clock";
        if (found.board.empty()) {
            for (int i = 0; i < 49; ++i) found.board.push_back({i / 7, i % 7, static_cast<BallColor>(i % 5)});
        }
        match().EnterMatchGame(1, BattleType::Normal);
        rig.push(TcpUrlConst::PublishMatch + playerData().PlayerID, writeRecord(found));
        if (!rig.waitFor([] { return !match().busy(); }, 30)) throw Finding("the match never began");
    }

    void preview(const Json& dragged) {
        const auto cells = readRecord<std::vector<CellCoordinate>>(dump(dragged));
        if (!cells || cells->size() != 2 || !match().selfRound()) return;
        rig.waitFor(drive::playerMayMove, 5);
        rig.driver.drag(GameUtil::countBallPos(cells->front()), GameUtil::countBallPos(cells->back()));
    }

    // False if no other result can follow.
    bool play(Json result, int index) {
        preview(member(result, "dragged"));
        result["messageIndex"] = index;
        const std::string text = fold(result);
        rig.push(result.contains("propId") ? "skills" : "moves", text);
        // It may be unreadable, or a robot's that is not due yet.
        if (!rig.waitFor([&] { return view().msgIndex == index; }, result.contains("thinkTimeInfo") ? 8 : 0))
            return false;
        rig.wait(0.5);
        rig.paint();
        if (!rig.waitFor([] { return !match().playing(); }, secondsAllowed(text)))
            throw Finding("a result never ended");

        const auto movesOn = [] {
            const bool opponentsTurn = !match().busy() && !match().selfRound();
            return !view().activeSelf() || opponentsTurn || drive::playerMayMove();
        };
        if (!rig.waitFor(movesOn, 60)) throw Finding("the turn was not handed back");
        rig.wait(ResultView::Instance()->activeSelf() ? 3 : 0);
        rig.paint();
        return view().activeSelf();
    }

    // The player uses the skill and then makes the best moves. The client takes no part.
    std::pair<Json, std::vector<Json>> recordMatch(const dev::MatchOptions& options, int card, int skill) {
        dev::DevServer& server = rig.session().server();
        dev::Hub& hub = server.hub();
        dev::Player& player = server.lastPlayer();
        Json found;
        std::vector<Json> results;
        rig.letServerSpeak([](auto&, auto&) {},
                           [&](const std::string& channel, const std::string& json) {
                               Json push = unfold(json);
                               if (push.contains("opponentInfo")) found = push;
                               const bool ofThisMatch = found["battleUrl"] == channel || found["usePropUrl"] == channel;
                               if (ofThisMatch && push["messageIndex"] == results.size()) results.push_back(push);
                           });
        hub.isRegistered = nullptr;
        const auto ask = [&](const char* address, const auto& request) {
            hub.request(player, address, writeRecord(request));
            for (int i = 0; i < 5; ++i) hub.poll(hub.now() + 1000);
        };
        const auto cellsAt = [](const std::vector<CellCoordinate>& spots) {
            std::vector<Cell> cells;
            for (const CellCoordinate spot : spots) cells.push_back({spot.x, spot.y});
            return cells;
        };

        const int perk = skill == card ? CardId::Shuffle : skill;
        const int otherPerk = perk == CardId::Hummer ? CardId::Shuffle : CardId::Hummer;
        for (const CardConfig& row : hub.tables().Card) player.detail.packageItemMap[row.itemId] = 9;
        server.matches().options() = options;
        ask(TcpUrlConst::Match, MatchReq{BattleType::Normal, card, perk, otherPerk});
        ask(TcpUrlConst::TcpReady, TimeReq{});
        dev::Room& room = *server.matches().roomOf(player);
        room.fillEnergy();
        ask(TcpUrlConst::RoundTime, TimeReq{true});
        if (const auto spots = rules::bestTargets(room.game(), skill)) {
            ask(TcpUrlConst::UseProp, UsePropReq{skill, cellsAt(*spots)});
        }
        while (server.matches().isBusy(player)) {
            ask(TcpUrlConst::RoundTime, TimeReq{true});
            if (!server.matches().isBusy(player)) break;
            ask(TcpUrlConst::Battle, BattleReq{cellsAt(rules::bestMove(room.game())), found["battleUrl"]});
        }
        hub.onPublish = nullptr;
        return {found, results};
    }

    Rig rig;
    int matches_ = 0;
};

}  // namespace

std::unique_ptr<Target> resultsTarget() {
    return std::make_unique<Results>();
}

}  // namespace orb::fuzz
