/*
 * Reads and marks the saved daily-quest record through free functions that hold no state.
 * Unlocking and claiming are separate flags: a claim sets isClaimed and leaves isUnlock alone, and
 * the queries here rely on that.
 */
#include "features/dailyquest/DailyQuestRecord.h"

#include <string>

#include "userdata/records/QuestRecords.h"

namespace dailyquest {

// Appends a copy without looking for an existing entry; FindProgress returns the first match, so a
// second entry with the same property id would never be found.
void AddProgress(userdata::DailyQuestData& data, const userdata::Progress* progress) {
    if (progress != nullptr) data.progresses.push_back(*progress);
}

// The pointer leads into the progresses vector, so a later AddProgress may invalidate it.
userdata::Progress* FindProgress(userdata::DailyQuestData& data, int32_t propertyId) {
    for (userdata::Progress& progress : data.progresses)
        if (progress.propertyId == propertyId) return &progress;
    return nullptr;
}

const userdata::Progress* FindProgress(const userdata::DailyQuestData& data, int32_t propertyId) {
    for (const userdata::Progress& progress : data.progresses)
        if (progress.propertyId == propertyId) return &progress;
    return nullptr;
}

const userdata::DailyQuestStatus* FindStatus(const userdata::DailyQuestData& data, int32_t questId) {
    return data.questStatuses.Find(std::to_string(questId));
}

// Claimed quests still count, as they remain unlocked: of three statuses with two unlocked, one of
// them claimed, the result is 2.
int32_t GetListQuestUnlocked(const userdata::DailyQuestData& data) {
    int32_t unlocked = 0;
    for (const auto& [key, status] : data.questStatuses)
        if (status.isUnlock) ++unlocked;
    return unlocked;
}

bool IsCanClaim(const userdata::DailyQuestData& data, int32_t questId) {
    const userdata::DailyQuestStatus* status = FindStatus(data, questId);
    return status != nullptr && status->isUnlock;
}

bool IsClaimed(const userdata::DailyQuestData& data, int32_t questId) {
    const userdata::DailyQuestStatus* status = FindStatus(data, questId);
    return status != nullptr && status->isClaimed;
}

bool IsUnlockMasterQuest(const userdata::DailyQuestData& data) { return data.masterQuestStatus.isUnlock; }

bool IsClaimedMasterQuest(const userdata::DailyQuestData& data) { return data.masterQuestStatus.isClaimed; }

// Matches on the status's own questId, not on the map key FindStatus uses, and does not check
// isUnlock; the caller must have done so.
void ClaimDailyQuest(userdata::DailyQuestData& data, int32_t questId) {
    for (auto&& [key, status] : data.questStatuses) {
        if (status.questId != questId) continue;
        status.isClaimed = true;
        return;
    }
}

void ClaimMasterQuest(userdata::DailyQuestData& data) { data.masterQuestStatus.isClaimed = true; }

bool HasClaimAnyQuest(const userdata::DailyQuestData& data) {
    for (const auto& [key, status] : data.questStatuses)
        if (status.isClaimed) return true;
    return false;
}

// The master quest is looked at only when no daily quest is waiting.
bool AnyUnlockedQuestNotClaimed(const userdata::DailyQuestData& data) {
    for (const auto& [key, status] : data.questStatuses)
        if (status.isUnlock && !status.isClaimed) return true;
    return data.masterQuestStatus.isUnlock && !data.masterQuestStatus.isClaimed;
}

}  // namespace dailyquest
