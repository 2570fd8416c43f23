#pragma once

#include <cstdint>

namespace config {
class CampaignConfig;
struct CampaignQuestItem;
}  // namespace config
namespace userdata {
struct CampaignData;
}

namespace campaign {

// The campaign's days and what its screen and badges read of its quests.
// Days are whole UTC days of the game clock: the day the record was made is
// day 1, each midnight after it starts the next; the campaign ends at the
// midnight `durationByDay` days after its first. A quest of day N can be
// claimed from day N on, once its counter reaches its goal, until the end.
struct CampaignUtils {
    static constexpr int64_t kSecondsPerDay = 86400;
    static constexpr const char* kLastTimeShowPopupKey = "lastTimeShowCampaign";

    static bool IsFeatureEnabled();
    // Midnight of the day the record was made, in seconds.
    static int64_t GetStartTime(const userdata::CampaignData& data);
    static int64_t GetEndTime(const userdata::CampaignData& data, const config::CampaignConfig& config);
    static bool IsEventEnd(const userdata::CampaignData& data, const config::CampaignConfig& config);
    // 0 at the first midnight itself, 1 for the rest of that day, and so on.
    static int32_t GetCurrentDay(const userdata::CampaignData& data);
    static bool IsValidDay(const userdata::CampaignData& data, int32_t day);
    // The number of day tabs: the table's last quest day.
    static int32_t GetHighestDay(const config::CampaignConfig& config);

    // The goal of the quest's first rule, at least 1; 1 without a rule.
    static int32_t GetQuestRequirement(const config::CampaignQuestItem& quest, const config::CampaignConfig& config);
    // The counter of the quest's first rule; 0 without a rule or counter.
    static int32_t GetQuestProgress(const config::CampaignQuestItem& quest, const userdata::CampaignData& data);
    static bool IsMasterQuest(const config::CampaignQuestItem& quest, const config::CampaignConfig& config);
    static bool IsQuestClaimed(const config::CampaignQuestItem& quest, userdata::CampaignData& data);
    // Its day has come and its goal is reached; claimed or not.
    static bool IsQuestClaimable(const config::CampaignQuestItem& quest, const userdata::CampaignData& data,
                                 const config::CampaignConfig& config);
    // While the campaign runs: some quest of the day claimable, not claimed.
    static bool IsDayClaimable(int32_t day, userdata::CampaignData& data, const config::CampaignConfig& config);
    // While the campaign runs: some quest (master quests first) claimable,
    // not claimed.
    static bool IsCampaignClaimable(userdata::CampaignData& data, const config::CampaignConfig& config);
    // The progress of the first master quest by order; 0 without one.
    static int32_t GetMasterProgress(const userdata::CampaignData& data, const config::CampaignConfig& config);

    // The screen opens by itself once a UTC day: the time it last did (a day
    // ago when never), whether that was today, and now as that time.
    static int32_t GetLastTimeShowPopup();
    static bool TodayHasShowPopup();
    static void SaveTimeShowPopup();
};

}  // namespace campaign
