/*
 * Carries a match from the call for its players to its end, driven by poll() and by the clients'
 * requests. Moves, skills, passed turns and a concession during play all lead to announce(), which
 * logs the result, publishes it and adjusts the clock. shownBy_ ties the parts together: it
 * estimates when the clients will have shown what was sent, and the clock, a live robot and the
 * reminders wait for it. Stages only go forward, and time limits carry the match on when a client
 * stays silent.
 */
#include "devserver/match/room.hpp"

#include "devserver/lobby/match_ledger.hpp"
#include "online/requests/addresses.hpp"

namespace orb::dev {
namespace {

constexpr Millis reminderGap = 3000;
// An unanswered call costs the match, while a slow join only delays its start.
constexpr Millis longestCall = 60'000, longestJoin = 20'000, keptAfterEnd = 300'000;
// The opponent's introduction, the field rule's and the first banner.
constexpr Millis openingShow = 6000;
// Between a tournament's "starting" banner and the match that covers it.
constexpr Millis lookAtBracket = 2000;
// How long past shownBy_ a silent client is waited for before the server acts.
constexpr Millis patience = 4000;
// A move that was on its way when the turn ran out must not land in the turn after the robot's.
constexpr Millis deafAfterTimeOut = 3000;

rules::Setup setupFor(const std::array<Seat, 2>& seats, const std::vector<RuleItem>& battleRules,
                      const MatchOptions& options, rules::Dice& dice) {
    // Robots have no player and do not count here. A player without a finished match brings field
    // 0, unless options.fieldRule sets another.
    const bool hasNewcomer =
        std::ranges::any_of(seats, [](const Seat& seat) { return seat.player && seat.player->career.matches == 0; });
    // Drawn even if it goes unused, so that the seed taken next is the same with or without a
    // fixed field.
    const int drawnField = dice.between(0, static_cast<int>(FieldType::unidirectionalArrow));
    rules::Setup setup{.seed = dice.seed(),
                       .field = static_cast<FieldType>(options.fieldRule.value_or(hasNewcomer ? 0 : drawnField)),
                       .rules = battleRules,
                       .rounds = options.rounds,
                       .startEnergy = options.startEnergy,
                       .board = options.board};
    for (const int seat : {0, 1}) {
        const CardInfo& cards = seats[seat].shown.cardInfo;
        setup.loadouts[seat] = {cards.cardNum, cards.maxCardEnergy, {cards.fieldPropNum1, cards.fieldPropNum2}};
    }
    return setup;
}

// Robots grow sharper with the rank they are met at.
int sharpnessFor(const std::array<Seat, 2>& seats) {
    // The lower side decides, and 25 cups add one: 260 against 400 cups gives leastSharp + 10, up
    // to mostSharp.
    const int cups = std::min(seats[0].shown.cup, seats[1].shown.cup);
    return std::min(rules::Robot::leastSharp + cups / 25, rules::Robot::mostSharp);
}

}  // namespace

// The members are initialised in the order of their declaration, and this matters: seats_ is
// filled before the game and the robot read it, dice_ serves the game before the robot, and
// `rules` is moved from only after the game has used it.
Room::Room(Hub& hub, std::array<Seat, 2> seats, std::vector<RuleItem> rules, const MatchOptions& options,
           bool callPlayers, OnProgress onProgress)
    : hub_(hub),
      id_(hub.newId()),
      seats_(std::move(seats)),
      onProgress_(std::move(onProgress)),
      dice_(options.seed.value_or(hub.dice()())),
      game_(setupFor(seats_, rules, options, dice_)),
      robot_(dice_.seed(), sharpnessFor(seats_)),
      invitation_{.roomId = id_,
                  .board = game_.board().cells(),
                  .roundNum = rules::actionsPerTurn,
                  .totalRound = options.rounds,
                  .roundTime = TurnClock::fullTurn,
                  .fieldId = game_.field().type(),
                  .fieldCellInfoList = game_.field().frames(game_.board()),
                  .highLightInfo = game_.field().highlight(),
                  .rules = std::move(rules)} {
    robot_.setEager(!options.robotPerks.empty());
    // A robot needs neither call nor invitation. Without callPlayers both seats count as ready, so
    // the first poll goes straight on to joining.
    for (const int seat : {0, 1}) guests_[seat] = {.ready = isRobot(seat) || !callPlayers, .joined = isRobot(seat)};
    enter(Stage::calling);
}

// Seat 0 of room R gets publish.battle.R.0, for example. Bridge::publish recognises results by the
// start of these names, so the two must change together.
std::string Room::channel(const char* kind, int seat) const {
    return std::string("publish.") + kind + "." + id_ + "." + std::to_string(seat);
}

std::optional<int> Room::seatOf(const Player& player) const {
    for (const int seat : {0, 1}) {
        if (seats_[seat].player == &player) return seat;
    }
    return std::nullopt;
}

bool Room::isStale() const {
    return isOver() && hub_.now() >= std::max(stageStart_, shownBy_) + keptAfterEnd;
}

// A reminder is due at once, so the first call or invitation does not wait out reminderGap.
void Room::enter(Stage stage) {
    stage_ = stage;
    stageStart_ = nextReminder_ = hub_.now();
}

// Each step reads the stage anew, since the one before may have changed it. A turn that runs out
// is passed in watchClock(), and a robot that is next takes it up in the same poll.
void Room::poll() {
    if (stage_ == Stage::calling) callPlayers();
    if (stage_ == Stage::joining || stage_ == Stage::playing) invitePlayers();
    if (stage_ == Stage::playing && !isRobot(game_.turn())) watchClock();
    if (stage_ == Stage::playing) playRobot();

    // No later result can reveal that the last was lost, so it is repeated to whoever still listens.
    if (isOver() && !log_.entries().empty() && hub_.now() >= std::max(shownBy_ + patience, nextReminder_)) {
        // With shownBy_ at 10,000, repeats fall due at 14,000, 17,000 and so on. A match lost
        // during the call has an empty log and repeats nothing.
        nextReminder_ = hub_.now() + reminderGap;
        publish(log_.entries().back().message);
    }
}

void Room::ready(int seat) {
    // Only the first answer counts; a second one must not move shownBy_ in the middle of play.
    if (!std::exchange(guests_[seat].ready, true)) shownBy_ = hub_.now() + lookAtBracket;
}

void Room::callPlayers() {
    if (hub_.now() < shownBy_) return;
    if (guests_[0].ready && guests_[1].ready) {
        for (const Seat& seat : seats_) {
            // A tournament is paid for once, on entry.
            if (seat.player && seat.request.roomType != BattleType::Tour) chargeEntry(hub_, *seat.player, seat.request);
        }
        enter(Stage::joining);
    } else if (hub_.now() >= stageStart_ + longestCall) {
        // If neither has answered, seat 1 loses.
        concede(guests_[1].ready ? 0 : 1);
    } else if (hub_.now() >= nextReminder_) {
        nextReminder_ = hub_.now() + reminderGap;
        for (const int seat : {0, 1}) {
            if (guests_[seat].ready) continue;
            // Robots are ready from the start, so a seat that gets here has a player.
            hub_.push(TcpUrlConst::PublishReady + seats_[seat].player->id, BattleRoomResp{id_});
        }
    }
}

// The invitation is repeated until the player follows their channels: the first may have met a broken connection.
void Room::invitePlayers() {
    const bool remind = hub_.now() >= nextReminder_;
    if (remind) nextReminder_ = hub_.now() + reminderGap;
    for (const int seat : {0, 1}) {
        if (guests_[seat].joined) continue;
        // A channel already followed when joining begins does not count at that instant, which
        // lets the first invitation go out.
        guests_[seat].joined = hub_.now() > stageStart_ && hub_.hasListener(timeUrl(seat));
        if (guests_[seat].joined || !remind) continue;
        MatchResultInfo invitation = invitation_;
        invitation.battleUrl = battleUrl(seat);
        invitation.usePropUrl = skillUrl(seat);
        invitation.roundTimeUrl = timeUrl(seat);
        invitation.red = seat == 0;
        invitation.myInfo = seats_[seat].shown;
        invitation.opponentInfo = seats_[1 - seat].shown;
        hub_.push(TcpUrlConst::PublishMatch + seats_[seat].player->id, invitation);
    }

    const bool complete = guests_[0].joined && guests_[1].joined;
    if (stage_ == Stage::joining && (complete || hub_.now() >= stageStart_ + longestJoin)) {
        // Set without enter(), which would reset the reminders: play may begin with a seat still
        // absent, and its invitation is then repeated at the same pace.
        stage_ = Stage::playing;
        shownBy_ = hub_.now() + openingShow;
        report(std::nullopt);
    }
}

// A client that does not ask for its clock in time is first sent the last result again, in case it missed that; then
// the clock starts without it.
void Room::watchClock() {
    if (clock_.expired(hub_.now())) {
        // Read before passTurn() can change it, as the order in which a call's arguments are
        // evaluated is not fixed.
        const int seat = game_.turn();
        // Against another player, the turn check in mayAct() refuses a late move. A robot can hand
        // the turn back within this poll, and then only the time tells.
        if (isRobot(1 - seat)) deafUntil_ = hub_.now() + deafAfterTimeOut;
        announce(seat, game_.passTurn());
    } else if (!clock_.running() && hub_.now() >= shownBy_ + patience) {
        // With shownBy_ at 10,000 and a last result of 2,000, that result is sent again at 14,000,
        // shownBy_ becomes 16,000 and the clock starts at 20,000. Before the first result there is
        // nothing to repeat, so it starts at 14,000.
        if (std::exchange(nudged_, true) || log_.entries().empty()) return startClock();
        shownBy_ = hub_.now() + log_.entries().back().showTime;
        publish(log_.entries().back().message);
    }
}

// A running clock keeps its deadline, so calling this again merely tells the players the time.
void Room::startClock() {
    clock_.start(hub_.now());
    for (const int seat : {0, 1}) {
        if (!isRobot(seat)) hub_.push(timeUrl(seat), TimeResp{clock_.shown(hub_.now())});
    }
}

void Room::playRobot() {
    // Loops because a robot may stay on turn after an action, or face another robot. One that
    // sends ahead plays its whole turn at once and leaves the pacing to the client; the others
    // think once for each action, while their clock runs, and come back here at a later poll.
    while (stage_ == Stage::playing && isRobot(game_.turn())) {
        const int seat = game_.turn();
        if (!sendsAhead(seat)) {
            const bool isWatched = !isRobot(1 - seat);
            if (!clock_.running() && (!isWatched || hub_.now() >= shownBy_)) {
                robotActsAt_ = hub_.now() + robot_.thinkMilliseconds();
                startClock();
            }
            if (!clock_.running() || hub_.now() < robotActsAt_) return;
        }
        const auto action = robot_.choose(game_);
        if (!action) {
            announce(seat, game_.passTurn());
        } else if (action->skill == 0) {
            announce(seat, game_.move(action->spots));
        } else {
            announce(seat, game_.useSkill(action->skill, action->spots));
        }
    }
}

bool Room::mayAct(int seat) const {
    return stage_ == Stage::playing && seat == game_.turn() && hub_.now() >= deafUntil_;
}

void Room::move(int seat, const rules::Spots& spots) {
    if (!mayAct(seat)) return;
    announce(seat, game_.move(spots));
    // Lets a robot answer at once instead of at the next poll.
    playRobot();
}

void Room::useSkill(int seat, int skill, const rules::Spots& targets) {
    if (!mayAct(seat)) return;
    const UsePropResp result = game_.useSkill(skill, targets);
    // A refused perk costs nothing, but its result is still announced.
    if (result.success && rules::isPerk(skill)) chargePerk(hub_, *seats_[seat].player, skill);
    announce(seat, result);
}

void Room::askClock(int seat, bool turnStart) {
    // A quick player moves during the turn's banner; the request that follows the banner then falls into a playback.
    if (stage_ != Stage::playing || seat != game_.turn() || (turnStart && actedThisTurn_)) return;
    // The request is taken as a sign that the client has shown everything, whatever the estimate
    // was.
    shownBy_ = hub_.now();
    startClock();
}

BattleMessageResp Room::resend(int seat, int firstIndex) {
    std::vector<BattleMessage> missed = log_.from(firstIndex);
    const bool onTurn = stage_ == Stage::playing && seat == game_.turn();
    if (missed.empty()) {
        // What it missed may be the clock. No list at all takes the client out of its backlog mode.
        if (stage_ == Stage::playing && (clock_.running() || (onTurn && nudged_))) startClock();
        return {};
    }
    // The player should not lose time to the playback of a backlog. What is left is kept, but
    // raised to at least 4,000: a deadline 2,500 away becomes 4,000.
    if (onTurn) clock_.stop(hub_.now());
    shownBy_ = std::max(shownBy_, hub_.now() + log_.showTimeFrom(firstIndex));
    return {std::move(missed)};
}

void Room::concede(int loser) {
    if (stage_ == Stage::calling) {
        // Nothing was played, so no result is logged or published and only the listener learns the
        // winner.
        enter(Stage::over);
        report(1 - loser);
    } else if (!isOver()) {
        const int seat = game_.turn();
        announce(seat, game_.concede(loser));
    }
}

// The steps are in a fixed order: the result is completed before it is logged, so that a resend
// repeats the same content without settling again, and the listener is told last, when the room's
// state is final.
template <class Result>
void Room::announce(int seat, Result result) {
    if (sendsAhead(seat)) result.thinkTimeInfo = {robot_.thinkMilliseconds()};
    if constexpr (std::is_same_v<Result, BattleResp>) {
        if (result.battleEnd) settle(*result.battleEnd);
    }
    const MatchLog::Entry& entry = log_.add(std::move(result));
    // Results queue up: at 10,000 with shownBy_ at 12,000, a result of 1,500 ends at 13,500. Had
    // shownBy_ already passed, it would end at 11,500.
    shownBy_ = std::max(shownBy_, hub_.now()) + entry.showTime;
    nudged_ = false;
    actedThisTurn_ = game_.turn() == seat;
    clock_.stop(hub_.now());
    // A seat that stays on turn goes on with the time it had left.
    if (!actedThisTurn_) clock_.refill();
    publish(entry.message);

    if (game_.winner()) enter(Stage::over);
    report(game_.winner());
}

void Room::publish(const BattleMessage& message) {
    for (const int seat : {0, 1}) {
        // A player who does not follow the channel gets nothing now and catches up from the log
        // through resend().
        const std::string url = message.messageType == BattleMessage::moveResult ? battleUrl(seat) : skillUrl(seat);
        if (!isRobot(seat) && hub_.hasListener(url)) hub_.publish(url, message.message);
    }
}

void Room::settle(BattleEnd& end) {
    for (const int seat : {0, 1}) {
        BattleEndPlayerInfo& info = seat == 0 ? end.player1Info : end.player2Info;
        info.playerId = seats_[seat].shown.opponentId;
        if (isRobot(seat)) continue;
        const rules::Duelist& deeds = game_.player(seat);
        // Replaces `info` as a whole, so the outcome and scores that the game put there are handed
        // over first. A robot keeps them as they are.
        info = settleMatch(hub_, *seats_[seat].player,
                           {static_cast<int>(seats_[seat].request.roomType), info.isWin, info.score, info.opponentScore,
                            deeds.cardsUsed, deeds.perksUsed, deeds.ballsCleared, deeds.specialsMade});
    }
}

void Room::report(std::optional<int> winner) {
    if (onProgress_) onProgress_({{game_.standing(0), game_.standing(1)}, game_.round(), game_.turn() == 0, winner});
}

}  // namespace orb::dev
