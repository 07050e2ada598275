// The rows of the configuration tables. Time stamps are Unix milliseconds, real-money prices are hundredths, and a
// reward text is read with `parseReward`.
#pragma once

#include <cstdint>

#include "framework/tables/rewards.hpp"

namespace orb {

struct AchievementConfig {
    int careerLevel = 0;
    int minStarCount = 0;
    int maxStarCount = 0;  // excluded
    std::string des;
    std::string icon;
    ORB_FIELDS(careerLevel, minStarCount, maxStarCount, des, icon)
};

struct ActiveRewardConfig {
    std::string activityId;
    std::string reward;
    std::string icon;
    int activeScore = 0;  // the points at which the chest opens
    int modeType = 0;     // the spacing of the ladder's node
    ORB_FIELDS(activityId, reward, icon, activeScore, modeType)
};

struct ActiveScoreConfig {
    std::string subType;
    int minScore = 0;
    int maxScore = 0;
    ORB_FIELDS(subType, minScore, maxScore)
};

struct ActivityConfig {
    int id = 0;
    std::string productId;
    std::string activityDesc;
    std::string rewardDesc;
    int price = 0;
    std::vector<RewardItem> rewards;
    ORB_FIELDS(id, productId, activityDesc, rewardDesc, price, rewards)
};

struct ActivityTimeConfig {
    std::string activityId;
    std::int64_t endTimeStamp = 0;
    ORB_FIELDS(activityId, endTimeStamp)
};

struct AdConfig {
    int fixedAdId = 0;
    int timeInterval = 0;
    int adCount = 0;  // videos allowed a day
    std::string dec;
    std::string icon;
    RewardItem rewardItem;
    ORB_FIELDS(fixedAdId, timeInterval, adCount, dec, icon, rewardItem)
};

struct AdRewardConfig {
    int adCount = 0;  // videos watched today that open the box
    std::string icon;
    std::string describe;
    ORB_FIELDS(adCount, icon, describe)
};

// A card (1 to 28) or a perk (from 1001).
struct CardConfig {
    int ID = 0;
    std::string cardName;
    int detonateID = 0;
    int color = 0;  // the page of the card screen; -1 for none
    std::string res;
    std::string des;
    int needSel = 0;  // 0 no target, 1 one ball, 2 a swap, 3 two balls
    std::string itemId;
    int cost = 0;
    std::string ban;
    int limitStar = 0;
    int quality = 0;  // 0 or less for perks
    ORB_FIELDS(ID, cardName, detonateID, color, res, des, needSel, itemId, cost, ban, limitStar, quality)
};

struct CardPriceConfig {
    int cardId = 0;
    int cardPrice = 0;
    int disCount = 0;  // tenths
    ORB_FIELDS(cardId, cardPrice, disCount)
};

struct CupCountRewardConfig {
    std::vector<RewardItem> rewardItems;
    int cupCount = 0;
    int segment = 0;
    ORB_FIELDS(rewardItems, cupCount, segment)
};

// Where and for how long a clear animation plays.
struct DetonateConfig {
    int ID = 0;
    std::string url;
    std::string resName;
    std::string aniName;
    int posType = 0;  // 0 or 3 on the cell, 1 along its row, 2 along its column
    float elapsedTime = 0;
    float offX = 0;
    float offY = 0;
    float rotationZ = 0;
    ORB_FIELDS(ID, url, resName, aniName, posType, elapsedTime, offX, offY, rotationZ)
};

struct ItemConfig {
    std::string itemId;
    int itemType = 0;
    std::string itemName;
    std::string iconName;
    std::string desc;
    int quality = 0;
    int weight = 0;
    int sort = 0;  // the order in the reward pop-up
    ORB_FIELDS(itemId, itemType, itemName, iconName, desc, quality, weight, sort)
};

struct PerkPriceConfig {
    std::string propId;
    int propPrice = 0;
    ORB_FIELDS(propId, propPrice)
};

struct ProductConfig {
    int id = 0;
    std::string productId;
    std::string productName;
    int productPrice = 0;
    int count = 0;
    int extraCount = 0;
    std::int64_t startTimeStamp = 0;
    std::int64_t endTimeStamp = 0;
    std::string disCount;
    ORB_FIELDS(id, productId, productName, productPrice, count, extraCount, startTimeStamp, endTimeStamp, disCount)
};

struct SeasonRewardConfig {
    std::string seasonId;
    std::vector<RewardItem> rewards;
    int segmentId = 0;
    ORB_FIELDS(seasonId, rewards, segmentId)
};

struct SeasonTimeConfig {
    std::string seasonId;
    std::int64_t startTimeStamp = 0;
    std::int64_t endTimeStamp = 0;
    ORB_FIELDS(seasonId, startTimeStamp, endTimeStamp)
};

struct SegmentConfig {
    int segment = 0;
    int minCupCount = 0;
    int maxCupCount = 0;  // excluded
    int addCupCount = 0;
    int reduceCupCount = 0;
    std::string segmentIcon;
    ORB_FIELDS(segment, minCupCount, maxCupCount, addCupCount, reduceCupCount, segmentIcon)
};

struct ShopItemConfig {
    std::string shopId;
    std::string iconName;
    int shopType = 0;  // 2 one reward, 3 three rewards
    int cnType = 0;    // 1 gold, 2 gold in tens, 3 free or for a video, any other money
    int price = 0;
    std::string itemDesc;
    std::string reward1;
    std::string reward2;
    std::string reward3;
    int minStar = 0;
    int maxStar = 0;
    int buyCount = 0;
    int freeCount = 0;
    ORB_FIELDS(shopId, iconName, shopType, cnType, price, itemDesc, reward1, reward2, reward3, minStar, maxStar,
               buyCount, freeCount)
};

struct TaskConfig {
    int taskId = 0;
    int taskType = 0;  // 1 daily, 2 achievement
    int subType = 0;
    int count = 0;
    std::string desc;
    std::string reward;
    int preTaskId = 0;
    int activeScore = 0;
    int tagType = 0;    // 1 marks a task of the activity
    int isWatchAd = 0;  // the reward needs a video
    ORB_FIELDS(taskId, taskType, subType, count, desc, reward, preTaskId, activeScore, tagType, isWatchAd)
};

}  // namespace orb
