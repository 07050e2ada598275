#include "app/desktop_host.hpp"

#include "app/advert_placeholder.hpp"
#include "engine/crypto/guid.hpp"
#include "engine/crypto/md5.hpp"
#include "engine/engine.hpp"
#include "engine/json/record.hpp"
#include "engine/log.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/storage/files.hpp"
#include "engine/web/web.hpp"
#include "online/requests/login_records.hpp"

namespace orb {
namespace {

constexpr std::size_t identifierLength = 32;

struct Order {
    std::string orderId, productId, productName, productDesc;
    int price = 0;
    ORB_FIELDS(orderId, productId, productName, productDesc, price)
};

// In a file of its own, written once: it is the only key to the platform account's player, and must outlive stored
// settings that are set aside.
std::string loadOrMakeIdentifier(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return newGuidDigits();
    const std::filesystem::path file = dataDir / "device_id";
    const auto kept = readWholeFile(file);
    if (kept && kept->size() >= identifierLength) return kept->substr(0, identifierLength);
    // It may be readable at the next launch; written over, its player would be lost for good.
    if (std::error_code ignored; !kept && std::filesystem::exists(std::filesystem::symlink_status(file, ignored))) {
        Log::error("The device id in {} cannot be read, so this run has a guest account of its own", file.string());
        return newGuidDigits();
    }
    std::string made = newGuidDigits();
    if (const auto error = writeFileAtomically(file, made + "\n")) {
        Log::error("The device id is not saved in {}, so this guest account ends with the run: {}", file.string(),
                   error.message());
    }
    return made;
}

// The answer goes to whoever listened when the question was asked, and to nobody if the client has restarted since.
void answerLater(Host::Listener listener, std::string_view callback, std::string text) {
    engine().post([listener = std::move(listener), callback, text = std::move(text)] { listener(callback, text); });
}

Routine reportOrder(WebCall call) {
    const WebRequest request = engine().web().send(call);
    while (!request.reply()) co_await nextFrame();
    if (request.reply()->failed()) Log::error("The order was not reported: {}", request.reply()->error);
}

}  // namespace

Host::Value DesktopHost::call(std::string_view method, const std::vector<Value>& args) {
    if (method == "checkAudit") return settings_.checkAudit;
    if (method == "auditTime") return settings_.auditTime;
    if (method == "getVersionURL") return settings_.versionUrl;
    if (method == "getAppID") return settings_.appId;
    if (method == "getSubAppID") return settings_.subAppId;

    if (method == "SDKLogin") logIn();
    if (method == "playVideoAd") playVideo();
    if (method == "pay") pay(args);
    if (method == "exit") engine().quit();
    // The rest are analytics and other kinds of advert, which a desktop does without.
    return {};
}

std::string DesktopHost::deviceIdentifier() {
    if (deviceIdentifier_.empty()) deviceIdentifier_ = loadOrMakeIdentifier(engine().config().dataDir);
    return deviceIdentifier_;
}

void DesktopHost::logIn() {
    // Derived each time, so the token is stored nowhere.
    const SDKLoginReq account{.sdkUserId = "desktop-" + md5Hex("user:" + deviceIdentifier()),
                              .userToken = md5Hex("token:" + deviceIdentifier() + ":" + localKey_)};
    answerLater(listener, "SDKLoginCallback", writeRecord(account));
}

void DesktopHost::playVideo() {
    if (advert_) advert_->destroy();
    const auto ended = [asker = listener](bool watched) {
        answerLater(asker, "PlayVideoCallBack", watched ? "watched" : "");
    };
    advert_ = engine().scenes().overlay().spawn<AdvertPlaceholder>("AdvertPlaceholder", ended).node();
}

void DesktopHost::pay(const std::vector<Value>& args) {
    if (settings_.payUrl.empty()) return;
    const auto text = [&](std::size_t index) { return std::get<std::string>(args.at(index)); };
    const Order order{text(0), text(1), text(2), text(3), std::get<int>(args.at(4))};
    startRoutine(reportOrder({settings_.payUrl, writeRecord(order), {{"Content-Type", "application/json"}}}));
}

}  // namespace orb
