// The client's one contact with its host: identity, platform login, adverts, payment and analytics. Also decides and
// holds the store-review flag.
#pragma once

#include "framework/core/singleton_behaviour.hpp"
#include "online/sdk/host.hpp"

namespace orb {

enum class AdType { Normal = 0, AdInterface = 1, RandomCard = 2, DoubleMoney = 3, FreeItem = 4, Task = 5 };

class SDKManager : public SingletonBehaviour<SDKManager> {
public:
    using RewardVideoCallback = Callback<>;
    using FullScreenCallback = Callback<bool /*skip*/>;

    // With an empty `deviceId` the device's own identifier is used.
    explicit SDKManager(Host& host, std::string deviceId = {}) : DeviceId(std::move(deviceId)), activity(host) {}

    std::string GetDeviceId() const;
    std::string deviceIdentifier() const { return activity.deviceIdentifier(); }
    std::string GetVersionURL() const;
    int GetAppID() const;
    int GetSubAppID() const;

    bool BeCheckAudit() const;
    void CheckAuditTime();
    bool InAudit() const { return _inAudit; }

    // The callback gets the platform account as JSON, or an empty text for a refusal.
    void SDKLogin(const Object& owner, std::function<void(const std::string&)> callback);

    void ClickLogin() const;
    void SDKRole(const std::string& playerId, const std::string& playerName, int playerLevel, int playerMoney) const;
    void GameEntrance() const;
    void UIEvent(const std::string& window, const std::string& btn) const;
    void GameQuit() const;

    // Calls back only once the video has been watched to its end; a refusal or a failure is shown as a tip.
    void PlayVideoAd(AdType adType, const Object& owner, std::function<void()> callback);
    // The tip of the cool-down between videos, with its seconds left. A refused video reward says the same.
    void ShowCoolDown() const;
    void PlayFeedAd(const Callback<>& before, Callback<> after);
    void CloseFeedAd();
    void CloseBannerAd() const;

    // Orders the product from the server and hands the order to the host. The goods arrive later, as pushes.
    // `answered` runs once the order has been answered or has failed; a reply that cannot be read drops it unrun.
    void Pay(const std::string& productId, const std::string& productName, const std::string& productDesc, int price,
             std::function<void()> answered = {});

protected:
    void awake() override;

private:
    void onAnswer(std::string_view callback, const std::string& text);
    void PlayVideoCallBack(const std::string& data);
    void SDKLoginCallback(const std::string& account);
    void SDKSwitchAccount(const std::string& account);
    void SDKLoginOutCallback(const std::string&);
    void PlayFullScreenCallBack(const std::string& skipped);

    std::string DeviceId;
    RewardVideoCallback _rewardVideoCallback;
    FullScreenCallback _fullScreenCallback;
    Callback<const std::string&> _sdkLoginCallback;
    // Static, since the switch that brings it also restarts the client.
    static inline std::string _sdkUserInfoJson;
    AdType _adType = AdType::Normal;
    Host& activity;
    bool _showingFeedAd = false;
    bool _inAudit = false;
};

}  // namespace orb
