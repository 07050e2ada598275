// Every result of a match in order, for clients that missed some, and how long a client may take to show them.
#pragma once

#include "devserver/core/hub.hpp"
#include "online/requests/battle_records.hpp"

namespace orb::dev {

class MatchLog {
public:
    struct Entry {
        BattleMessage message;
        std::string unhurried;  // the message's text without a think time
        bool sentAhead = false;
        Millis showTime = 0;  // an upper estimate, the think time included
    };

    // Gives the result its index.
    const Entry& add(BattleResp result);
    const Entry& add(UsePropResp result);

    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<BattleMessage> from(int index) const;
    Millis showTimeFrom(int index) const;

private:
    template <class Result>
    const Entry& append(Result result, int type, Millis showTime);

    std::vector<Entry> entries_;
};

}  // namespace orb::dev
