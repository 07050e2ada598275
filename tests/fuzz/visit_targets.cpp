// The targets "frames", "replies" and "lobby". All three play a visit to the lobby, and differ in what their seeds
// hold:
//
//     {"login":   {"detail": DetailInfo, "configList": [tables that replace the packaged ones], "rules": [...], ...},
//      "replies": {"tcp.buycard": [Response, ...], ...},
//      "steps":   [{"tap": "card_star/PlayBtn"}, {"frame": BridgeMsg}, {"wait": 2}, ...]}
//
// With a "login", every screen is opened before the steps. An input that is no JSON object is one frame.
#include <random>

#include "battle/match/game_mgr.hpp"
#include "devserver/core/hub.hpp"
#include "devserver/core/tables.hpp"
#include "devserver/match/match_service.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/scene/scenes.hpp"
#include "framework/tables/table_manager.hpp"
#include "framework/views/ui_manager.hpp"
#include "fuzz/json.hpp"
#include "fuzz/rig.hpp"
#include "fuzz/target.hpp"
#include "lobby/cardselect/card_type.hpp"
#include "lobby/frame/main_page_controller.hpp"
#include "online/eventbus/vertx_behaviour.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/login_records.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb::fuzz {
namespace {

// Steps beyond this are left out, so that a long input cannot take up the whole run.
constexpr std::size_t mostSteps = 100;
constexpr std::size_t tapsByChance = 7;
// Cuts off a longer wait in an input. While recording, a wait step that has reached it is followed
// by a new one.
constexpr double longestWait = 6;
// In place of a frame's address: that of a request sent for the purpose. A record in its body is enciphered.
constexpr char awaitedReply[] = "$reply";

// In an entrance: the player wins the match that is coming.
constexpr char victory[] = "$victory";

// The first taps of each recorded visit; chance chooses the rest. A name that begins with "=" is typed.
const std::vector<std::vector<std::string>> entrances = {
    {"shop", "BuyBtn"},
    {"active"},
    {"tour"},
    {"task", "BtnGet"},
    {"btnHead"},
    {"SeasonBtn"},
    {"ADBtn", "GetBtn"},
    {"MonthBtn"},
    {"FirstBtn"},
    {"OutSettingBtn", "DrawBtn"},
    {"OutSettingBtn", "BindBtn", "AccountField", "=player1", "PwdField", "=secret1", "Pwd2Field", "=secret1",
     "SureBtn"},
    {"BtnNormalGame", "card_devil/AddBtn", "BuyBtn", "perk1Btn", "perk_bomb/btn", "perk1Btn", "btnPerk"},
    {"DailyObj/DailyBtn", "PlayBtn"},
    {"BtnNormalGame", "PlayBtn", victory, "btnDouble", "AdvertClose", "btnSure"},
    {"tour", "PlayBtn", "PlayBtn", victory, "btnSure", victory, "btnSure"}};

// The node must have a parent. The result has the form that entrances and recorded taps use, such
// as "card_devil/AddBtn".
std::string labelOf(const Node& node) {
    return node.parent()->name() + "/" + node.name();
}

// A hidden node hides all that is below it. A button whose centre is off the screen is left out,
// but its children are still searched.
void collectButtons(const Node& node, std::vector<const Node*>& found) {
    if (!drive::Driver::isShown(node)) return;
    if (node.get<PressHandler>() && screenRect.contains(node.worldRect().centre())) found.push_back(&node);
    for (const auto& child : node.children()) collectButtons(*child, found);
}

// What a touch at the button's centre hits must lie within the button, so one that is covered
// there by a dialog does not count.
bool inReach(const Node& button) {
    const Node* hit = engine().input().hit(button.worldRect().centre());
    return hit && hit->isWithin(button);
}

// Plays visits and records them. The subclasses add only seeds(), which reshapes what
// recordVisits() returns; run() is the same for all. Recording uses the same tap() and take() as
// playing, so that a recorded step does on replay what it did at first.
class Visit : public Target {
public:
    void run(std::string_view input) override {
        const Json visit = parse(input);
        const Json& login = member(visit, "login");
        // adopt() runs inside the reset, after the old data is back and before the scene is built,
        // so the scene starts with the input's data.
        rig.reset([&] { adopt(login); });
        // Set after the reset, which clears it. The replies are copied, because the function stays
        // in the rig when this input is gone.
        rig.answer = [replies = member(visit, "replies"),
                      given = std::map<std::string, std::size_t>()](const std::string& address) mutable {
            const auto& list = items(replies, address);
            if (list.empty()) return dev::Refusal{500, "no answer"}.response();
            // Replies to an address are used in turn and then over again: of two, the third
            // request gets number 2 % 2 = 0. One that cannot be read becomes an empty Response.
            return readRecord<Response>(fold(list[given[address]++ % list.size()])).value_or(Response{});
        };
        if (!visit.is_object()) rig.receive(input);
        if (login.is_object()) openEveryScreen();
        const auto& steps = items(visit, "steps");
        // Stops when a step has sent the client back to its start, as the lobby that the steps are
        // meant for is gone.
        for (std::size_t i = 0; i < std::min(steps.size(), mostSteps) && rig.inMainScene(); ++i) take(steps[i]);
        // Gives what the last step set going time to fail while it still counts against this
        // input.
        rig.wait(1.1);
        rig.paint();
    }

protected:
    // What the stand-in says in the course of visits by every entrance.
    std::vector<Json> recordVisits(int perEntrance) {
        std::vector<Json> visits;
        // Keeps its default seed, so each call draws the same names. It is shared by all the
        // visits, so a second round through the entrances goes on with other taps.
        std::mt19937 dice;
        for (int i = 0; i < perEntrance * std::ssize(entrances); ++i) {
            visits.push_back(recordVisit(entrances[i % entrances.size()], dice));
        }
        rig.reset();
        return visits;
    }

