// The server's record of one player. It comes with the login and is replaced whole by each push.
// Times are Unix times in milliseconds.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/json/fields.hpp"

namespace orb {

struct ActivityScore {
    std::string activityId;
    int score = 0;
    ORB_FIELDS(activityId, score)
};

struct TaskInfo {
    int taskId = 0;
    int curCount = 0;
    bool isReceive = false;
    ORB_FIELDS(taskId, curCount, isReceive)
};

struct OrderInfo {
    std::string productId;
    bool isComplete = false;
    ORB_FIELDS(productId, isComplete)
};

struct SeasonInfo {
    std::string seasonId;
    int initSegment = 0;
    int cupRewardSegment = 0;
    int maxCupCount = 0;
    int currentCupCount = 0;
    int segment = 0;
    ORB_FIELDS(seasonId, initSegment, cupRewardSegment, maxCupCount, currentCupCount, segment)
};

struct AdTypeInfo {
    int adCount = 0;
    ORB_FIELDS(adCount)
};

struct AdInfo {
    int todayAdCount = 0;
    int totalAdCount = 0;
    std::map<int, AdTypeInfo> adInfoMap;   // by advert slot
    std::map<int, bool> adCountRewardMap;  // boxes taken, by the count that opens them
    ORB_FIELDS(todayAdCount, totalAdCount, adInfoMap, adCountRewardMap)
};

struct BattleEndReward {
    int winCount = 0;  // the current streak
    int doubleRewardWinCount = 0;
    std::int64_t doubleRewardEndTime = 0;
    ORB_FIELDS(winCount, doubleRewardWinCount, doubleRewardEndTime)
};

struct PropInfo {
    int propLeft = 0;
    int propRight = 0;
    ORB_FIELDS(propLeft, propRight)
};

struct DetailInfo {
    std::string nickName;
    std::string icon;
    int money = 0;
    std::int64_t lastTaskTime = 0;
    bool isFreeReNickName = false;
    int starCount = 0;
    int seasonCupCount = 0;
    int winCount = 0;
    std::vector<int> cupCountRewardList;  // season milestones taken
    bool isFirst = false;                 // has not entered a tournament yet
    std::int64_t monthCardEndTime = 0;
    ActivityScore activityScore;
    std::map<int, TaskInfo> taskInfoMap;
    std::vector<int> activeRewardList;  // activity milestones taken
    std::map<std::string, int> packageItemMap;
    std::map<std::string, OrderInfo> orderInfoMap;  // by product id
    std::map<std::string, int> shopItemMap;         // times bought, by shop id
    SeasonInfo seasonInfo;
    AdInfo adInfo;
    BattleEndReward battleEndReward;
    std::vector<int> cardIdList;
    std::map<int, std::int64_t> freecardMap;  // end of each card's free cool-down
    bool guidanceCheckpoints = false;         // the tutorial has been seen
    PropInfo propInfo;
    ORB_FIELDS(nickName, icon, money, lastTaskTime, isFreeReNickName, starCount, seasonCupCount, winCount,
               cupCountRewardList, isFirst, monthCardEndTime, activityScore, taskInfoMap, activeRewardList,
               packageItemMap, orderInfoMap, shopItemMap, seasonInfo, adInfo, battleEndReward, cardIdList, freecardMap,
               guidanceCheckpoints, propInfo)
};

}  // namespace orb
