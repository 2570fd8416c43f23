/*
 * Checks the hero's daily quest records for a reward that is unlocked but not yet claimed, reading
 * the referenced data anew on each call.
 */
#include "ui/notices/DailyQuestNotify.h"

#include <string>

#include "config/liveops/DailyQuestConfig.h"
#include "userdata/records/QuestRecords.h"

namespace ui {

DailyQuestNotify::DailyQuestNotify(const userdata::DailyQuestData& dailyQuestData,
                                   const config::DailyQuestConfig& dailyQuestConfig)
    : dailyQuestData(dailyQuestData), dailyQuestConfig(dailyQuestConfig) {}

bool DailyQuestNotify::CanClaimedMasterQuest() const {
    return dailyQuestData.masterQuestStatus.isUnlock && !dailyQuestData.masterQuestStatus.isClaimed;
}

bool DailyQuestNotify::CanClaimDailyQuest() const {
    for (const auto& quest : dailyQuestConfig.GetAllDailyQuest(dailyQuestData.questIds)) {
        // Statuses are keyed by the id as decimal text, so quest 12 is found under "12"; a quest
        // without a status is passed over.
        const auto* status = dailyQuestData.questStatuses.Find(std::to_string(quest.id));
        if (status != nullptr && status->isUnlock && !status->isClaimed) return true;
    }
    return false;
}

}  // namespace ui
