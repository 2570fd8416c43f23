/*
 * Turns a metric update into unlock marks and queued notices, using the stored flag so that each
 * achievement is announced once.
 */
#include "features/achievement/AchievementUnlockNotifyManager.h"

#include "config/liveops/JsonAchievementConfig.h"
#include "features/achievement/AchievementTools.h"
#include "ui/rewards/RewardQueues.h"
#include "userdata/records/QuestRecords.h"

namespace achievement {

AchievementUnlockNotifyManager::AchievementUnlockNotifyManager(userdata::AchievementData* achievementData,
                                                               const config::JsonAchievementConfig& config,
                                                               std::shared_ptr<ui::QuestUnlockNotifyManager> notices)
    : achievementData(achievementData), config(config), notices(std::move(notices)) {}

void AchievementUnlockNotifyManager::OnUpdateMetricProgress(int32_t metricId) {
    if (achievementData == nullptr) return;
    for (const config::AchievementItem* item : config.GetListAchievementWithMetric(metricId)) {
        userdata::AchievementItemData& flags = GetAchievementItemData(*achievementData, item->id);
        // The flag is tested first, so an announced achievement is skipped without reading its
        // counter. With a goal of 10, a counter of 9 is skipped, 12 marks and announces, and 15 is
        // skipped by the flag.
        if (flags.isUnlock || !AchievementTools::IsUnlockAchievement(*item, config, *achievementData)) continue;
        flags.isUnlock = true;
        AddToQueue(*item);
    }
}

void AchievementUnlockNotifyManager::AddToQueue(const config::AchievementItem& achievementItem) {
    // Without a notice queue nothing is shown, but the caller has already set the mark, so the
    // badge still counts it.
    if (notices) notices->AddToQueue(ui::QuestUnlockNotifyParameter::Achievement(achievementItem));
}

}  // namespace achievement
