/*
 * Gives the quest-like records their JSON field tables and stamps a new campaign with its start
 * time. The daily, achievement, campaign and event records share one pattern: a list of Progress
 * counters next to a map of statuses that hold the claimed and unlocked flags. The small record
 * types therefore appear inside the larger ones, and a change to a small table reaches each record
 * that holds it. Each table is built once, on the first call.
 */
#include "userdata/records/QuestRecords.h"

#include "helpers/TimeUtils.h"
#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

// The clock is read once, so both times are equal in a new campaign. Members are initialised in
// declaration order, so timeGenerated must stay declared before lastLoginTime; the other way
// round, lastLoginTime would copy an uninitialised value.
CampaignData::CampaignData()
    : timeGenerated(helpers::TimeUtils::CurrentTimeInSecond()), lastLoginTime(timeGenerated) {}

// Used by the counter lists of all four larger records. A counter is identified by its property id
// and holds no quest id, so it does not say by itself which quest it serves.
const FieldTable<Progress>& Progress::JsonFields() {
    static const auto table =
        FieldTable<Progress>("Progress").Field("propertyId", &Progress::propertyId).Field("progressValue", &Progress::progressValue);
    return table;
}

// Serves the daily quests, the master quest and the request event's quests, so a field added here
// shows up in all three places.
const FieldTable<DailyQuestStatus>& DailyQuestStatus::JsonFields() {
    static const auto table = FieldTable<DailyQuestStatus>("DailyQuestStatus")
                                  .Field("questId", &DailyQuestStatus::questId)
                                  .Field("isClaimed", &DailyQuestStatus::isClaimed)
                                  .Field("isUnlock", &DailyQuestStatus::isUnlock);
    return table;
}

// The master quest has an id and a status of its own beside the questIds list and the
// questStatuses map. A new record starts with isNewDailyQuest true, while the claimed and unlocked
// flags start false.
const FieldTable<DailyQuestData>& DailyQuestData::JsonFields() {
    static const auto table = FieldTable<DailyQuestData>("DailyQuestData")
                                  .Field("lastRefreshTimeInSeconds", &DailyQuestData::lastRefreshTimeInSeconds)
                                  .Field("questIds", &DailyQuestData::questIds)
                                  .Field("masterQuestId", &DailyQuestData::masterQuestId)
                                  .Field("progresses", &DailyQuestData::progresses)
                                  .Field("questStatuses", &DailyQuestData::questStatuses)
                                  .Field("masterQuestStatus", &DailyQuestData::masterQuestStatus)
                                  .Field("isNewDailyQuest", &DailyQuestData::isNewDailyQuest);
    return table;
}

// Differs from the quest statuses in the name of its id field, achievementId instead of questId,
// so the two JSON shapes are not interchangeable.
const FieldTable<AchievementItemData>& AchievementItemData::JsonFields() {
    static const auto table = FieldTable<AchievementItemData>("AchievementItemData")
                                  .Field("achievementId", &AchievementItemData::achievementId)
                                  .Field("isClaimed", &AchievementItemData::isClaimed)
                                  .Field("isUnlock", &AchievementItemData::isUnlock);
    return table;
}

// The counters sit in one list for the whole record; an achievement's own entry holds just its id
// and flags.
const FieldTable<AchievementData>& AchievementData::JsonFields() {
    static const auto table = FieldTable<AchievementData>("AchievementData")
                                  .Field("progresses", &AchievementData::progresses)
                                  .Field("achievementItemDatas", &AchievementData::achievementItemDatas);
    return table;
}

// Has the same three fields as DailyQuestStatus but is a separate type, so a change to one does
// not reach the other.
const FieldTable<CampaignQuestStatus>& CampaignQuestStatus::JsonFields() {
    static const auto table = FieldTable<CampaignQuestStatus>("CampaignQuestStatus")
                                  .Field("questId", &CampaignQuestStatus::questId)
                                  .Field("isClaimed", &CampaignQuestStatus::isClaimed)
                                  .Field("isUnlock", &CampaignQuestStatus::isUnlock);
    return table;
}

// Both times belong in the table because a newly constructed campaign carries the current time,
// not the time the saved one began.
const FieldTable<CampaignData>& CampaignData::JsonFields() {
    static const auto table = FieldTable<CampaignData>("CampaignData")
                                  .Field("timeGenerated", &CampaignData::timeGenerated)
                                  .Field("lastLoginTime", &CampaignData::lastLoginTime)
                                  .Field("progresses", &CampaignData::progresses)
                                  .Field("questStatuses", &CampaignData::questStatuses);
    return table;
}

// The counters are named questProgresses here, while the other three records call theirs
// progresses. The statuses reuse DailyQuestStatus.
const FieldTable<DoravRequestEventData>& DoravRequestEventData::JsonFields() {
    static const auto table = FieldTable<DoravRequestEventData>("DoravRequestEventData")
                                  .Field("eventId", &DoravRequestEventData::eventId)
                                  .Field("eventCoin", &DoravRequestEventData::eventCoin)
                                  .Field("totalEventCoin", &DoravRequestEventData::totalEventCoin)
                                  .Field("viewCount", &DoravRequestEventData::viewCount)
                                  .Field("dailyCount", &DoravRequestEventData::dailyCount)
                                  .Field("totalQuest", &DoravRequestEventData::totalQuest)
                                  .Field("totalDailyQuest", &DoravRequestEventData::totalDailyQuest)
                                  .Field("lastTimeLoginInSeconds", &DoravRequestEventData::lastTimeLoginInSeconds)
                                  .Field("previousEarnCoins", &DoravRequestEventData::previousEarnCoins)
                                  .Field("previousSpendCoins", &DoravRequestEventData::previousSpendCoins)
                                  .Field("previousExchangeTimes", &DoravRequestEventData::previousExchangeTimes)
                                  .Field("questProgresses", &DoravRequestEventData::questProgresses)
                                  .Field("questStatuses", &DoravRequestEventData::questStatuses)
                                  .Field("packsData", &DoravRequestEventData::packsData);
    return table;
}

}  // namespace userdata
