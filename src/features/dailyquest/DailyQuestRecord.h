#pragma once

#include <cstdint>

namespace userdata {
struct DailyQuestData;
struct DailyQuestStatus;
struct Progress;
}  // namespace userdata

// What the daily quests ask of the hero's saved daily-quest record. The
// screen's queries never change the record: a quest without its status
// reads as locked and unclaimed (the record is repaired at the next login).
namespace dailyquest {

// A null progress is ignored.
void AddProgress(userdata::DailyQuestData& data, const userdata::Progress* progress);
// The first progress of the property id, or null.
userdata::Progress* FindProgress(userdata::DailyQuestData& data, int32_t propertyId);
const userdata::Progress* FindProgress(const userdata::DailyQuestData& data, int32_t propertyId);
// The status kept under the quest id's decimal text, or null.
const userdata::DailyQuestStatus* FindStatus(const userdata::DailyQuestData& data, int32_t questId);
// The number of the day's statuses unlocked.
int32_t GetListQuestUnlocked(const userdata::DailyQuestData& data);
bool IsCanClaim(const userdata::DailyQuestData& data, int32_t questId);
bool IsClaimed(const userdata::DailyQuestData& data, int32_t questId);
bool IsUnlockMasterQuest(const userdata::DailyQuestData& data);
bool IsClaimedMasterQuest(const userdata::DailyQuestData& data);
// Marks the first status of the quest claimed; nothing without one.
void ClaimDailyQuest(userdata::DailyQuestData& data, int32_t questId);
void ClaimMasterQuest(userdata::DailyQuestData& data);
// Any of the day's quests claimed (the master quest does not count).
bool HasClaimAnyQuest(const userdata::DailyQuestData& data);
// A quest unlocked and not claimed, else the master quest so.
bool AnyUnlockedQuestNotClaimed(const userdata::DailyQuestData& data);

}  // namespace dailyquest
