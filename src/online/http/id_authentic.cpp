/*
 * Builds signed form posts for the real-name service and turns each answer into either a record or
 * an error code for the caller. A request lives in the pending list, which update() steps until it
 * is answered or its time is up. Answers are not kept by themselves: the caller passes a record to
 * setIDInfo(), and idState() judges whatever was last set or loaded. The application secret must
 * be set before a request is sent, since it goes into the signature.
 */
#include "online/http/id_authentic.hpp"

#include "engine/crypto/md5.hpp"
#include "engine/engine.hpp"
#include "engine/json/record.hpp"
#include "engine/log.hpp"
#include "engine/storage/stored_settings.hpp"
#include "framework/utils/utils.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/sdk/sdk_manager.hpp"

namespace orb {
namespace {

constexpr const char* storageKey = "ID_Morv";
constexpr int netErrorCode = 1001;
constexpr int statusToConfirm = 2;

class IDRequest final : public PendingPost {
public:
    IDRequest(WebCall call, const Object& owner, IdAuthentic::InfoHandler callbackHandler,
              IdAuthentic::ErrorHandler errorHandler)
        : PendingPost(std::move(call)),
          _callbackHandler(owner, std::move(callbackHandler)),
          _errorHandler(owner, std::move(errorHandler)) {}

private:
    void onBody(const std::string& body) override {
        // Three outcomes: an unreadable body is treated like a transport failure and gives 1001, a
        // code other than 0 is passed on as it is, and code 0 hands over the data, which the
        // handler must be ready to find absent.
        const auto reply = readRecord<CheckIDResp>(body, KeyMatch::Exact);
        if (!reply) return onFailure(Failure::Transport);
        if (reply->code != 0) return _errorHandler(reply->code);
        _callbackHandler(reply->data);
    }

    void onFailure(Failure failure) override {
        recordNetError(netErrorCode, failure == Failure::TimedOut ? "HandleTimeout:" : "HandleResponse:");
        _errorHandler(netErrorCode);
    }

    Callback<const std::optional<IDInfo>&> _callbackHandler;
    Callback<int> _errorHandler;
};

}  // namespace

// DataManager::Init() has to run first, as it puts the local key into the cipher used here. With
// nothing stored the record in memory stays as it was, but an unreadable one clears it.
void IdAuthentic::LoadIDInfo() {
    const std::string stored = engine().storage().getText(storageKey);
    if (stored.empty()) return;
    const auto json = DataManager::Instance()->decrypt(stored);
    idInfo = json ? readRecord<IDInfo>(*json, KeyMatch::Exact) : std::nullopt;
    if (!idInfo) Log::error("The stored real-name record cannot be read");
}

IdAuthentic::IdState IdAuthentic::idState() const {
    if (!idInfo) return IdState::NoRecord;
    // Age is tested before status: at 17 the state is Minor even with status 2, while at 18 status
    // 2 gives AdultToConfirm and other values give Adult.
    if (idInfo->age < adultAge) return IdState::Minor;
    return idInfo->status == statusToConfirm ? IdState::AdultToConfirm : IdState::Adult;
}

void IdAuthentic::setIDInfo(const IDInfo& data) {
    // Set before the enciphering, so the record holds for this run even if it cannot be stored.
    idInfo = data;
    const auto enciphered = DataManager::Instance()->encrypt(writeRecord(data, AbsentText::Empty));
    if (!enciphered) return Log::error("The real-name record is not stored: the local key is unusable");
    engine().storage().setText(storageKey, *enciphered);
}

void IdAuthentic::setAppSecret(const std::string& str) {
    const auto secret = AES::Decrypt(str);
    if (!secret) Log::error("The application secret of the version record cannot be deciphered");
    // A failure replaces an earlier secret with an empty one.
    AppSecret = secret.value_or("");
}

void IdAuthentic::sendCheckID(const std::string& checkName, const std::string& checkId, const Object& owner,
                              InfoHandler callbackHandler, ErrorHandler errorHandler) {
    Log::info("sendCheckID");
    const SDKManager& sdk = *SDKManager::Instance();
    // The signature covers this text, so a change in the order or spelling of the parameters
    // changes it too.
    const std::string parameters =
        fmt::format("app_id={0}&id_card={1}&player_id={2}&real_name={3}&sub_app_id={4}", sdk.GetAppID(), checkId,
                    playerData().PlayerID, checkName, sdk.GetSubAppID());
    Send(Url + CheckID, GetSendStr(parameters, AppSecret), owner, std::move(callbackHandler), std::move(errorHandler));
}

void IdAuthentic::sendQuery(const Object& owner, InfoHandler callbackHandler, ErrorHandler errorHandler) {
    Log::info("sendQuery");
    const SDKManager& sdk = *SDKManager::Instance();
    const std::string parameters =
        fmt::format("app_id={0}&player_id={1}&sub_app_id={2}&time={3}", sdk.GetAppID(), playerData().PlayerID,
                    sdk.GetSubAppID(), Utils::GetTimeStamp(TimeUtils::localNow()) / 1000);
    Send(Url + QueryName, GetSendStr(parameters, AppSecret), owner, std::move(callbackHandler),
         std::move(errorHandler));
}

// The values stand as they are, not percent-encoded: the service checks the signature over exactly this text.
std::string IdAuthentic::GetSendStr(const std::string& str, const std::string& AppSecret) {
    // For "a=1" and the secret "k" the hash is taken over "a=1:k" and the result is "a=1&sign="
    // plus the digest; the secret itself is not part of what is sent.
    return str + "&sign=" + md5Hex(str + ":" + AppSecret);
}

void IdAuthentic::Send(const std::string& url, const std::string& data, const Object& owner,
                       InfoHandler callbackHandler, ErrorHandler errorHandler) {
    if (data.empty()) return;
    WebCall call{url, _cryption.ConductEncryption(data), {{"Content-Type", "application/x-www-form-urlencoded"}}};
    _requests.start(
        std::make_shared<IDRequest>(std::move(call), owner, std::move(callbackHandler), std::move(errorHandler)),
        Timeout);
}

}  // namespace orb