    static Json frameOf(const std::string& address, Json body) {
        // The body's content lies under "msg". In a push there is a second "msg" inside it, which
        // is why loseResults() looks under /frame/body/msg/msg.
        return {{"frame", {{"type", "message"}, {"address", address}, {"body", {{"msg", std::move(body)}}}}}};
    }
    static Json pushOf(const std::string& channel, const std::string& json) {
        // Unfolded into JSON, so that single fields of the record can be changed; deliver() folds
        // it into text again.
        return frameOf(channel, {{"msg", unfold(json)}, {"time", 0}});
    }

    Rig rig;

private:
    static void adopt(const Json& login) {
        const auto reply = readRecord<LoginResp>(fold(login));
        // A login that cannot be read changes nothing, and the visit goes on with the player as he
        // was.
        if (!reply) return;
        PlayerData& player = playerData();
        // An unreadable "detail" keeps the player's own, while the rest of the login still
        // applies.
        player.detalInfo = readRecord<DetailInfo>(fold(member(login, "detail"))).value_or(player.detalInfo);
        player.RuleItems = reply->rules;
        player.isLotteryOpen = reply->isLotteryOpen;
        player.unlockDailyModeCup = reply->unlockDailyModeCup;
        player.seasonReward = reply->seasonRewards;
        for (const ConfigDataItem& table : reply->configList) TableManager::RefreshTbl(table);
    }

    void openEveryScreen() {
        // The battle page comes last, so the steps start from there.
        for (const int page : {0, 1, 3, 4, MainPageController::battlePage}) {
            MainPageController::Instance()->PageTo(page, false);
            rig.wait(0.3);
        }
        for (const std::string name :
             {"ui_month", "ui_first", "ui_adView", "ui_card", "ui_score", "ui_luckydraw", "ui_roulette", "ui_config"}) {
            UIManager::Instance()->ShowUI(name, name == "ui_card" ? Args{CardType{.DefaultID = 1}} : Args{});
            rig.wait(0.2);
            // Closed before the next one opens, so that no screen covers another.
            UIManager::Instance()->CloseUI(name);
        }
        rig.frame();
    }

    // A step with several keys does them in this order: tap, frame, wait. One with none of them
    // does nothing, and a negative wait plays no frame.
    void take(const Json& step) {
        if (const Json& name = member(step, "tap"); !name.is_null()) tap(fold(name));
        if (const Json& frame = member(step, "frame"); !frame.is_null()) deliver(frame);
        if (const Json& wait = member(step, "wait"); wait.is_number())
            rig.wait(std::min(wait.get<double>(), longestWait));
    }

    // A name that no button in reach has picks one by lot. Returns the name of the one tapped.
    std::string tap(const std::string& name) {
        if (name.starts_with('=')) {
            // Without a focused field the text is dropped, so a tap on the field has to come
            // first.
            if (engine().input().focused()) rig.driver.type(name.substr(1));
            return name;
        }
        std::vector<const Node*> buttons;
        collectButtons(engine().scenes().stage(), buttons);
        // The name seeds the shuffle, so the same name on the same screen picks the same button
        // when an input is replayed.
        std::ranges::shuffle(buttons, std::mt19937(std::hash<std::string>()(name)));
        // Buttons of that name move to the front, whether it is given with the parent's or
        // without. The others stay behind them in shuffled order, so the search below falls back
        // on them if no match is in reach.
        std::ranges::stable_partition(buttons, [&](const Node* b) { return b->name() == name || labelOf(*b) == name; });
        const auto button = std::ranges::find_if(buttons, [](const Node* b) { return inReach(*b); });
        std::string tapped = name;
        if (button != buttons.end()) {
            // Read before the tap, which may destroy the button. Recorded in place of a name drawn
            // by chance, it lets a replay find the same button by name.
            tapped = labelOf(**button);
            Log::info("Tapping {}", tapped);
            rig.driver.tapAt((*button)->worldRect().centre());
        }
        rig.wait(0.5);
        return tapped;
    }

