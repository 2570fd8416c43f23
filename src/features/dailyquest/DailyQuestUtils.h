#pragma once

#include <cstdint>
#include <vector>

namespace config {
class DailyQuestConfig;
struct QuestItem;
}  // namespace config
namespace userdata {
struct DailyQuestData;
}

namespace dailyquest {

// What the daily-quest screen and badges read of a quest; none of them
// changes the record or throws.
struct DailyQuestUtils {
    static bool CanClaimDailyQuest(const config::QuestItem& quest, const userdata::DailyQuestData& data);
    static bool IsClaimedDailyQuest(const config::QuestItem& quest, const userdata::DailyQuestData& data);
    static bool CanClaimMasterQuest(const userdata::DailyQuestData& data);
    static bool IsClaimedMasterQuest(const userdata::DailyQuestData& data);
    // The goal of the quest's first rule, at least 1 (1 without a rule).
    static int32_t GetDailyQuestRequire(const config::QuestItem& quest, const config::DailyQuestConfig& table);
    // The counter of the quest's first rule; 0 without a rule, a counter or
    // an initial value.
    static int32_t GetDailyQuestProgress(const config::QuestItem& quest, const userdata::DailyQuestData& data);
    // The number of the day's quests.
    static int32_t GetMasterQuestRequire(const userdata::DailyQuestData& data);
    // The number of the day's quests unlocked.
    static int32_t GetMasterQuestProgress(const userdata::DailyQuestData& data);
    // By `order`, ascending; equal orders keep their order.
    static std::vector<config::QuestItem>& SortDailyQuest(std::vector<config::QuestItem>& list);
};

}  // namespace dailyquest
