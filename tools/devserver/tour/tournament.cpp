/*
 * Runs a knock-out bracket, driven by poll(). While it waits, join() and fillUp() add entrants and
 * seatEntrants() rebuilds the bracket each time; the last seat taken starts it. From then on
 * advance() steps the matches that are due, and their progress comes back through show(), which
 * moves a winner on with place() or ends it all in finish(). state_.tourBattleRooms is what
 * clients are sent, while pairings_ holds entrants and timing under the same match index. Changes
 * set changed_, and broadcast() sends them at the end of a poll.
 */
#include "devserver/tour/tournament.hpp"

#include "devserver/lobby/match_ledger.hpp"
#include "devserver/lobby/progress.hpp"
#include "online/requests/addresses.hpp"

namespace orb::dev {
namespace {

constexpr Millis robotGap = 600;
constexpr Millis pauseBeforeMatch = 2500;
constexpr Millis robotRound = 3000;
constexpr Millis broadcastGap = 2000;
constexpr Millis keptAfterEnd = 10 * 60'000;

std::optional<TourBattlePlayer>& slot(TourBattleRoomSimple& room, int side) {
    return side == 0 ? room.player1 : room.player2;
}

}  // namespace

// A quality of 0 or less rules a card out whatever the offer says, and so does a ban. An empty
// list of qualities admits every quality above 0.
bool allowsCard(const TourItem& offer, const CardConfig& card) {
    return card.quality > 0 && !contains(offer.bannedCards, card.ID) &&
           (offer.qualities.empty() || contains(offer.qualities, card.quality));
}

// state_ reads offer_ after the move, so offer_ must stay declared before it.
Tournament::Tournament(Hub& hub, MatchService& matches, TourItem offer)
    : hub_(hub),
      matches_(matches),
      offer_(std::move(offer)),
      state_{hub.newId(), offer_.tourType, TourBattleStatus::Waiting, 1, offer_.playerCount},
      nextRobot_(hub.now() + matches.options().robotWait) {}

// Only for a tournament that still waits, since seating builds the bracket anew and would wipe
// results. Entry is charged once the last seat is taken, so a player who withdraws earlier is not
// charged here.
void Tournament::join(Seat seat) {
    entrants_.push_back({std::move(seat)});
    seatEntrants();
    if (std::ssize(entrants_) < offer_.playerCount) return;
    state_.status = TourBattleStatus::Started;
    for (const Entrant& entrant : entrants_) {
        if (entrant.seat.player) chargeEntry(hub_, *entrant.seat.player, entrant.seat.request);
    }
}

void Tournament::withdraw(const Player& player) {
    for (Entrant& entrant : entrants_) entrant.withdrawn |= entrant.seat.player == &player;
    if (state_.status != TourBattleStatus::Waiting) return;
    // Pairings point at entrants, so a removal must be followed by new seating at once. Those
    // behind the gap move up.
    if (entrants_.remove_if([](const Entrant& entrant) { return entrant.withdrawn; }) > 0) seatEntrants();
}

bool Tournament::awaitsMatchOf(const Player& player) const {
    return state_.status == TourBattleStatus::Started && std::ranges::any_of(entrants_, [&](const Entrant& entrant) {
               return entrant.seat.player == &player && !entrant.withdrawn && !entrant.beaten;
           });
}

std::vector<DisplayItem> Tournament::takePrize(const Player& player) {
    for (Entrant& entrant : entrants_) {
        // Emptying the prize hands it out once. For the champion it also ends the repeated pushes
        // in broadcast().
        if (entrant.seat.player == &player && !entrant.withdrawn) return std::exchange(entrant.prize, {});
    }
    return {};
}

bool Tournament::isStale() const {
    if (state_.status == TourBattleStatus::Waiting) return !firstPlayer();
    // While matches are still running there is no champion, so the tournament cannot be stale.
    return champion_ && hub_.now() >= endedAt_ + keptAfterEnd;
}

const Player* Tournament::firstPlayer() const {
    const auto found = std::ranges::find_if(entrants_, [](const Entrant& entrant) { return entrant.seat.player; });
    return found == entrants_.end() ? nullptr : found->seat.player;
}

void Tournament::poll() {
    if (state_.status == TourBattleStatus::Waiting) fillUp();
    // The status is tested at each step because a final scored here ends the tournament. A winner
    // who moves on does not play again in the same pass, as place() sets his next step 2500 ms
    // ahead.
    for (std::size_t match = 0; state_.status == TourBattleStatus::Started && match < pairings_.size(); ++match) {
        if (hub_.now() >= pairings_[match].nextStep) advance(match);
    }
    broadcast();
}

void Tournament::seatEntrants() {
    state_.tourBattleRooms.clear();
    // playerCount must be a power of two and at least 2, or winners would miss their places. With
    // 8 there are 4, 2 and 1 matches: rooms 0 to 3 are stage 1, rooms 4 and 5 stage 2, and room 6
    // is the final.
    for (int matches = offer_.playerCount / 2, stage = 1; matches > 0; matches /= 2, ++stage) {
        for (int i = 0; i < matches; ++i) {
            const std::string roomId = state_.roomId + "." + std::to_string(state_.tourBattleRooms.size());
            state_.tourBattleRooms.push_back({.roomId = roomId, .stage = stage});
        }
    }
    pairings_.assign(state_.tourBattleRooms.size(), {});
    int position = 0;
    for (Entrant& entrant : entrants_) place(position++, entrant);
}

void Tournament::fillUp() {
    if (hub_.now() < nextRobot_) return;
    nextRobot_ = hub_.now() + robotGap;
    std::vector<int> cards;
    for (const CardConfig& card : hub_.tables().Card) {
        if (allowsCard(offer_, card)) cards.push_back(card.ID);
    }
    // Needs a real player among the entrants, as the robot is made with the first one at hand.
    Seat robot = robotSeat(hub_, matches_.options(), *firstPlayer(), cards);
    const auto isNamesake = [&](const Entrant& other) { return other.seat.shown.nickName == robot.shown.nickName; };
    // With three entrants seated, a second "Ann" becomes "Ann3".
    if (std::ranges::any_of(entrants_, isNamesake)) robot.shown.nickName += std::to_string(entrants_.size());
    join(std::move(robot));
}

// Positions count through both sides of every match, so the winner of match m moves on to position playerCount + m.
void Tournament::place(std::size_t position, Entrant& entrant) {
    const BattlePlayer& shown = entrant.seat.shown;
    TourBattleRoomSimple& room = state_.tourBattleRooms[position / 2];
    Pairing& pairing = pairings_[position / 2];
    // A fresh record, so the score and win from the last match stay behind in its room.
    slot(room, position % 2) = {.playerId = shown.opponentId, .nickName = shown.nickName, .icon = shown.icon};
    room.status = room.player1 && room.player2 ? BattleStatus::Waiting : BattleStatus::WaitingForPlayer;
    pairing.sides[position % 2] = &entrant;
    // Each arrival restarts the pause, so it runs in full from the second one.
    pairing.nextStep = hub_.now() + pauseBeforeMatch;
    changed_ = true;
}

void Tournament::advance(std::size_t match) {
    TourBattleRoomSimple& room = state_.tourBattleRooms[match];
    // A room with one side filled is WaitingForPlayer and stops here, before the empty side is
    // dereferenced.
    if (room.status != BattleStatus::Waiting && room.status != BattleStatus::Started) return;
    const auto [first, second] = pairings_[match].sides;
    if (!first->seat.player && !second->seat.player) return scoreRobotRound(match);
    if (room.status == BattleStatus::Started) return;

    const auto hasLeft = [&](const Entrant* entrant) {
        return entrant->withdrawn || (entrant->seat.player && matches_.isBusy(*entrant->seat.player));
    };
    // If both have left, side 1 wins, so that the bracket can still go on.
    if (hasLeft(first) || hasLeft(second)) return show(match, {.winner = hasLeft(first) ? 1 : 0});
    // Starting keeps later polls from starting the match again; the first report without a winner
    // turns it into Started.
    room.status = BattleStatus::Starting;
    changed_ = true;
    // The callback holds a plain pointer to this tournament, which must therefore outlive it and
    // stay at its address.
    matches_.startMatch(first->seat, second->seat, offer_.rules, std::bind_front(&Tournament::show, this, match));
}

void Tournament::scoreRobotRound(std::size_t match) {
    const TourBattleRoomSimple& room = state_.tourBattleRooms[match];
    MatchProgress progress{
        {room.player1->score + hub_.roll(6, 30), room.player2->score + hub_.roll(6, 30)}, room.round + 1, !room.red};
    // A tie goes to side 1, and show() then lifts its score: 80 to 80 ends as 80 to 81.
    if (progress.round >= matches_.options().rounds) progress.winner = progress.scores[0] > progress.scores[1] ? 0 : 1;
    pairings_[match].nextStep = hub_.now() + robotRound;
    show(match, progress);
}

void Tournament::show(std::size_t match, const MatchProgress& progress) {
    TourBattleRoomSimple& room = state_.tourBattleRooms[match];
    room.status = progress.winner ? BattleStatus::End : BattleStatus::Started;
    room.round = progress.round;
    room.red = progress.red;
    for (const int side : {0, 1}) slot(room, side)->score = progress.scores[side];
    // Matches of one stage may end after the next stage has begun, and their reports must not set
    // the stage back.
    state_.stage = std::max(state_.stage, room.stage);
    changed_ = true;
    if (!progress.winner) return;

    // A client lets its player leave only once he has the lower score, which after a forfeit he may not have.
    const int won = *progress.winner, lost = 1 - won;
    slot(room, won)->isWin = true;
    // A forfeit at 0 to 0 becomes 1 to 0, and a winner behind by 20 to 35 is shown with 36.
    slot(room, won)->score = std::max(progress.scores[won], progress.scores[lost] + 1);
    const auto sides = pairings_[match].sides;
    sides[lost]->beaten = true;
    if (match + 1 < pairings_.size()) {
        // With 8 players the winner of match 5 takes position 13, which is side 1 of room 6.
        place(offer_.playerCount + match, *sides[won]);
    } else {
        finish(*sides[won], *sides[lost]);
    }
}

void Tournament::finish(Entrant& champion, Entrant& runnerUp) {
    state_.status = TourBattleStatus::End;
    champion_ = &champion;
    endedAt_ = hub_.now();
    if (Player* player = champion.seat.player) {
        ++player->career.toursWon;
        countDeed(hub_, *player, Deed::TourWon);
        champion.prize = grant(hub_, *player, offer_.rewardItems);
        hub_.commit(*player);
    }
    if (Player* player = runnerUp.seat.player) {
        // The runner-up's share is always gold, a third of the first reward's count: 900 gives
        // 300. The offer must list at least one reward.
        runnerUp.prize = grant(hub_, *player, {rewardOf(hub_.tables(), "gold", offer_.rewardItems.at(0).count / 3)});
        hub_.commit(*player);
    }
}

// Pushes are repeated, since a client may be between two connections or not have followed the channel yet. A client
// asks for its prize at every push of the end, so that one is repeated only until the champion has asked.
void Tournament::broadcast() {
    const bool repeat = hub_.now() >= nextBroadcast_ && (!champion_ || !champion_->prize.empty());
    // The exchange stands first so that changed_ is cleared even when a repeat is due anyway. A
    // change goes out without waiting for the gap.
    if (!std::exchange(changed_, false) && !repeat) return;
    // That is every 250 ms while seats fill, and every 2000 ms afterwards.
    nextBroadcast_ = hub_.now() + (state_.status == TourBattleStatus::Waiting ? broadcastGap / 8 : broadcastGap);
    for (const Entrant& entrant : entrants_) {
        if (!entrant.seat.player || entrant.withdrawn || entrant.beaten || champion_) continue;
        hub_.push(TcpUrlConst::TourPlayerRoom + entrant.seat.player->id, TourPlayerRoom{state_.roomId});
    }
    hub_.push(TcpUrlConst::TourRoom + state_.roomId, state_);
}

}  // namespace orb::dev