    void deliver(Json frame) {
        if (member(frame, "address") == awaitedReply) {
            TcpManager& tcp = *TcpManager::Instance();
            // Makes sure that the client is waiting for at least one reply, whose address the
            // frame then takes. Without it there might be none to take.
            tcp.Send<QuitMatchReq, BattleMessageResp>(tcp, TcpUrlConst::BattleMessage, {}, {}, [](const auto&) {});
            frame["address"] = tcp.eventBus().anAwaitedReply();
            const Json& body = member(member(frame, "body"), "msg");
            // A body that is already text goes as it is, such as the one that Frames enciphers
            // itself.
            if (body.is_structured()) frame["body"]["msg"] = rig.encipher(fold(body));
        }
        rig.receive(fold(std::move(frame)));
        // Lets the client act on the frame, and throws here if that fails.
        rig.frame();
    }

    // Plays an entrance and some taps by chance with the real server, and writes down taps, waits
    // and pushes in their order and the replies by address. The result is an input for run().
    Json recordVisit(const std::vector<std::string>& entrance, std::mt19937& dice) {
        rig.reset();
        // Comes after the reset, which may have replaced the server. One round and a robot that
        // does not wait keep the matches short.
        rig.session().server().matches().options() = {.rounds = 1, .robotWait = 0};
        Json visit;
        std::vector<Json> pushes;
        rig.letServerSpeak(
            [&](auto& address, auto& reply) { visit["replies"][address].push_back(unfold(writeRecord(reply))); },
            [&](auto& channel, auto& json) { pushes.push_back(pushOf(channel, json)); });
        Json& steps = visit["steps"];
        // Adds to the last step if that is a wait, so three waits of 1 become one of 3. It needs
        // an earlier step to look at, so an entrance must not begin with victory.
        const auto wait = [&](double seconds) {
            rig.wait(seconds);
            if (!steps.back().contains("wait") || steps.back()["wait"] >= longestWait) steps.push_back({{"wait", 0}});
            steps.back()["wait"] = steps.back()["wait"].get<double>() + seconds;
        };
        const auto deliverPushes = [&] {
            // Pushes are held back until now and played as steps, so that they reach the client at
            // the same point on replay. Delivery may bring new ones; the exchange leaves those for
            // the next call and the loop undisturbed.
            for (const Json& push : std::exchange(pushes, {})) {
                steps.push_back(push);
                take(push);
            }
        };
        for (std::size_t i = 0; i < entrance.size() + tapsByChance && rig.inMainScene(); ++i) {
            // Past the entrance the name is a random number, which in practice no button has, so
            // tap() picks one by lot.
            const std::string name = i < entrance.size() ? entrance[i] : std::to_string(dice());
            if (name != victory) steps.push_back({{"tap", tap(name)}});
            // Tries for at most 200 seconds of the game's time. The win is asked for each second
            // that the game is not busy, until the result shows. The marker leaves no tap in the
            // record, only the waits and pushes.
            for (int left = 200; name == victory && left > 0 && !rig.driver.visible("ResultView"); --left) {
                if (!GameMgr::Instance()->busy()) TcpManager::Instance()->Send(GMUrlConst::WinBattle);
                wait(1);
                deliverPushes();
            }
            // A spin of the wheel, a search and an advert all take longer than a tap.
            if (name == victory || i % 3 == 2 || rig.driver.visible("AdvertPlaceholder")) wait(3);
            deliverPushes();
        }
        // The functions given to letServerSpeak() refer to this call's locals. The launch replaces
        // the server that holds them before those locals go.
        rig.relaunch();
        return visit;
    }
};

// Seeds centred on what the server pushes: recorded visits with at least one frame, then single
// frames made by hand.
class Frames : public Visit {
    std::vector<std::string> seeds() override {
        // The second is a list and not an object, so run() hands over its text as one raw frame.
        std::vector<std::string> seeds = {R"({"steps":[{"frame":{"type":"pong"}}]})", "[\"\\u00e9\",1e9]"};
        for (const Json& visit : recordVisits(2)) {
            if (dump(visit).find("\"frame\"") != std::string::npos) seeds.push_back(dump(visit));
        }
        // The tap after the frame makes the client go on working with whatever the frame has
        // changed.
        const auto add = [&](Json step) { seeds.push_back(dump({{"steps", {std::move(step), {{"tap", "shop"}}}}})); };
        add({{"frame", {{"type", "err"}, {"address", awaitedReply}, {"failureCode", -1}, {"message", "late"}}}});
        add(frameOf(awaitedReply, rig.encipher("{}")));
        add(pushOf(TcpUrlConst::IsLotteryOpen, writeRecord(AcrivityState{true})));
        for (const ConfigDataItem& table : rig.session().server().hub().tables().sheets()) {
            add(pushOf(TcpUrlConst::RefreshTbl + playerData().PlayerID, writeRecord(table)));
        }
        return seeds;
    }
};

// Seeds centred on the replies: visits without the pushes on the players' own channels, and copies
// in which the results of a match must be fetched.
class Replies : public Visit {
    // Makes every result of the visit come too early, so that it is fetched. False if there is none.
    static bool loseResults(Json& visit) {
        Json messages;
        for (Json& step : visit["steps"]) {
            if (!step.contains("/frame/body/msg/msg/messageIndex"_json_pointer)) continue;
            Json& result = step["/frame/body/msg/msg"_json_pointer];
            const int type = result.contains("propId") ? BattleMessage::skillResult : BattleMessage::moveResult;
            // The whole result is copied into the reply before the next line strips it from the
            // push.
            messages.push_back({{"index", result["messageIndex"]}, {"messageType", type}, {"message", result}});
            // Only an index that is one too high is left: 3 becomes 4, so the client finds a gap
            // and asks for the messages.
            result = {{"messageIndex", result["messageIndex"].get<int>() + 1}};
        }
        const Json reply = {{"status", "success"}, {"msg", {{"messages", messages}}}};
        visit["replies"][TcpUrlConst::BattleMessage].push_back(reply);
        return !messages.empty();
    }

    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds;
        for (Json& visit : recordVisits(2)) {
            if (!visit.contains("replies")) continue;
            std::erase_if(visit["steps"].get_ref<Json::array_t&>(), [](const Json& step) {
                // dump() leaves the quotes around a string, so the prefix begins with one. A step
                // without a frame does not match and stays.
                return dump(member(member(step, "frame"), "address")).starts_with("\"publish.player.");
            });
            // Kept before loseResults(), which changes the visit in place.
            seeds.push_back(dump(visit));
            if (loseResults(visit)) seeds.push_back(dump(visit));
        }
        for (const Response& reply : {Response{"success", R"({"messages":[]})"}, dev::Refusal{500, "no"}.response()}) {
            // Unfolded into an object, so deliver() enciphers it as it would a real reply.
            seeds.push_back(dump({{"steps", Json::array({frameOf(awaitedReply, unfold(writeRecord(reply)))})}}));
        }
        return seeds;
    }
};

