/*
 * Answers the questions the screen, badge and notices ask about an achievement, from the table for
 * its goal and from the saved record for its counter and flags. Goal and counter both come from
 * the item's first rule, so further rules have no effect here. Reached is worked out from the
 * counter at each call, while unlocked and claimed are stored flags. Looking up flags may add an
 * entry to the record, which is why those methods take it non-const.
 */
#include "features/achievement/AchievementTools.h"

#include <algorithm>
#include <string>

#include "config/liveops/JsonAchievementConfig.h"
#include "features/liveops/engine/ProgressList.h"
#include "userdata/records/QuestRecords.h"

namespace achievement {

userdata::AchievementItemData& GetAchievementItemData(userdata::AchievementData& data, int32_t achievementId) {
    userdata::AchievementItemData& flags = data.achievementItemDatas.GetOrAdd(std::to_string(achievementId));
    // Written on every lookup, so an entry just created under the key "7" also carries the id 7.
    flags.achievementId = achievementId;
    return flags;
}

int32_t AchievementTools::GetAchievementRequire(const config::AchievementItem& item,
                                                const config::JsonAchievementConfig& config) {
    if (item.PropertyIds.empty()) return 1;
    // A goal of 0 in the table becomes 1, so a counter still at 0 does not count as reached.
    return std::max(1, config.GetAchievementPropertyItem(item.PropertyIds.front()).activationValue);
}

int32_t AchievementTools::GetAchievementProgress(const config::AchievementItem& item, const config::JsonAchievementConfig&,
                                                 const userdata::AchievementData& data) {
    if (item.PropertyIds.empty()) return 0;
    return unlockable::ProgressValueOf(data.progresses, item.PropertyIds.front());
}

bool AchievementTools::IsUnlockAchievement(const config::AchievementItem& item,
                                           const config::JsonAchievementConfig& config,
                                           const userdata::AchievementData& data) {
    // With a goal of 50, a counter of 49 is not reached and 50 is. An item without rules compares
    // 0 with 1 and is never reached.
    return GetAchievementProgress(item, config, data) >= GetAchievementRequire(item, config);
}

bool AchievementTools::IsClaimedAchievement(const config::AchievementItem& item, const config::JsonAchievementConfig&,
                                            userdata::AchievementData& data) {
    return GetAchievementItemData(data, item.id).isClaimed;
}

bool AchievementTools::HasAchievementCanClaim(userdata::AchievementData& data,
                                              const std::vector<const config::AchievementItem*>& items) {
    for (const config::AchievementItem* item : items) {
        const userdata::AchievementItemData& flags = GetAchievementItemData(data, item->id);
        if (flags.isUnlock && !flags.isClaimed) return true;
    }
    return false;
}

int32_t AchievementTools::GetOrder(const config::AchievementItem& item, const config::JsonAchievementConfig& config,
                                   userdata::AchievementData& data) {
    // Claimed is tested first, because a claimed achievement usually still has a counter at its
    // goal and would otherwise sort to the top.
    if (IsClaimedAchievement(item, config, data)) return 1;
    return IsUnlockAchievement(item, config, data) ? -1 : 0;
}

std::vector<const config::AchievementItem*>& AchievementTools::SortAchievement(
    std::vector<const config::AchievementItem*>& list, const config::JsonAchievementConfig& config,
    userdata::AchievementData& data) {
    // Items equal in both group and order keep the sequence they came in, so a redraw does not
    // shuffle them.
    std::stable_sort(list.begin(), list.end(), [&](const config::AchievementItem* a, const config::AchievementItem* b) {
        const int32_t orderA = GetOrder(*a, config, data);
        const int32_t orderB = GetOrder(*b, config, data);
        if (orderA != orderB) return orderA < orderB;
        return a->order < b->order;
    });
    return list;
}

}  // namespace achievement
