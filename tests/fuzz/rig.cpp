#include "fuzz/rig.hpp"

#include <cstdlib>

#include "devserver/core/hub.hpp"
#include "devserver/core/record_file.hpp"
#include "devserver/core/tables.hpp"
#include "devserver/lobby/progress.hpp"
#include "devserver/net/sessions.hpp"
#include "drive/stand_in_player.hpp"
#include "engine/log.hpp"
#include "engine/scene/scenes.hpp"
#include "framework/core/scene_loader.hpp"
#include "framework/tables/table_manager.hpp"
#include "fuzz/target.hpp"
#include "online/eventbus/vertx_behaviour.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb::fuzz {
namespace {

// Each main scene registers its channels once more, and the server's list of them would grow without end.
constexpr int resetsPerLaunch = 100;

// Rich enough that every screen is open to him and every purchase is granted.
void enrich(dev::Hub& hub, dev::Player& player) {
    dev::addCups(hub, player, 400);
    player.detail.money = 100'000;
    player.detail.adInfo.todayAdCount = player.detail.adInfo.totalAdCount = 5;
    player.detail.activityScore.score = 300;
    // Reads as (id % 2) * 1000: task 3 gets a count of 1000, task 4 a count of 0.
    for (auto& [id, task] : player.detail.taskInfoMap) task.curCount = id % 2 * 1000;
    for (const ItemConfig& item : hub.tables().Item) player.detail.packageItemMap[item.itemId] = 3;
    player.detail.packageItemMap.erase("card_devil");  // one to buy
}

}  // namespace

Rig::Rig() {
    // Set before the launch, so that a fault during the login counts too. It only notes the fault,
    // as it runs in the middle of the engine's work.
    Log::listen([this, echo = std::getenv("ORB_FUZZ_LOG")](Log::Level, std::string_view line) {
        if (echo) fmt::print(stderr, "{}\n", line.substr(0, 300));
        if (line.starts_with("Uncaught exception") || line.starts_with("DispatchEvent Error")) fault_ = line;
    });
    relaunch();
}

Rig::~Rig() {
    session_.reset();
    // The listener holds `this`, so it must not outlive the rig.
    Log::listen({});
}

void Rig::relaunch() {
    // The old session goes before the folder that holds its data.
    session_.reset();
    folder_.emplace();
    canvas_.emplace();
    session_.emplace(drive::SessionOptions{.dataDir = folder_->path()});
    session_->stepEngine = [] { engine().frame(frameSeconds); };
    dev::Hub& hub = session_->server().hub();
    drive::enterLobby(*session_, driver, [&](dev::Player& player) { enrich(hub, player); });

    // Copied after enrich() has run, so a reset brings back the rich player.
    atLogin_ = playerData();
    sheets_ = hub.tables().sheets();
    signKey_ = dev::loadRecord<std::vector<dev::Session>>(*folder_ / "server/sessions.json").back().signKey;
    resets_ = 0;
    serverSpeaks_ = false;
    hub.onPublish = nullptr;
    // Set after the login, which needs the server's real replies. `answer` is looked up at each
    // request, so a target may set it at any time.
    hub.intercept = [this](const std::string& address, const std::string&) {
        return answer ? answer(address) : dev::Refusal{500, "no answer"}.response();
    };
}

void Rig::letServerSpeak(std::function<void(const std::string&, const Response&)> onReply,
                         std::function<void(const std::string&, const std::string&)> onPush) {
    serverSpeaks_ = true;
    dev::DevServer& server = session_->server();
    server.hub().onPublish = std::move(onPush);
    server.hub().intercept = [&server, onReply, inside = false](const auto& address, const auto& json) mutable {
        std::optional<Response> reply;
        // The request below comes back into this function. `inside` is then set, and the empty
        // reply leaves the request to the server's own service.
        if (std::exchange(inside, true)) return reply;
        reply = server.hub().request(server.lastPlayer(), address, json);
        inside = false;
        if (reply) onReply(address, *reply);
        return reply;
    };
}

bool Rig::inMainScene() const {
    return engine().scenes().activeName() == SceneLoader::MAIN;
}

void Rig::reset(const std::function<void()>& amend) {
    fault_.clear();
    answer = nullptr;
    const bool advertShows = !engine().scenes().overlay().children().empty();
    // The 101st reset since a launch launches again, as do a lost main scene, an advert left open
    // and a server that was let speak.
    if (!inMainScene() || advertShows || serverSpeaks_ || ++resets_ > resetsPerLaunch) relaunch();

    // The old scene must not see the new data.
    engine().scenes().root().destroyChildren();
    playerData() = atLogin_;
    TableManager::Init(sheets_);
    // Comes after the old data is back, which would overwrite its changes, and before the scene
    // that is built from them.
    if (amend) amend();
    SceneLoader::Instance()->Load();
    frame();
    frame();
}

void Rig::frame() {
    session_->frame();
    // The exchange empties fault_, so that one fault is not thrown again for the next input.
    if (!fault_.empty()) throw Finding(std::exchange(fault_, {}));
}

void Rig::wait(double seconds) {
    waitFor([] { return false; }, seconds);
}

bool Rig::waitFor(const std::function<bool()>& condition, double atMost) {
    // Counts the game's time, not the clock's. A limit of 0 tests the condition once and plays no
    // frame; one of 0.2 plays at most three.
    for (double waited = 0; !condition(); waited += frameSeconds) {
        if (waited >= atMost) return false;
        frame();
    }
    return true;
}

void Rig::paint() {
    canvas_->paint(engine().scenes().stage(), 1, triangles_);
}

void Rig::receive(std::string_view frame) {
    TcpManager::Instance()->node().get<VertxBehaviour>()->receive(frame);
}

void Rig::push(const std::string& channel, std::string json) {
    // The record travels as text inside a RegisterMsg, which is itself text in the body of the
    // bridge's message.
    const BridgeBody body{writeRecord(RegisterMsg{std::move(json)})};
    receive(writeRecord(BridgeMsg{.type = "message", .address = channel, .body = body}));
}

std::string Rig::encipher(std::string_view text) const {
    return Cryption(signKey_).ConductEncryption(text).value();
}

}  // namespace orb::fuzz