// Seeds centred on the login: each visit appears twice, cut down to a few taps, with the player's
// data and a share of the tables that a mutation can change.
class Lobby : public Visit {
    std::vector<std::string> seeds() override {
        const std::vector<Json> visits = recordVisits(1);
        const auto sheets = rig.session().server().hub().tables().sheets();
        const PlayerData& player = playerData();
        std::vector<std::string> seeds;
        for (std::size_t i = 0; i < 2 * visits.size(); ++i) {
            Json visit = visits[i % visits.size()];
            auto& steps = visit["steps"].get_ref<Json::array_t&>();
            std::erase_if(steps, [](const Json& step) { return !step.contains("tap"); });
            // Never lengthens the list: three taps stay three, and twelve become the first five.
            steps.resize(std::min<std::size_t>(steps.size(), 5));
            Json tables;
            // Takes every fourth table to keep a seed small: for i = 1 those are tables 1, 5, 9
            // and so on. Four seeds in a row cover them all.
            for (std::size_t n = i % 4; n < sheets.size(); n += 4) tables.push_back(unfold(writeRecord(sheets[n])));
            visit["login"] = {{"detail", unfold(writeRecord(player.detalInfo))},
                              {"configList", tables},
                              {"rules", unfold(writeRecord(player.RuleItems))},
                              {"seasonRewards", unfold(writeRecord(std::vector<DisplayItem>(i % 10 == 0)))},
                              {"isLotteryOpen", true},
                              {"unlockDailyModeCup", player.unlockDailyModeCup}};
            seeds.push_back(dump(visit));
        }
        return seeds;
    }
};

}  // namespace

// The rig is a member of the target, so making one launches and logs in a client.
std::unique_ptr<Target> framesTarget() {
    return std::make_unique<Frames>();
}

std::unique_ptr<Target> repliesTarget() {
    return std::make_unique<Replies>();
}

std::unique_ptr<Target> lobbyTarget() {
    return std::make_unique<Lobby>();
}

}  // namespace orb::fuzz
