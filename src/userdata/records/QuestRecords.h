#pragma once

#include <cstdint>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"

// The hero's quest-like records: daily quests, achievements, the seven-day
// campaign and the request event, all counted by the rule engine through
// saved progress counters.
namespace userdata {

// One counter of the rule engine; -1 means created but not yet given its
// initial value.
struct Progress {
    int32_t propertyId = 0;
    int32_t progressValue = 0;

    static const platform::json::FieldTable<Progress>& JsonFields();
};

struct DailyQuestStatus {
    int32_t questId = 0;
    bool isClaimed = false;
    bool isUnlock = false;

    static const platform::json::FieldTable<DailyQuestStatus>& JsonFields();
};

struct DailyQuestData {
    int32_t lastRefreshTimeInSeconds = 0;
    std::vector<int32_t> questIds;
    int32_t masterQuestId = 0;
    std::vector<Progress> progresses;
    // Keyed by the quest id in decimal.
    platform::json::OrderedMap<DailyQuestStatus> questStatuses;
    DailyQuestStatus masterQuestStatus;
    bool isNewDailyQuest = true;

    static const platform::json::FieldTable<DailyQuestData>& JsonFields();
};

struct AchievementItemData {
    int32_t achievementId = 0;
    bool isClaimed = false;
    bool isUnlock = false;

    static const platform::json::FieldTable<AchievementItemData>& JsonFields();
};

struct AchievementData {
    std::vector<Progress> progresses;
    // Keyed by the achievement id in decimal.
    platform::json::OrderedMap<AchievementItemData> achievementItemDatas;

    static const platform::json::FieldTable<AchievementData>& JsonFields();
};

struct CampaignQuestStatus {
    int32_t questId = 0;
    bool isClaimed = false;
    bool isUnlock = false;

    static const platform::json::FieldTable<CampaignQuestStatus>& JsonFields();
};

// The seven-day campaign; a new record stamps both times with the current
// time.
struct CampaignData {
    CampaignData();

    int32_t timeGenerated = 0;
    int32_t lastLoginTime = 0;
    std::vector<Progress> progresses;
    // Keyed by the quest id in decimal.
    platform::json::OrderedMap<CampaignQuestStatus> questStatuses;

    static const platform::json::FieldTable<CampaignData>& JsonFields();
};

struct DoravRequestEventData {
    int32_t eventId = 0;
    int32_t eventCoin = 0;
    int32_t totalEventCoin = 0;
    int32_t viewCount = 0;
    int32_t dailyCount = 0;
    int32_t totalQuest = 0;
    int32_t totalDailyQuest = 0;
    int32_t lastTimeLoginInSeconds = 0;
    int32_t previousEarnCoins = 0;
    int32_t previousSpendCoins = 0;
    int32_t previousExchangeTimes = 0;
    std::vector<Progress> questProgresses;
    // Keyed by the quest id in decimal.
    platform::json::OrderedMap<DailyQuestStatus> questStatuses;
    // One product id per pack bought, in purchase order.
    std::vector<int32_t> packsData;

    static const platform::json::FieldTable<DoravRequestEventData>& JsonFields();
};

}  // namespace userdata
