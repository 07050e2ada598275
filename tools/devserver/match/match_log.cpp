#include "devserver/match/match_log.hpp"

#include "devserver/rules/skills.hpp"

namespace orb::dev {
namespace {

// The swap, a shuffle, the field rule's pause and the banner of a new turn.
constexpr Millis perResult = 4000;
constexpr Millis perStep = 1000, perSpecial = 2000, perBox = 3000, perCard = 12'000, perLeftover = 2000;

Millis showTimeOf(const std::vector<BattleSteps>& steps) {
    Millis time = 0;
    for (const BattleSteps& step : steps) {
        time += perStep;
        for (const SpecialDisappear& fired : step.specialDisappears) {
            time += fired.specialCell.color == BallColor::box ? perBox : perSpecial;
        }
    }
    return time;
}

}  // namespace

template <class Result>
const MatchLog::Entry& MatchLog::append(Result result, int type, Millis showTime) {
    result.messageIndex = static_cast<int>(entries_.size());
    Entry entry{.message = {result.messageIndex, type, writeRecord(result)},
                .showTime = perResult + showTime + showTimeOf(result.battleSteps)};
    if (const auto thinking = std::exchange(result.thinkTimeInfo, std::nullopt)) {
        entry.unhurried = writeRecord(result);
        entry.sentAhead = true;
        entry.showTime += thinking->time;
    }
    return entries_.emplace_back(std::move(entry));
}

const MatchLog::Entry& MatchLog::add(BattleResp result) {
    const Millis extra = result.bladeBattle || result.eternalBattle ? perLeftover : 0;
    return append(std::move(result), BattleMessage::moveResult, extra);
}

const MatchLog::Entry& MatchLog::add(UsePropResp result) {
    Millis extra = result.success && rules::isCard(result.propId) ? perCard : perLeftover;
    if (result.arts) extra += showTimeOf(result.arts->steps);
    if (const auto& passes = result.theChaliceResp) {
        extra += showTimeOf(passes->theChalice1) + showTimeOf(passes->theChalice2);
    }
    return append(std::move(result), BattleMessage::skillResult, extra);
}

// A client parks a result with a think time and goes on to the next, which would then look like a gap. So a robot's
// results keep their think times only while nothing else follows them.
std::vector<BattleMessage> MatchLog::from(int index) const {
    std::vector<BattleMessage> messages;
    bool overtaken = false;
    for (auto entry = entries_.rbegin(); entry != entries_.rend() && entry->message.index >= index; ++entry) {
        overtaken |= !entry->sentAhead;
        messages.push_back(entry->message);
        if (overtaken && entry->sentAhead) messages.back().message = entry->unhurried;
    }
    std::ranges::reverse(messages);
    return messages;
}

Millis MatchLog::showTimeFrom(int index) const {
    Millis time = 0;
    for (const Entry& entry : entries_) {
        if (entry.message.index >= index) time += entry.showTime;
    }
    return time;
}

}  // namespace orb::dev
