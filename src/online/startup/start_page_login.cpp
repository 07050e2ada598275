// The start page's two ways to log in: with the host's platform account, and with a typed one.
#include "engine/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "framework/tables/table_manager.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/utils/json_utils.hpp"
#include "online/http/net_work.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/playerdata/saved_account.hpp"
#include "online/requests/addresses.hpp"
#include "online/requests/login_records.hpp"
#include "online/sdk/sdk_manager.hpp"
#include "online/startup/account_entries.hpp"
#include "online/startup/start_page.hpp"

namespace orb {
namespace {

// Nothing, with a line in the log, if the text is not such a record.
template <class T>
std::optional<T> readLogged(std::string_view json, std::string_view what) {
    // FromJson fills `problem` only for the log line; callers learn of a failure through the empty
    // optional alone.
    std::string problem;
    auto record = Utils::FromJson<T>(json, &problem);
    if (!record) Log::error("{} cannot be read: {}", what, problem);
    return record;
}

// A reply that cannot be read counts as a failed request.
template <class Resp, class Req>
void post(const Object& owner, const char* id, const Req& req, std::function<void(const Resp&)> answered,
          const std::function<void()>& failed) {
    // The reply arrives after post has returned, so the lambda keeps its own copies of both
    // callbacks. `id` is captured as a bare pointer, so its text must outlive the request.
    const auto onReply = [id, answered = std::move(answered), failed](const std::string& reply) {
        const auto resp = readLogged<Resp>(reply, fmt::format("The reply to {}", id));
        resp ? answered(*resp) : failed();
    };
    // `failed` is handed over a second time here, so a request that NetWork gives up on and a
    // reply that does not parse end in the same place.
    NetWork::Instance()->Send(id, writeRecord(req, AbsentText::Empty), owner, onReply, failed);
}

// Turns an accepted login into the global player's state. The caller parses `detail` beforehand,
// so by the time anything shared is changed there is nothing left to refuse.
void beginSession(const LoginResp& resp, DetailInfo detail) {
    NetWork::Instance()->InitTcpInfo(resp.tcpServer, resp.tcpPort);
    PlayerData& player = playerData();
    player.detalInfo = std::move(detail);
    player.PlayerID = resp.playerId;
    player.isLotteryOpen = resp.isLotteryOpen;
    player.RuleItems = resp.rules;
    player.unlockDailyModeCup = resp.unlockDailyModeCup;
    DataManager::Instance()->MessageRegiste();
    TableManager::Init(resp.configList);
    player.seasonReward = resp.seasonRewards;
    player.UpdateRole();
    // UpdateRole has just run with the season's rewards alone in the list; the month card's are
    // appended behind them, so the order of these last three statements matters.
    player.seasonReward.insert(player.seasonReward.end(), resp.monthCardRewards.begin(), resp.monthCardRewards.end());
}

}  // namespace

// For Tab::Login this shows RegisterOff and LoginObj and hides the other two. All four are set on
// each call, so the result does not depend on what was visible before.
void StartPage::OnClickToogle(Tab type) {
    LoginOff->setActive(type == Tab::Register);
    RegisterOff->setActive(type == Tab::Login);
    LoginObj->setActive(type == Tab::Login);
    RegisterObj->setActive(type == Tab::Register);
}

// loginTaken_ is only read here, not set, so a typed account can still be submitted while the host
// is asked. That is why the callback has to check it again.
void StartPage::askHostForAccount() {
    if (SDKManager::Instance()->InAudit()) return enterReviewSession();
    if (loginTaken_) return ShowMessage(localized("login_busy"));
    GuestBtn->setActive(false);
    SDKManager::Instance()->SDKLogin(*this, [this](const std::string& text) {
        // The player may have turned to the account panel while the host was being asked.
        if (loginTaken_) return;
        // An empty text means that the host gave no account and is not logged, while an unreadable
        // one is. Both bring the button back without a message.
        const auto account = text.empty() ? std::nullopt : readLogged<SDKLoginReq>(text, "The host's account");
        account ? verifyPlatformAccount(*account) : offerLoginAgain();
    });
}

// Takes the login before posting. From here each outcome must reach offerLoginAgain or go on to
// sendLogin, or later attempts would be answered with "login_busy".
void StartPage::verifyPlatformAccount(const SDKLoginReq& account) {
    loginTaken_ = true;
    post<SDKLoginResp>(
        *this, HttpUrlConst::SDKLogin, account,
        [this](const SDKLoginResp& resp) {
            // The flag stays set across both requests. No save is queued on this path, so a
            // platform login stores no account.
            resp.success ? sendLogin({.isGuestLogin = true, .loginUser = resp.sdkUserId}) : offerLoginAgain();
        },
        [this] { onLoginRequestFailed(); });
}

void StartPage::submitLogin() {
    submitAccount({.loginUser = AccountField->text(), .loginPwd = PwdField->text()});
}

void StartPage::submitRegistration() {
    const LoginReq req{.isRegister = true, .loginUser = RegisterAccField->text(), .loginPwd = RegisterPwdField->text()};
    const auto fault = faultOfEntries(req.loginUser, req.loginPwd, RegisterPwdField2->text());
    // faultOfEntries returns the key of a text to show, and an empty key when the entries may be
    // sent.
    if (!fault.empty()) return ShowMessage(localized(fault));
    submitAccount(req);
}

// The order of the checks decides the answer: empty fields are refused even during an audit, and
// an audit session begins before the connection is looked at.
void StartPage::submitAccount(const LoginReq& req) {
    if (req.loginUser.empty() || req.loginPwd.empty()) return ShowMessage(localized("login_null"));
    if (SDKManager::Instance()->InAudit()) return enterReviewSession();
    // Before the handshake the password would travel under the key that every copy of the game holds.
    if (!NetWork::Instance()->connected()) return ShowMessage(localized("start_netFail"));
    if (loginTaken_) return ShowMessage(localized("login_busy"));

    loginTaken_ = true;
    // Copies the entries because they are needed only after the reply. A refused password is thus
    // not stored.
    _sueecssCall = [req] { saveAccount(req.loginUser, req.loginPwd); };
    sendLogin(req);
}

void StartPage::sendLogin(const LoginReq& req) {
    post<LoginResp>(
        *this, HttpUrlConst::Login, req, [this](const LoginResp& resp) { onLoginReply(resp); },
        [this] { onLoginRequestFailed(); });
}

void StartPage::onLoginReply(const LoginResp& resp) {
    Log::info("登录回调");
    if (resp.status != 0) {
        // The status becomes part of the text's key: status 2 shows "login_fail_2".
        ShowMessage(localized(fmt::format("login_fail_{}", resp.status)));
        return offerLoginAgain();
    }
    // Guards the [0] against an empty list. The view points into `resp`, so it must not be kept
    // beyond this call.
    const std::string_view detailJson = resp.dataItemList.empty() ? std::string_view() : resp.dataItemList[0].dataValue;
    auto detail = readLogged<DetailInfo>(detailJson, "The player's record");
    if (!detail) return onLoginRequestFailed();

    beginSession(resp, std::move(*detail));
    // The exchange empties the member before the call, so the save runs at most once.
    if (const auto save = std::exchange(_sueecssCall, {})) save();
    leaveLogin(State::PreCheck);
}

void StartPage::onLoginRequestFailed() {
    ShowMessage(localized("start_netFail"));
    offerLoginAgain();
}

// Undoes everything a login attempt has set. Were the queued save kept, a typed account that
// failed could be stored by a later platform login.
void StartPage::offerLoginAgain() {
    loginTaken_ = false;
    _sueecssCall = {};
    GuestBtn->setActive(true);
}

// A store's reviewer looks round the lobby as an empty player with the packaged tables; no server hears of it.
void StartPage::enterReviewSession() {
    LocalizationManager::Instance()->Init();
    TableManager::Init();
    leaveLogin(State::EnterGame);
}

// Both sessions end here, but with different states: a real login goes to PreCheck, a reviewer
// straight to EnterGame. loginTaken_ is not reset, so a host's answer that arrives after a typed
// login is still ignored.
void StartPage::leaveLogin(State next) {
    GuestBtn->setActive(false);
    RegisterOpen->setActive(false);
    LoginRoot->setActive(false);
    ShowTips->setActive(false);
    _state = next;
}

}  // namespace orb
