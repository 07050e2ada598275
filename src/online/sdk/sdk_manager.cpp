/*
 * Passes the game's wishes to the host by method name and routes the host's later answers back to
 * the handler that waits for them. `awake` installs the listener, `onAnswer` picks the member
 * function by callback name, and that function takes the stored handler out before running it.
 * Login and reward videos each have one such slot, so a new call replaces a handler still waiting.
 * An account switch goes another way: the account is kept in a static, the scene is reloaded, and
 * the next `SDKLogin` uses it up. Payment first gets an order from the server and then hands it to
 * the host.
 */
#include "online/sdk/sdk_manager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/storage/stored_settings.hpp"
#include "engine/strings.hpp"
#include "framework/core/scene_loader.hpp"
#include "framework/utils/utils.hpp"
#include "framework/views/mask.hpp"
#include "framework/views/tips_view.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/requests/tcp_manager.hpp"

namespace orb {
namespace {

constexpr float feedAdTime = 2.5f;

// A host that fails, or answers with another type, gives the type's default.
template <class T>
T ask(Host& host, std::string_view method) {
    // Kept in a local because `get_if` returns a pointer into it.
    const Host::Value result = host.call(method, {});
    const T* value = std::get_if<T>(&result);
    return value ? *value : T{};
}

// "yyyy-MM-dd"
std::optional<std::chrono::local_days> parseDate(std::string_view text) {
    // Fixing the length and both dashes first keeps each `substr` below within the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = parseInteger(text.substr(0, 4));
    const auto month = parseInteger(text.substr(5, 2));
    const auto day = parseInteger(text.substr(8, 2));
    if (!year || !month || !day) return std::nullopt;
    const auto date = std::chrono::year(*year) / *month / *day;
    // Catches numbers that are well formed but name no day, such as day 30 of month 2 or month 13.
    if (!date.ok()) return std::nullopt;
    return std::chrono::local_days(date);
}

}  // namespace

void SDKManager::awake() {
    SingletonBehaviour::awake();
    // Answers reach this object only from here on. Assigning also takes the listener over from an
    // earlier manager after a reload.
    activity.listener = {*this,
                         [this](std::string_view callback, const std::string& text) { onAnswer(callback, text); }};
}

void SDKManager::onAnswer(std::string_view callback, const std::string& text) {
    // The strings are the host's names for the callbacks. Renaming a method here must leave its
    // string alone, or the answer ends in the error log.
    static constexpr std::pair<std::string_view, void (SDKManager::*)(const std::string&)> callbacks[] = {
        {"PlayVideoCallBack", &SDKManager::PlayVideoCallBack},
        {"SDKLoginCallback", &SDKManager::SDKLoginCallback},
        {"SDKSwitchAccount", &SDKManager::SDKSwitchAccount},
        {"SDKLoginOutCallback", &SDKManager::SDKLoginOutCallback},
        {"PlayFullScreenCallBack", &SDKManager::PlayFullScreenCallBack},
    };
    for (const auto& [name, operation] : callbacks) {
        if (name == callback) return (this->*operation)(text);
    }
    Log::error("The host called an unknown callback: {}", callback);
}

std::string SDKManager::GetDeviceId() const {
    return DeviceId.empty() ? deviceIdentifier() : DeviceId;
}

std::string SDKManager::GetVersionURL() const {
    return ask<std::string>(activity, "getVersionURL");
}

int SDKManager::GetAppID() const {
    return ask<int>(activity, "getAppID");
}

int SDKManager::GetSubAppID() const {
    return ask<int>(activity, "getSubAppID");
}

bool SDKManager::BeCheckAudit() const {
    return ask<bool>(activity, "checkAudit");
}

void SDKManager::CheckAuditTime() {
    // A stored flag outranks the host's date, and only the value 1 means in review. Without one,
    // the review lasts until local midnight at the start of the given day; a date that cannot be
    // read leaves the flag as it was.
    if (const StoredSettings& stored = engine().storage(); stored.has(DataManager::InAuditKey)) {
        _inAudit = stored.getInt(DataManager::InAuditKey) == 1;
    } else if (const auto reviewEnd = parseDate(ask<std::string>(activity, "auditTime"))) {
        _inAudit = *reviewEnd > TimeUtils::localNow();
    }
}

void SDKManager::SDKLogin(const Object& owner, std::function<void(const std::string&)> callback) {
    // An account left by a switch answers at once, before this call returns, and without asking
    // the host. The exchange empties it, so the login after that asks the host again.
    if (!_sdkUserInfoJson.empty()) return callback(std::exchange(_sdkUserInfoJson, {}));
    _sdkLoginCallback = {owner, std::move(callback)};
    activity.call("SDKLogin", {});
}

void SDKManager::SDKLoginCallback(const std::string& account) {
    // The slot is emptied before the handler runs, so a handler that starts another login does not
    // have its new registration wiped.
    std::exchange(_sdkLoginCallback, {})(account);
}

void SDKManager::SDKSwitchAccount(const std::string& account) {
    // Stored before the reload, since the login of the restarted client looks for it there.
    _sdkUserInfoJson = account;
    SceneLoader::Instance()->Reload();
}

void SDKManager::SDKLoginOutCallback(const std::string&) {
    SceneLoader::Instance()->Reload();
}

void SDKManager::ClickLogin() const {
    activity.call("clickLogin", {});
}

void SDKManager::SDKRole(const std::string& playerId, const std::string& playerName, int playerLevel,
                         int playerMoney) const {
    activity.call("SetRoleMessage", {playerId, playerName, playerLevel, playerMoney});
}

void SDKManager::GameEntrance() const {
    activity.call("gameEntrance", {});
}

void SDKManager::UIEvent(const std::string& window, const std::string& btn) const {
    activity.call("uiEvent", {window, btn});
}

void SDKManager::GameQuit() const {
    activity.call("exit", {});
}

void SDKManager::PlayVideoAd(AdType adType, const Object& owner, std::function<void()> callback) {
    // Returns before the mask goes up, because no host answer would follow to take it down again.
    if (DataManager::Instance()->ADCDTimes() > 0) return ShowCoolDown();
    Mask::Instance()->ShowMask();
    _adType = adType;
    // The slot is filled before the host is called, so the answer finds its handler.
    _rewardVideoCallback = {owner, std::move(callback)};
    activity.call("playVideoAd", {static_cast<int>(_adType)});
}

void SDKManager::ShowCoolDown() const {
    const int seconds = static_cast<int>(std::ceil(DataManager::Instance()->ADCDTimes()));
    // Rounded up, so 12.3 shows as 13. The lower bound of 1 matters when the tip follows a refused
    // reward while the local timer is already at 0.
    TipsView::Instance()->ShowByKey("adcdtiming", {std::max(1, seconds)});
}

void SDKManager::PlayVideoCallBack(const std::string& data) {
    // Taken out first, so the slot is free on both paths and the handler may ask for another
    // video.
    const RewardVideoCallback callback = std::exchange(_rewardVideoCallback, {});
    Mask::Instance()->HideMask();
    // An empty text stands for failure. It leaves the cool-down untouched, so the player can try
    // again at once.
    if (data.empty()) {
        Log::info("reward video fail");
        return TipsView::Instance()->ShowByKey("rewardadfail");
    }
    Log::info("reward video success");
    // The cool-down restarts before the handler runs, so a handler that asks for another video
    // meets the new waiting time.
    DataManager::Instance()->ResetADCDTime();
    callback();
}

void SDKManager::PlayFullScreenCallBack(const std::string& skipped) {
    Log::info("full screen callback");
    std::exchange(_fullScreenCallback, {})(skipped == "true");
}

void SDKManager::PlayFeedAd(const Callback<>& before, Callback<> after) {
    _showingFeedAd = true;
    before();
    activity.call("showFeedAd", {});
    // `after` runs on a timer, not on an answer from the host, and also when the advert has been
    // closed earlier.
    startRoutine(Utils::DelayInvoke(std::move(after), feedAdTime));
}

void SDKManager::CloseFeedAd() {
    // The exchange lets one close through for each show; further calls do nothing.
    if (std::exchange(_showingFeedAd, false)) activity.call("closeFeedAd", {});
}

void SDKManager::CloseBannerAd() const {
    activity.call("closeBannerAd", {});
}

void SDKManager::Pay(const std::string& productId, const std::string& productName, const std::string& productDesc,
                     int price, std::function<void()> answered) {
    // An empty function would throw when called, so a no-op takes its place and both handlers
    // below can call it unchecked.
    if (!answered) answered = [] {};
    TcpManager::Instance()->Send<PreOrderReq, PreOrderResp>(
        *this, TcpUrlConst::PayShopItem, {productId},
        [=, this](const PreOrderResp& order) {
            answered();
            activity.call("pay", {order.orderId, productId, productName, productDesc, price});
        },
        [answered](const std::string&) {
            answered();
            TipsView::Instance()->ShowByKey("shop_pay_fail");
        });
}

}  // namespace orb
