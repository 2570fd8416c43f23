/*
 * Turns a quest and the saved record into the numbers and flags the quest views show, passing the
 * state questions on to the record functions. Only a quest's first property id is used, for both
 * requirement and progress, so the two describe the same counter.
 */
#include "features/dailyquest/DailyQuestUtils.h"

#include <algorithm>

#include "config/liveops/DailyQuestConfig.h"
#include "features/dailyquest/DailyQuestRecord.h"
#include "userdata/records/QuestRecords.h"

namespace dailyquest {

bool DailyQuestUtils::CanClaimDailyQuest(const config::QuestItem& quest, const userdata::DailyQuestData& data) {
    return IsCanClaim(data, quest.id);
}

bool DailyQuestUtils::IsClaimedDailyQuest(const config::QuestItem& quest, const userdata::DailyQuestData& data) {
    return IsClaimed(data, quest.id);
}

bool DailyQuestUtils::CanClaimMasterQuest(const userdata::DailyQuestData& data) { return IsUnlockMasterQuest(data); }

// The namespace qualifier is needed: unqualified, the name would find this member itself and
// recurse without end.
bool DailyQuestUtils::IsClaimedMasterQuest(const userdata::DailyQuestData& data) { return dailyquest::IsClaimedMasterQuest(data); }

int32_t DailyQuestUtils::GetDailyQuestRequire(const config::QuestItem& quest, const config::DailyQuestConfig& table) {
    if (quest.PropertyIds.empty()) return 1;
    const config::PropertyItem* item = table.properties.Find(std::to_string(quest.PropertyIds.front()));
    // Raises the requirement to at least 1: an activationValue of 0 gives 1, while 5 stays 5.
    return item == nullptr ? 1 : std::max(1, item->activationValue);
}

int32_t DailyQuestUtils::GetDailyQuestProgress(const config::QuestItem& quest, const userdata::DailyQuestData& data) {
    if (quest.PropertyIds.empty()) return 0;
    const userdata::Progress* progress = FindProgress(data, quest.PropertyIds.front());
    // Negative counters read as 0, but there is no upper limit: 8 against a requirement of 5 is
    // returned as 8.
    return progress == nullptr ? 0 : std::max(0, progress->progressValue);
}

int32_t DailyQuestUtils::GetMasterQuestRequire(const userdata::DailyQuestData& data) {
    return static_cast<int32_t>(data.questIds.size());
}

int32_t DailyQuestUtils::GetMasterQuestProgress(const userdata::DailyQuestData& data) { return GetListQuestUnlocked(data); }

std::vector<config::QuestItem>& DailyQuestUtils::SortDailyQuest(std::vector<config::QuestItem>& list) {
    // Sorts in place; the stable sort keeps quests that compare equal in their incoming order, so
    // redraws do not shuffle them.
    std::stable_sort(list.begin(), list.end(), config::DailyQuestConfig::Comparer);
    return list;
}

}  // namespace dailyquest
