// What the start page checks after the login: whether a real-name check is due here, and then the check itself.
#include "engine/json/record.hpp"
#include "engine/log.hpp"
#include "online/http/id_authentic.hpp"
#include "online/http/net_work.hpp"
#include "online/sdk/sdk_manager.hpp"
#include "online/startup/id_page.hpp"
#include "online/startup/start_page.hpp"

namespace orb {
namespace {

// Failures 1 and 2 offer another try; the third refuses.
constexpr int maxFailedChecks = 3;

// A reply that cannot be read takes the same path as none.
template <class T>
Routine fetch(std::string url, std::function<void(const T&)> answered, std::function<void()> failed) {
    // `failed` is copied, not moved, as Request needs it too for a missing reply.
    const auto onReply = [answered = std::move(answered), failed](const std::string& reply) {
        std::string problem;
        if (const auto record = readRecord<T>(reply, KeyMatch::Exact, &problem)) return answered(*record);
        Log::error("A start-up check got a reply that cannot be read: {}", problem);
        failed();
    };
    return NetWork::Request(std::move(url), onReply, failed);
}

}  // namespace

// The region lookup reads needCheckID and regionNames, so CheckIP is set only once they are
// stored. Without a readable reply the page goes straight to EnterGame.
void StartPage::fetchVersion() {
    startRoutine(fetch<VersionJson>(
        SDKManager::Instance()->GetVersionURL(),
        [this](const VersionJson& version) {
            needCheckID = version.CheckIds == 1;
            regionNames = version.regionNames;
            IdAuthentic::Instance()->setAppSecret(version.AppSecret);
            _state = State::CheckIP;
        },
        [this] { _state = State::EnterGame; }));
}

void StartPage::lookUpRegion() {
    // Reads needCheckID when it is called, so it sees the change made below; if the lookup fails,
    // the value from the version reply stands.
    const auto goOn = [this] { _state = needCheckID ? State::CheckID : State::EnterGame; };
    startRoutine(fetch<IPInfo>(
        geoUrl_,
        [this, goOn](const IPInfo& place) {
            // The place can only lift the check, never impose one: a region missing from
            // regionNames sets the flag to false.
            needCheckID = needCheckID && place.status == "success" && place.country == "China" &&
                          std::ranges::count(regionNames, place.regionName) > 0;
            goOn();
        },
        goOn));
}

// Sorts the player by the stored info. The two queries differ on error: without a record the panel
// opens, while an adult still to be confirmed goes on into the game.
void StartPage::checkRealName() {
    using IdState = IdAuthentic::IdState;
    IdAuthentic& service = *IdAuthentic::Instance();
    const auto answered = [this](const std::optional<IDInfo>& info) { checkIDs(info, Asked::ByQuery); };

    service.LoadIDInfo();
    switch (service.idState()) {
        case IdState::NoRecord: return service.sendQuery(*this, answered, [this](int) { idPanel->onOpen(*this); });
        case IdState::Minor: return refuse("IdAuthentic_age");
        case IdState::AdultToConfirm:
            return service.sendQuery(*this, answered, [this](int) { _state = State::EnterGame; });
        case IdState::Adult: _state = State::EnterGame;
    }
}

void StartPage::sendCheckID(const std::string& checkName, const std::string& checkId) {
    IdAuthentic::Instance()->sendCheckID(
        checkName, checkId, *this, [this](const std::optional<IDInfo>& info) { checkIDs(info, Asked::BySubmission); },
        [this](int code) {
            Log::error("errorCode:{}", code);
            showCheckFail();
        });
}

// Missing info or status 0 costs one try after a submission, while after a query it just opens the
// panel.
void StartPage::checkIDs(const std::optional<IDInfo>& info, Asked asked) {
    if (!info || info->status == 0) return asked == Asked::BySubmission ? showCheckFail() : idPanel->onOpen(*this);

    IdAuthentic::Instance()->setIDInfo(*info);
    idPanel->setActive(false);
    // An age equal to adultAge passes.
    if (info->age < IdAuthentic::adultAge) return refuse("IdAuthentic_age");
    _state = State::EnterGame;
}

// Confirming the tip opens the panel again, and onOpen re-enables the submit button that the last
// try disabled.
void StartPage::showCheckFail() {
    idPanel->setActive(false);
    if (++checkIDCount >= maxFailedChecks) return refuse("IdAuthentic_failMax");
    showTip("IdAuthentic_fail", [this] {
        TipsObj->setActive(false);
        idPanel->onOpen(*this);
    });
}

// Sets no state, so the page stays in Wait and the tip's button can only quit.
void StartPage::refuse(std::string_view tipKey) {
    showTip(tipKey, [] { SDKManager::Instance()->GameQuit(); });
}

}  // namespace orb
