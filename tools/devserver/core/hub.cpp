/*
 * Holds the players in memory, leads each request to the handler of its address and passes pushes
 * on. A request is offered to intercept first, then to the handler, and afterwards the caller is
 * committed, so his changes are stored and pushed before the reply is returned. Other players whom
 * a handler changes are not committed by request. Time stands still between polls.
 */
#include "devserver/core/hub.hpp"

#include <fmt/format.h>

#include "devserver/core/record_file.hpp"
#include "online/requests/addresses.hpp"

namespace orb::dev {

Response Refusal::response() const {
    return {"error", writeRecord(NetError{code, why, 0})};
}

Hub::Hub(const Tables& tables, std::filesystem::path dataDir, unsigned seed, Millis now)
    : tables_(tables), dice_(seed), now_(now), startTime_(now) {
    // The folder then stays empty as well, which tells commit not to write files.
    if (dataDir.empty()) return;
    folder_ = dataDir / "players";
    std::filesystem::create_directories(folder_);
    for (const auto& file : std::filesystem::directory_iterator(folder_)) {
        if (file.path().extension() != ".json") continue;
        const auto player = loadRecord<Player>(file.path());
        // With both texts filled in from the file, the first commit after a restart writes and
        // pushes nothing unless something has changed.
        players_[player.id] = {player, writeRecord(player), writeRecord(player.detail)};
    }
}

void Hub::onCommand(const std::string& address, std::function<void(Player&)> handler) {
    handlers_[address] = [handler = std::move(handler)](Player& player, const std::string&) {
        handler(player);
        return "{}";
    };
}

void Hub::publish(const std::string& address, const std::string& json) {
    if (onPublish) onPublish(address, json);
}

bool Hub::hasListener(const std::string& address) const {
    return !isRegistered || isRegistered(address);
}

Player* Hub::findPlayer(const std::string& id) {
    const auto found = players_.find(id);
    return found == players_.end() ? nullptr : &found->second.player;
}

Player* Hub::findPlayerIf(const std::function<bool(const Player&)>& matches) {
    for (auto& [id, entry] : players_) {
        if (matches(entry.player)) return &entry.player;
    }
    return nullptr;
}

void Hub::forEachPlayer(const std::function<void(Player&)>& visit) {
    for (auto& [id, entry] : players_) visit(entry.player);
}

Player& Hub::addPlayer() {
    // Takes the first free number: with 100001 and 100002 in use, the next is 100003. Nothing is
    // stored until the player is committed.
    std::size_t number = 100001;
    while (players_.contains(std::to_string(number))) ++number;
    Player& player = players_[std::to_string(number)].player;
    player.id = std::to_string(number);
    return player;
}

void Hub::commit(Player& player) {
    Entry& entry = players_.at(player.id);
    if (auto json = writeRecord(player); json != entry.stored) {
        // The file comes before the remembered text: if saving throws, the next commit tries
        // again.
        if (!folder_.empty()) saveRecord(folder_ / (player.id + ".json"), player);
        entry.stored = std::move(json);
    }
    // Compared apart from the whole, so a change to the career, say, is stored but not pushed.
    if (auto json = writeRecord(player.detail); json != entry.pushed) {
        entry.pushed = std::move(json);
        publish(TcpUrlConst::GetDetailInfo + player.id, entry.pushed);
    }
}

int Hub::roll(int low, int high) {
    return std::uniform_int_distribution(low, high)(dice_);
}

std::string Hub::newId() {
    // A start time of 255 gives "ff-1", then "ff-2". Ids of two runs differ as long as their start
    // times do.
    return fmt::format("{:x}-{}", startTime_, ++idsGiven_);
}

void Hub::eachPoll(std::function<void()> step) {
    steps_.push_back(std::move(step));
}

void Hub::poll(Millis now) {
    now_ = now;
    // A step must not call eachPoll, since growing the list would invalidate this loop.
    for (const auto& step : steps_) step();
}

std::optional<Response> Hub::request(Player& player, const std::string& address, const std::string& json) {
    if (auto answer = intercept ? intercept(address, json) : std::nullopt) return answer;
    const auto handler = handlers_.find(address);
    if (handler == handlers_.end()) return std::nullopt;
    Response response;
    try {
        response = {"success", handler->second(player, json)};
    } catch (const Refusal& refusal) {
        response = refusal.response();
    }
    // This also follows a refusal, so what a handler changed before it threw is kept.
    commit(player);
    return response;
}

}  // namespace orb::dev
