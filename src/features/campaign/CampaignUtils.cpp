/*
 * Derives the campaign's calendar from the time its record was made, and from that calendar and
 * the record's counters decides which quests can be claimed. Day and campaign checks loop over the
 * config's quests and combine the claimed flag, the quest's day and its goal, after first ruling
 * out an ended campaign. The automatic popup uses the same day index on a time kept in the
 * player's preferences, not in the record.
 */
#include "features/campaign/CampaignUtils.h"

#include <algorithm>
#include <cmath>

#include "config/liveops/CampaignConfig.h"
#include "features/campaign/CampaignRecord.h"
#include "features/liveops/engine/ProgressList.h"
#include "helpers/FeatureUtils.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "userdata/records/QuestRecords.h"

namespace campaign {

namespace {

// Rounds down to a whole day, also before zero, where C++ division rounds towards zero: -1 / 86400
// is 0 with remainder -1, so the result is day -1, while -86400 divides evenly and stays day -1.
int64_t CampaignDayIndexOf(int64_t seconds) {
    const int64_t day = seconds / CampaignUtils::kSecondsPerDay;
    return seconds < 0 && seconds % CampaignUtils::kSecondsPerDay != 0 ? day - 1 : day;
}

}  // namespace

bool CampaignUtils::IsFeatureEnabled() {
    return helpers::FeatureUtils::IsUnlockedForPlayer(helpers::FeatureName::SevenDaysCampaign);
}

int64_t CampaignUtils::GetStartTime(const userdata::CampaignData& data) {
    // A record made at second 100000 has day index 1 and so starts at 86400.
    return CampaignDayIndexOf(data.timeGenerated) * kSecondsPerDay;
}

int64_t CampaignUtils::GetEndTime(const userdata::CampaignData& data, const config::CampaignConfig& config) {
    // With a start of 86400 and a duration of 7 days the end is 691200.
    return GetStartTime(data) + int64_t{config.GetConstants().durationByDay} * kSecondsPerDay;
}

bool CampaignUtils::IsEventEnd(const userdata::CampaignData& data, const config::CampaignConfig& config) {
    // The comparison is strict: at the end second itself the campaign still runs.
    return GetEndTime(data, config) < helpers::TimeUtils::CurrentTimeInSecond();
}

int32_t CampaignUtils::GetCurrentDay(const userdata::CampaignData& data) {
    const int64_t elapsed = int64_t{helpers::TimeUtils::CurrentTimeInSecond()} - GetStartTime(data);
    const auto days = static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(kSecondsPerDay));
    // Rounding up makes a started day count: 13600 seconds after the start is about 0.16 days, so
    // day 1. Exactly 86400 seconds after it is 1.0 and still day 1; one second later is day 2.
    return static_cast<int32_t>(std::ceil(days));
}

bool CampaignUtils::IsValidDay(const userdata::CampaignData& data, int32_t day) { return GetCurrentDay(data) >= day; }

int32_t CampaignUtils::GetHighestDay(const config::CampaignConfig& config) { return config.GetLastestDay(); }

int32_t CampaignUtils::GetQuestRequirement(const config::CampaignQuestItem& quest, const config::CampaignConfig& config) {
    if (quest.PropertyIds.empty()) return 1;
    // The floor of 1 keeps a quest whose goal is 0 from being claimable before anything was
    // counted, since a missing counter reads as 0.
    return std::max(1, config.GetPropertyItem(quest.PropertyIds.front()).activationValue);
}

int32_t CampaignUtils::GetQuestProgress(const config::CampaignQuestItem& quest, const userdata::CampaignData& data) {
    if (quest.PropertyIds.empty()) return 0;
    const userdata::Progress* progress = unlockable::FindProgress(data.progresses, quest.PropertyIds.front());
    return progress ? std::max(0, progress->progressValue) : 0;
}

bool CampaignUtils::IsMasterQuest(const config::CampaignQuestItem& quest, const config::CampaignConfig& config) {
    return config.masterQuests.Contains(std::to_string(quest.id));
}

bool CampaignUtils::IsQuestClaimed(const config::CampaignQuestItem& quest, userdata::CampaignData& data) {
    return IsClaimed(data, quest.id);
}

bool CampaignUtils::IsQuestClaimable(const config::CampaignQuestItem& quest, const userdata::CampaignData& data,
                                     const config::CampaignConfig& config) {
    // Neither the end of the campaign nor an earlier claim is tested here; IsDayClaimable and
    // IsCampaignClaimable add both tests.
    return IsValidDay(data, quest.day) && GetQuestProgress(quest, data) >= GetQuestRequirement(quest, config);
}

bool CampaignUtils::IsDayClaimable(int32_t day, userdata::CampaignData& data, const config::CampaignConfig& config) {
    if (IsEventEnd(data, config)) return false;
    // IsQuestClaimed can add missing statuses to the record while this loop runs; it stops at the
    // first match.
    for (const config::CampaignQuestItem* quest : config.GetQuestsByDay(day))
        if (!IsQuestClaimed(*quest, data) && IsQuestClaimable(*quest, data, config)) return true;
    return false;
}

bool CampaignUtils::IsCampaignClaimable(userdata::CampaignData& data, const config::CampaignConfig& config) {
    if (IsEventEnd(data, config)) return false;
    for (const config::CampaignQuestItem* quest : config.GetAllQuests())
        if (!IsQuestClaimed(*quest, data) && IsQuestClaimable(*quest, data, config)) return true;
    return false;
}

int32_t CampaignUtils::GetMasterProgress(const userdata::CampaignData& data, const config::CampaignConfig& config) {
    const auto masters = config.GetMasterQuests();
    return masters.empty() ? 0 : GetQuestProgress(*masters.front(), data);
}

int32_t CampaignUtils::GetLastTimeShowPopup() {
    const int32_t now = helpers::TimeUtils::CurrentTimeInSecond();
    // The default lies one day back so that a player without a saved time has a day difference of
    // 1 in TodayHasShowPopup, which reads as not shown today.
    return helpers::PlayerPrefsX::GetInt(kLastTimeShowPopupKey, now - static_cast<int32_t>(kSecondsPerDay));
}

bool CampaignUtils::TodayHasShowPopup() {
    const int64_t today = CampaignDayIndexOf(helpers::TimeUtils::CurrentTimeInSecond());
    // Day indexes are compared, not elapsed seconds: a popup at 23:59 no longer counts at 00:01. A
    // saved time on a later day than now gives a negative difference and counts as shown.
    return today - CampaignDayIndexOf(GetLastTimeShowPopup()) < 1;
}

void CampaignUtils::SaveTimeShowPopup() {
    helpers::PlayerPrefsX::SetInt(kLastTimeShowPopupKey, helpers::TimeUtils::CurrentTimeInSecond());
}

}  // namespace campaign
