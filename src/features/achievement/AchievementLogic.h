#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ListenerList.h"
#include "features/liveops/engine/UnlockableSystem.h"

namespace config {
class JsonAchievementConfig;
}
namespace userdata {
struct AchievementData;
}

namespace achievement {

// The hero's achievements for one login: one engine entity per achievement
// of the table, its counters kept in the saved record. Built at every login;
// the record and the table must outlive the logic. Main thread only.
class AchievementLogic {
public:
    using UnlockedEntities = std::vector<unlockable::Entity*>;

    AchievementLogic(const config::JsonAchievementConfig& achievementConfig, userdata::AchievementData& achievementData);

    // A not-ready counter for every rule of the table without one: a save
    // made before the table grew gets the new rules at the next login.
    static void StoreNewPropertiesIfAny(const config::JsonAchievementConfig& config, userdata::AchievementData& data);

    // Counts the update, then tells the metric listeners and the unlock
    // listeners, and answers the achievements it completed. A failure (an
    // unknown metric, a refused amount, a failing listener) is logged and
    // answers nothing; counters changed before it stay.
    UnlockedEntities UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies);
    // The counter of the metric's first rule with these cookies; 0 without.
    int32_t GetValueByMetricId(int32_t metricId, const std::vector<std::string>& cookies) const;

    core::ListenerHandle ListenOnUpdateMetric(std::function<void(int32_t metricId)> action);
    void RemoveListenOnUpdateMetric(core::ListenerHandle handle);
    core::ListenerHandle ListenToUnlockedEntities(std::function<void(const UnlockedEntities&)> listener);
    void UnlistenToUnlockedEntities(core::ListenerHandle handle);

    const config::JsonAchievementConfig& Config() const { return achievementConfig; }
    userdata::AchievementData& Data() const { return achievementData; }

private:
    void setupUnlockableSystem();

    const config::JsonAchievementConfig& achievementConfig;
    userdata::AchievementData& achievementData;
    std::unique_ptr<unlockable::UnlockableSystem> unlockableSystem;
    core::ListenerList<void(int32_t)> actionUpdateMetric;
    core::ListenerList<void(const UnlockedEntities&)> actionUnlockedEntities;
};

}  // namespace achievement
