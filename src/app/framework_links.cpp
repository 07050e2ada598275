/*
 * Forwards the framework's host calls to the SDK manager, and its reward calls to the SDK manager,
 * the TCP manager and the player data. A reroll goes through a video and then a request, while
 * taking the reward needs only the request. Both requests share one address and one record type,
 * told apart by the flag in the middle.
 */
#include "app/framework_links.hpp"

#include "cards/data/card_util.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/requests/tcp_manager.hpp"
#include "online/sdk/watched_advert.hpp"

namespace orb {

bool SdkHostLink::InAudit() const {
    return SDKManager::Instance()->InAudit();
}

void SdkHostLink::UIEvent(const std::string& window, const std::string& button) {
    SDKManager::Instance()->UIEvent(window, button);
}

void SdkHostLink::PlayFeedAd(Callback<> before, Callback<> after) {
    SDKManager::Instance()->PlayFeedAd(before, std::move(after));
}

void SdkHostLink::CloseFeedAd() {
    SDKManager::Instance()->CloseFeedAd();
}

void SdkHostLink::CloseBannerAd() {
    SDKManager::Instance()->CloseBannerAd();
}

void OnlineRewardBackend::reroll(const std::string& uuid, Offered offered, Failed failed) {
    // The request is sent from the advert's callback, so the server hears nothing of a reroll
    // until that runs.
    SDKManager::Instance()->PlayVideoAd(AdType::RandomCard, *this, [this, uuid, offered, failed] {
        const RandomItemReq req{watchedAdvert(AdType::RandomCard), false, uuid};
        TcpManager::Instance()->Send<RandomItemReq, RandomItemResp>(
            *this, TcpUrlConst::RandomCard, req, [offered](const RandomItemResp& resp) { offered(resp.itemIds); },
            [failed](const std::string& error) {
                // Comes before the caller's own handler, for a request that failed after the
                // advert.
                tellRewardUnclaimed();
                failed(error);
            });
    });
}

void OnlineRewardBackend::take(const std::string& uuid, Callback<> taken, Failed failed) {
    // No advert goes with this one, and the flag is true where a reroll sends false.
    const RandomItemReq req{{}, true, uuid};
    TcpManager::Instance()->Send<RandomItemReq, RandomItemResp>(
        *this, TcpUrlConst::RandomCard, req, [taken](const RandomItemResp&) { taken(); }, failed);
}

int OnlineRewardBackend::itemCount(const std::string& itemId) const {
    return playerData().GetItemCount(itemId);
}

bool OnlineRewardBackend::isLotteryOpen() const {
    return playerData().isLotteryOpen;
}

int OnlineRewardBackend::cardColor(const std::string& itemId) const {
    return CardUtil::GetCardColorByItemID(itemId);
}

}  // namespace orb
