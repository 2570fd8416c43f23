#pragma once

#include <cstdint>
#include <vector>

namespace config {
class JsonAchievementConfig;
struct AchievementItem;
}  // namespace config
namespace userdata {
struct AchievementData;
struct AchievementItemData;
}  // namespace userdata

namespace achievement {

// The flags of the achievement, kept under its id in decimal; created (not
// claimed, not unlocked) and stored when missing.
userdata::AchievementItemData& GetAchievementItemData(userdata::AchievementData& data, int32_t achievementId);

// What the achievement screen, its badge and its notices read of an
// achievement.
struct AchievementTools {
    // The goal of its first rule, at least 1; 1 without a rule.
    static int32_t GetAchievementRequire(const config::AchievementItem& item, const config::JsonAchievementConfig& config);
    // The counter of its first rule; 0 without a rule or a counter. A counter
    // not given its initial value throws "Progress is not ready to use".
    static int32_t GetAchievementProgress(const config::AchievementItem& item, const config::JsonAchievementConfig& config,
                                          const userdata::AchievementData& data);
    static bool IsUnlockAchievement(const config::AchievementItem& item, const config::JsonAchievementConfig& config,
                                    const userdata::AchievementData& data);
    static bool IsClaimedAchievement(const config::AchievementItem& item, const config::JsonAchievementConfig& config,
                                     userdata::AchievementData& data);
    // Some achievement of the list was announced and is not claimed.
    static bool HasAchievementCanClaim(userdata::AchievementData& data,
                                       const std::vector<const config::AchievementItem*>& items);
    // 1 claimed, -1 reached, 0 in progress.
    static int32_t GetOrder(const config::AchievementItem& item, const config::JsonAchievementConfig& config,
                            userdata::AchievementData& data);
    // Reached first, then in progress, then claimed; by `order` within each.
    static std::vector<const config::AchievementItem*>& SortAchievement(
        std::vector<const config::AchievementItem*>& list, const config::JsonAchievementConfig& config,
        userdata::AchievementData& data);
};

}  // namespace achievement
