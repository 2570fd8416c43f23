/*
 * Keeps one login's achievement counters running on the quest engine. Construction fills gaps in
 * the saved progress list, then builds rules, metrics and entities over that same list. From then
 * on UpdateMetric drives the engine and feeds two listener lists in a fixed order. Reading a value
 * finds the rule through the engine but takes the number from the saved list.
 */
#include "features/achievement/AchievementLogic.h"

#include <fmt/format.h>

#include <exception>

#include "config/liveops/JsonAchievementConfig.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "features/liveops/engine/ProgressList.h"
#include "features/liveops/engine/QuestEngineBuilder.h"
#include "userdata/records/QuestRecords.h"

namespace achievement {

AchievementLogic::AchievementLogic(const config::JsonAchievementConfig& achievementConfig,
                                   userdata::AchievementData& achievementData)
    : achievementConfig(achievementConfig), achievementData(achievementData) {
    // Counters are stored first, because the engine built next works over the same progress list
    // and needs one there for each rule of the table.
    StoreNewPropertiesIfAny(achievementConfig, achievementData);
    setupUnlockableSystem();
}

void AchievementLogic::StoreNewPropertiesIfAny(const config::JsonAchievementConfig& config,
                                               userdata::AchievementData& data) {
    unlockable::StoreNewProperties(data.progresses, config.ListAllProperties());
}

void AchievementLogic::setupUnlockableSystem() {
    unlockableSystem = std::make_unique<unlockable::UnlockableSystem>(std::make_shared<unlockable::DefaultLog>());
    const unlockable::QuestEngineBuilder builder(achievementData.progresses);
    for (const config::PropertyItem& item : achievementConfig.ListAllProperties())
        builder.DefineProperty(*unlockableSystem, item);
    unlockable::QuestEngineBuilder::DefineMetrics(*unlockableSystem, achievementConfig.ListAllMetrics());
    for (const config::AchievementItem& item : achievementConfig.ListAllAchievements())
        unlockableSystem->defineEntity(item.id, item.PropertyIds, false);
    // The result of this first check is dropped, and no listener can be registered yet, so goals
    // the saved counters already meet raise nothing at login.
    unlockableSystem->checkEntities();
}

AchievementLogic::UnlockedEntities AchievementLogic::UpdateMetric(int32_t metricId, int32_t value,
                                                                  const std::vector<std::string>& cookies) {
    try {
        unlockableSystem->updateMetric(metricId, value, cookies);
        UnlockedEntities unlocked = unlockableSystem->checkEntities();
        // Raised after checkEntities, so a metric listener that reads the record sees the new
        // counters. The unlock listeners come second and are called even when the update completed
        // nothing, so they must accept an empty list.
        actionUpdateMetric.Raise(metricId);
        actionUnlockedEntities.Raise(unlocked);
        return unlocked;
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("Achievement metric {0} +{1}: {2}", metricId, value,
                                         core::DescribeException(failure)));
        return {};
    }
}

int32_t AchievementLogic::GetValueByMetricId(int32_t metricId, const std::vector<std::string>& cookies) const {
    const std::vector<unlockable::Property*> found = unlockableSystem->findPropertiesByMetricId(metricId, cookies);
    // Several rules may share the metric and cookies; the first one found decides the value.
    if (found.empty()) return 0;
    const userdata::Progress* progress = unlockable::FindProgress(achievementData.progresses, found.front()->getId());
    return progress ? progress->progressValue : 0;
}

core::ListenerHandle AchievementLogic::ListenOnUpdateMetric(std::function<void(int32_t)> action) {
    return actionUpdateMetric.Add(std::move(action));
}

void AchievementLogic::RemoveListenOnUpdateMetric(core::ListenerHandle handle) { actionUpdateMetric.Remove(handle); }

core::ListenerHandle AchievementLogic::ListenToUnlockedEntities(std::function<void(const UnlockedEntities&)> listener) {
    return actionUnlockedEntities.Add(std::move(listener));
}

void AchievementLogic::UnlistenToUnlockedEntities(core::ListenerHandle handle) { actionUnlockedEntities.Remove(handle); }

}  // namespace achievement
