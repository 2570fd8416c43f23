#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"

// The hero's records of the Christmas and first-anniversary events.
namespace userdata {

// A login calendar's progress; -1 as the activation level means the record
// was never initialised.
struct XmasLoginData {
    int32_t timeGenerate = 0;
    int32_t lastClaimDay = 0;
    int32_t lastTimeClaim = 0;
    int32_t activatedLv = -1;
    int32_t continousDayCount = 0;

    static const platform::json::FieldTable<XmasLoginData>& JsonFields();
};

// The online-time gifts; the largest float as the time to claim means no
// countdown is armed. Gifts claimed per day, keyed by the day number.
struct XmasOnlineData {
    int32_t timeGenerate = 0;
    int32_t activatedLv = -1;
    int32_t lastTimeClaim = 0;
    float timeToClaim = std::numeric_limits<float>::max();
    platform::json::OrderedMap<int32_t> progress;

    static const platform::json::FieldTable<XmasOnlineData>& JsonFields();

    // A countdown is armed: the time to claim is below 2^31.
    bool IsValidNextTime() const { return timeToClaim < 2147483648.0f; }
    // Gifts claimed on the day (whole days since 1970), 0 without an entry.
    int32_t GetClaimedCount(int32_t day) const;
    // The day of the last claim.
    int32_t GetLastDay() const;
    // A gift claimed now (seconds since 1970): one more for that day.
    void ClaimReward(int32_t nowInSeconds);
    float GetTimeToClaim() const { return timeToClaim; }
    void SetTimeToClaim(float seconds) { timeToClaim = seconds; }
};

struct XmasWarData {
    int32_t timeGenerate = 0;
    std::vector<int32_t> claimedMilestones;
    // Units reported per war quest id in decimal.
    platform::json::OrderedMap<int32_t> questProgress;
    int32_t totalPoints = 0;

    static const platform::json::FieldTable<XmasWarData>& JsonFields();

    // Adds the units to the quest's count and the points to the total.
    void UpdateQuestProgress(int32_t id, int32_t point, int32_t count);
    // Records the milestone once.
    void ClaimMilestone(int32_t id);
    bool IsClaimedMilestone(int32_t id) const;
    const std::vector<int32_t>& GetClaimedMilestones() const { return claimedMilestones; }
    int32_t GetTotalPoint() const { return totalPoints; }
};

struct XmasEventData {
    XmasLoginData loginData;
    XmasOnlineData onlineData;
    XmasWarData warData;

    static const platform::json::FieldTable<XmasEventData>& JsonFields();
};

// The anniversary login calendar, shaped like the Christmas one.
struct FirstAnniversaryLoginData {
    int32_t timeGenerate = 0;
    int32_t lastClaimDay = 0;
    int32_t lastTimeClaim = 0;
    int32_t activatedLv = -1;
    int32_t continousDayCount = 0;

    static const platform::json::FieldTable<FirstAnniversaryLoginData>& JsonFields();
};

struct FirstAnniversaryQuestProgress {
    int32_t id = 1;
    int32_t progress = 0;
    bool hasClaimed = false;

    static const platform::json::FieldTable<FirstAnniversaryQuestProgress>& JsonFields();
};

// One generated quest of the day's chain.
struct QuestInfo {
    int32_t id = 0;
    std::string questType;
    int32_t require = 0;
    int32_t crystal = 0;

    static const platform::json::FieldTable<QuestInfo>& JsonFields();
};

struct ClaimQuestLog {
    int32_t questId = 0;
    int32_t continuousDayCount = 0;
    int32_t lastTimeClaim = 0;

    static const platform::json::FieldTable<ClaimQuestLog>& JsonFields();
};

struct FirstAnniversaryQuestData {
    std::vector<FirstAnniversaryQuestProgress> progresses;
    std::vector<QuestInfo> questInfos;
    std::vector<ClaimQuestLog> claimQuestLogs;

    static const platform::json::FieldTable<FirstAnniversaryQuestData>& JsonFields();
};

}  // namespace userdata
