// What the reward pop-up needs of the server, the host and the player's data. The app fills it in.
#pragma once

#include <string>

#include "engine/scene/callback.hpp"

namespace orb {

class RewardBackend {
public:
    using Offered = Callback<const std::vector<std::string>&>;
    using Failed = Callback<const std::string&>;

    virtual ~RewardBackend() = default;

    // Plays a rewarded video and, only once that has been watched, asks the server for other items.
    virtual void reroll(const std::string& uuid, Offered offered, Failed failed) = 0;
    virtual void take(const std::string& uuid, Callback<> taken, Failed failed) = 0;

    virtual int itemCount(const std::string& itemId) const = 0;
    virtual bool isLotteryOpen() const = 0;
    virtual int cardColor(const std::string& itemId) const = 0;
};

}  // namespace orb
