// Gives the framework what it needs of the layers above it.
#pragma once

#include "framework/core/host_link.hpp"
#include "framework/reward/reward_backend.hpp"

namespace orb {

class SdkHostLink : public HostLink {
public:
    bool InAudit() const override;
    void UIEvent(const std::string& window, const std::string& button) override;
    void PlayFeedAd(Callback<> before, Callback<> after) override;
    void CloseFeedAd() override;
    void CloseBannerAd() override;
};

// An Object, so that its requests end with the pop-up that owns it.
class OnlineRewardBackend : public RewardBackend, private Object {
public:
    void reroll(const std::string& uuid, Offered offered, Failed failed) override;
    void take(const std::string& uuid, Callback<> taken, Failed failed) override;
    int itemCount(const std::string& itemId) const override;
    bool isLotteryOpen() const override;
    int cardColor(const std::string& itemId) const override;
};

}  // namespace orb
