/*
 * Pairs searching players and passes their requests on to the room they play in. A search waits in
 * searches_ until a poll finds a rival in the same mode or brings in a robot; open then moves both
 * seats into a new room. Handlers look the room up anew for each request, so a room can be dropped
 * once it is stale. Tournament requests go to the onTour callbacks, and matches with a progress
 * callback come in through startMatch.
 */
#include "devserver/match/match_service.hpp"

#include "devserver/lobby/match_ledger.hpp"
#include "devserver/match/battle_rules.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/result_codes.hpp"

namespace orb::dev {
namespace {

// A client gives up after half of this by itself.
constexpr Millis longestSearch = 60'000;

rules::Spots spotsOf(const std::vector<Cell>& cells) {
    rules::Spots spots;
    for (const Cell& cell : cells) spots.push_back(cell.coordinate());
    return spots;
}

}  // namespace

// The handlers and the poll callback keep `this`, so the service must stay at its address for as
// long as the hub may call them.
MatchService::MatchService(Hub& hub, MatchOptions options) : hub_(hub), options_(std::move(options)) {
    serveSearches();
    serveRooms();
    hub_.eachPoll([this] { poll(); });
}

void MatchService::serveSearches() {
    hub_.on<MatchReq>(TcpUrlConst::Match, std::bind_front(&MatchService::search, this));
    hub_.on<QuitMatchReq>(TcpUrlConst::QuitMatch, [this](Player& player, const QuitMatchReq& request) {
        if (request.roomType == BattleType::Tour && onTourQuit) return QuitMatchResp{onTourQuit(player)};
        // Also true when there was nothing to cancel. It is false only when the player is already
        // in a running match, which tells the client that it quit too late.
        return QuitMatchResp{cancelSearch(player) || !isBusy(player)};
    });
}

void MatchService::serveRooms() {
    // Makes a handler of what the player's room is to do, given the room and the player's seat in it.
    const auto inRoom = [this](auto act) {
        // The parameter pack lets one wrapper serve both requests, which pass a record, and
        // commands, which pass none.
        return [this, act](Player& player, const auto&... request) {
            Room* room = roomOf(player);
            if (!room) throw Refusal{404, "not in a match"};
            return act(*room, *room->seatOf(player), request...);
        };
    };
    hub_.on<BattleReq>(TcpUrlConst::Battle, inRoom([](Room& room, int seat, const BattleReq& request) {
                           // Each seat has its own address, so a move meant for another match or
                           // for the rival's seat is refused.
                           if (request.battleUrl != room.battleUrl(seat)) throw Refusal{404, "not this match"};
                           room.move(seat, spotsOf(request.changeCells));
                       }));
    hub_.on<UsePropReq>(TcpUrlConst::UseProp, inRoom([](Room& room, int seat, const UsePropReq& request) {
                            room.useSkill(seat, request.propId,
                                          request.choseCells ? spotsOf(*request.choseCells) : rules::Spots{});
                        }));
    hub_.on<TimeReq>(TcpUrlConst::RoundTime, inRoom([](Room& room, int seat, const TimeReq& request) {
                         room.askClock(seat, request.roundStart);
                     }));
    // By its name: a tournament may have opened the player's next room while this one is still on their screen.
    hub_.on<BattleMessageReq>(TcpUrlConst::BattleMessage, [this](Player& player, const BattleMessageReq& request) {
        const auto room = std::ranges::find(rooms_, request.roomId, &Room::id);
        // Knowing a room's id is not enough: the player must also have a seat in it.
        if (room == rooms_.end() || !room->seatOf(player)) throw Refusal{404, "no such match"};
        return room->resend(*room->seatOf(player), request.startIndex);
    });
    hub_.onCommand(TcpUrlConst::TcpReady, inRoom([](Room& room, int seat) { room.ready(seat); }));
    hub_.onCommand(GMUrlConst::AddCardEnergy, inRoom([](Room& room, int) { room.fillEnergy(); }));
    // A win is brought about by making the rival concede; the seats are 0 and 1, so 1 - seat is
    // the other one.
    hub_.onCommand(GMUrlConst::WinBattle, inRoom([](Room& room, int seat) { room.concede(1 - seat); }));
    hub_.onCommand(GMUrlConst::LoseBattle, inRoom([](Room& room, int seat) { room.concede(seat); }));
}

// Searches from the newest room back, because a player may still have a seat in a finished room
// that is not yet stale.
Room* MatchService::roomOf(const Player& player) {
    const auto found =
        std::find_if(rooms_.rbegin(), rooms_.rend(), [&](const Room& room) { return room.seatOf(player).has_value(); });
    return found == rooms_.rend() ? nullptr : &*found;
}

// roomOf also returns a room that is over, so that has to be ruled out before the player counts as
// busy.
bool MatchService::isBusy(const Player& player) {
    const Room* room = roomOf(player);
    return (room && !room->isOver()) ||
           std::ranges::any_of(searches_, [&](const Search& search) { return search.seat.player == &player; });
}

MatchResp MatchService::search(Player& player, const MatchReq& request) {
    // A client in a match never searches, so this one has restarted and cannot return to its match.
    cancelSearch(player);
    if (Room* abandoned = roomOf(player)) abandoned->concede(*abandoned->seatOf(player));

    // The reply names the channel on which the match will be announced. The client can subscribe
    // to it while the search waits, and pairSearches holds the search back until it has.
    MatchResp reply{TcpUrlConst::PublishMatch + player.id, checkEntry(hub_, player, request)};
    if (reply.errorCode != 0) return reply;
    if (request.roomType == BattleType::Tour) {
        // With no tournament callback set, the mode is reported as missing.
        reply.errorCode = onTourRequest ? onTourRequest(player, request) : MatchError::NoSuchMode;
    } else {
        searches_.push_back({playerSeat(hub_, player, request), hub_.now()});
    }
    return reply;
}

bool MatchService::cancelSearch(const Player& player) {
    return std::erase_if(searches_, [&](const Search& search) { return search.seat.player == &player; }) > 0;
}

// Searches for the same mode are paired in order of arrival: of three, the first two play each
// other and the third goes on waiting. `waiting` holds at most one search for each mode, as a
// second one opens a room and removes the first.
void MatchService::pairSearches() {
    // This comes before the robots, so with a robotWait of 60000 or more a search would end
    // without one.
    std::erase_if(searches_, [&](const Search& search) { return hub_.now() >= search.since + longestSearch; });
    std::vector<Search> waiting;
    // Works on a copy, because open calls cancelSearch, which erases from searches_ and would
    // invalidate the loop's iterators.
    for (const Search& search : std::vector(searches_)) {
        // Without a listener the announcement would be lost. The search stays in searches_ and is
        // looked at again on the next poll.
        if (!hub_.hasListener(TcpUrlConst::PublishMatch + search.seat.player->id)) continue;
        const auto earlier = std::ranges::find_if(
            waiting, [&](const Search& other) { return other.seat.request.roomType == search.seat.request.roomType; });
        if (earlier == waiting.end()) {
            waiting.push_back(search);
        } else {
            open(earlier->seat, search.seat);
            waiting.erase(earlier);
        }
    }
    for (const auto& [seat, since] : waiting) {
        // With the default wait of 3000, a search begun at 10000 gets its robot on the first poll
        // from 13000 on.
        if (hub_.now() >= since + options_.robotWait) open(seat, robotSeat(hub_, options_, *seat.player));
    }
}

// Takes the seats by value, so they outlive the searches erased here. Both searches must go, or
// the next poll would pair the players again. A robot's seat has no player.
void MatchService::open(Seat searcher, Seat rival) {
    cancelSearch(*searcher.player);
    if (rival.player) cancelSearch(*rival.player);

    std::vector<RuleItem> rules;
    for (const int id : options_.battleRules) rules.push_back(battleRule(static_cast<RuleID>(id)));
    // Rules from the options go first, whatever the mode. Without them the daily mode gets its
    // rules of the day, and other modes get none.
    if (rules.empty() && searcher.request.roomType == BattleType::Daily) rules = dailyRules(hub_.now());

    std::array seats{std::move(searcher), std::move(rival)};
    // An even number leaves the searcher in seat 0: seed 8 does, seed 7 swaps the seats.
    // playerFirst overrides this, yet value_or evaluates its argument anyway, so the dice are
    // rolled for each match and later draws do not shift with the options.
    if (!options_.playerFirst.value_or(options_.seed.value_or(hub_.dice()()) % 2 == 0)) std::swap(seats[0], seats[1]);
    rooms_.emplace_back(hub_, std::move(seats), std::move(rules), options_, false, nullptr);
}

// Uses the seats in the order given and the rules as passed, without the choices that open makes.
// The returned reference holds until poll removes the room, as adding to or removing from a list
// leaves its other elements in place.
Room& MatchService::startMatch(Seat first, Seat second, std::vector<RuleItem> rules, Room::OnProgress onProgress) {
    return rooms_.emplace_back(hub_, std::array{std::move(first), std::move(second)}, std::move(rules), options_, true,
                               std::move(onProgress));
}

// Rooms opened by the pairing get their first poll in the same pass. Stale rooms are removed after
// the loop, so none disappears while it is being polled.
void MatchService::poll() {
    pairSearches();
    for (Room& room : rooms_) room.poll();
    rooms_.remove_if([](const Room& room) { return room.isStale(); });
}

}  // namespace orb::dev
