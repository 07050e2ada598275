// The lobby's requests with their replies: buying, claiming, drawing and the profile. A `state` or `status` is a result
// code (result_codes.hpp).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "framework/tables/rewards.hpp"

namespace orb {

// Carried by a request that may follow a rewarded advert.
struct ADInfo {
    std::optional<std::string> adId;  // a fresh GUID without hyphens; absent when no advert was watched
    int adType = 0;
    ORB_FIELDS(adId, adType)
};

struct BuyCardReq {
    int buyCardType = 0;  // 1 from a card item, 2 from the card screen
    int cardId = 0;
    ORB_FIELDS(buyCardType, cardId)
};

struct BuyCardResp {
    int state = 0;
    ORB_FIELDS(state)
};

struct BuyPropReq {
    int buyPropType = 0;
    // Text here, while ChangePropReq and UsePropReq hold propId as an int, so an id passed between
    // them needs converting.
    std::string propId;
    ORB_FIELDS(buyPropType, propId)
};

struct BuyPropResp {
    int state = 0;
    std::vector<DisplayItem> displayItems;
    ORB_FIELDS(state, displayItems)
};

struct ChangePropReq {
    // The two places match PropInfo::propLeft and propRight. The default 0 names neither, so it
    // must be set.
    int propPosition = 0;  // 1 left, 2 right
    int propId = 0;
    ORB_FIELDS(propPosition, propId)
};

struct ChangePropResp {
    int state = 0;
    ORB_FIELDS(state)
};

struct BuyStoreItemReq : ADInfo {
    std::string shopId;
    // The inherited adId and adType are named again beside shopId, so that one flat list covers
    // the base and the derived struct. The other requests built on ADInfo do the same.
    ORB_FIELDS(shopId, adId, adType)
};

struct BuyStoreItemResp {
    int state = 0;
    std::vector<DisplayItem> displayItems;
    ORB_FIELDS(state, displayItems)
};

struct PreOrderReq {
    std::string productId;
    ORB_FIELDS(productId)
};

// Lists no goods, unlike BuyStoreItemResp: it only identifies the order, and the items appear in
// CheckOrderResp or PublishClientPayInfo.
struct PreOrderResp {
    std::string orderId;
    ORB_FIELDS(orderId)
};

struct CheckOrderResp {
    std::vector<DisplayItem> displayItems;
    ORB_FIELDS(displayItems)
};

struct PublishClientPayInfo {
    std::vector<DisplayItem> displayItems;
    ORB_FIELDS(displayItems)
};

struct TaskRewardReq : ADInfo {
    int taskId = 0;
    ORB_FIELDS(taskId, adId, adType)
};

struct TaskRewardResp {
    int state = 0;
    std::vector<DisplayItem> displayItems;
    ORB_FIELDS(state, displayItems)
};

struct ActiveRewardReq {
    int activeScore = 0;
    ORB_FIELDS(activeScore)
};

// Has no state, unlike TaskRewardResp, so a refusal cannot be read from this record and has to
// show in Response::status.
struct ActiveRewardResp {
    std::vector<DisplayItem> displayItems;
    ORB_FIELDS(displayItems)
};

struct SegmentRewardReq {
    // Names the milestone by its cup count, the way DetailInfo::cupCountRewardList records those
    // already taken.
    int cupCount = 0;
    ORB_FIELDS(cupCount)
};

struct SegmentRewardResp {
    std::vector<DisplayItem> displayItems;
    ORB_FIELDS(displayItems)
};

struct RandomItemReq : ADInfo {
    // The default is false, so a caller that forgets to set it draws a new offer instead of taking
    // the one on show.
    bool isReceive = false;  // true takes the offer, false draws a new one
    std::string uuid;
    ORB_FIELDS(isReceive, uuid, adId, adType)
};

struct RandomItemResp {
    std::vector<std::string> itemIds;
    ORB_FIELDS(itemIds)
};

struct RouletteItemReq {
    int rouletteType = 0;
    ORB_FIELDS(rouletteType)
};

struct RouletteItemResp {
    std::vector<ItemProConfig> itemProConfigs;
    ORB_FIELDS(itemProConfigs)
};

struct UseRouletteReq {
    int rouletteType = 0;
    int rouletteId = 0;
    ORB_FIELDS(rouletteType, rouletteId)
};

struct UseRouletteResp {
    int itemIndex = 0;
    std::vector<DisplayItem> displayItems;
    ORB_FIELDS(itemIndex, displayItems)
};

struct BindUserReq {
    std::string loginUser;
    std::string loginPwd;
    ORB_FIELDS(loginUser, loginPwd)
};

struct BindUserResp {
    // Reads backwards as a truth value: `if (isBind)` holds for a refusal, so compare with 0.
    int isBind = 0;  // 0 when bound, else the refusal code
    ORB_FIELDS(isBind)
};

struct AdRewardReq : ADInfo {
    int fixedAdId = 0;
    ORB_FIELDS(fixedAdId, adId, adType)
};

struct AdRewardResp {
    int status = 0;
    // Names the slot again, so the new counts can be applied from the reply alone.
    int fixedAdId = 0;
    int adWatchCount = 0;
    std::vector<DisplayItem> displayItems;
    int todayAdCount = 0;
    ORB_FIELDS(status, fixedAdId, adWatchCount, displayItems, todayAdCount)
};

struct AdCountRewardReq {
    // The count that opens the box, not the player's current total: 5 asks for the box that opens
    // at five adverts.
    int adCount = 0;
    ORB_FIELDS(adCount)
};

struct AdCountRewardResp {
    // Keyed like AdInfo::adCountRewardMap: an entry 5 with true means that the box for five
    // adverts has been taken.
    std::map<int, bool> adCountRewardMap;
    std::vector<DisplayItem> displayItems;
    ORB_FIELDS(adCountRewardMap, displayItems)
};

struct AchievementReq {
    ORB_FIELDS()
};

struct AchievementItem {
    int achievementType = 0;
    int count = 0;
    ORB_FIELDS(achievementType, count)
};

struct AchievementResp {
    std::vector<AchievementItem> achievementItems;
    ORB_FIELDS(achievementItems)
};

struct RenameReq {
    int updateType = 0;  // 1 name, 2 head picture
    // One text serves both uses, and updateType decides whether it is read as a name or as a
    // picture. The spelling is also the one in ORB_FIELDS, so renaming the member changes the
    // record's field.
    std::string filedValue;
    ORB_FIELDS(updateType, filedValue)
};

struct RenameResp {
    int state = 0;
    ORB_FIELDS(state)
};

}  // namespace orb
