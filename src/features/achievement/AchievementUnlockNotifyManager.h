#pragma once

#include <cstdint>
#include <memory>

namespace config {
class JsonAchievementConfig;
struct AchievementItem;
}  // namespace config
namespace ui {
class QuestUnlockNotifyManager;
}
namespace userdata {
struct AchievementData;
}

namespace achievement {

// Announces each achievement once, on the first update of a metric that
// feeds it after its goal was reached: it is marked unlocked (the badge
// counts it from then on) and its notice is queued.
class AchievementUnlockNotifyManager {
public:
    AchievementUnlockNotifyManager(userdata::AchievementData* achievementData, const config::JsonAchievementConfig& config,
                                   std::shared_ptr<ui::QuestUnlockNotifyManager> notices);

    void OnUpdateMetricProgress(int32_t metricId);
    void AddToQueue(const config::AchievementItem& achievementItem);

private:
    userdata::AchievementData* achievementData;
    const config::JsonAchievementConfig& config;
    std::shared_ptr<ui::QuestUnlockNotifyManager> notices;
};

}  // namespace achievement
