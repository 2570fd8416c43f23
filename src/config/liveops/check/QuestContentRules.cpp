/*
 * Checks the daily quest, achievement, campaign and daily login tables and appends a text for each
 * broken rule to the caller's findings. Each Check function casts the table with static_cast,
 * which does no run-time test, so the caller must pair it with the right table class. Text, cookie
 * and item rules are left to the shared Expect helpers, which take the row's name as prefix.
 * Checking goes on after a finding, so one run can report many rows.
 */
#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "config/liveops/CampaignConfig.h"
#include "config/liveops/DailyLoginConfig.h"
#include "config/liveops/DailyQuestConfig.h"
#include "config/liveops/DailyQuestMetricsList.h"
#include "config/liveops/JsonAchievementConfig.h"
#include "config/liveops/check/LiveOpsContentRules.h"
#include "config/liveops/check/QuestCookieRules.h"
#include "config/liveops/check/QuestStringRules.h"
#include "config/shop/check/ItemReferences.h"
#include "helpers/DateTimeText.h"

namespace config {
namespace {

// Each end of the window is parsed on its own, so one time-based row can add two findings; the
// dates of other rows are ignored.
void ExpectMasterQuestWindow(Findings& findings, const std::string& where, const MasterQuestItem& master) {
    if (!master.IsTimeBased()) return;
    for (const auto& [name, date] : {std::pair{"from", &master.from}, std::pair{"to", &master.to}}) {
        if (!helpers::DateTimeText::TryParseGeneral(*date)) {
            findings.push_back(fmt::format("{0}: {1} '{2}' is not a date d/M/yyyy", where, name, *date));
        }
    }
}

}  // namespace

// The quest count is clamped at 0 before the unsigned comparison, because -1 cast to size_t would
// exceed the size of the table. With 5 quests, a questCount of 6 is a finding and 5 is not.
void CheckDailyQuests(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& daily = static_cast<const DailyQuestConfig&>(table);
    ExpectQuestRows(findings, "quests", daily.quests, configs);
    for (const auto& [key, master] : daily.masterQuests) {
        const auto where = fmt::format("masterQuests row '{0}'", key);
        ExpectItemExists(findings, where, master.rewardType, master.rewardValue, configs);
        ExpectMasterQuestWindow(findings, where, master);
        // A day draws every fixed quest and then distinct quests up to the
        // master quest's count.
        if (static_cast<size_t>(std::max(0, master.questCount)) > daily.quests.Count())
            findings.push_back(fmt::format("{0}: a day of {1} quests, but the table has {2}", where, master.questCount,
                                           daily.quests.Count()));
    }
    if (daily.masterQuests.Empty()) findings.push_back("masterQuests is empty: no day of quests can be drawn");
    for (const int32_t metric : MetricsList::kFedIds)
        if (!daily.metrics.Contains(std::to_string(metric)))
            findings.push_back(fmt::format("metrics has no row '{0}', which the game feeds", metric));
}

// ExpectQuestRows covers the properties text and the reward, and the loop then the cookies of each
// rule. The forms must be the achievement ones: group 1 takes one rune kind here but three cookies
// in a campaign.
void CheckAchievements(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& achievements = static_cast<const JsonAchievementConfig&>(table);
    ExpectQuestRows(findings, "achievements", achievements.achievements, configs);
    for (const auto& [key, achievement] : achievements.achievements)
        for (const PropertyItem& rule : achievement.PropertyItems)
            ExpectFedCookies(findings, fmt::format("achievements row '{0}'", key), rule.Group(), rule.cookies,
                             AchievementCookieForms());
}

void CheckCampaign(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& campaign = static_cast<const CampaignConfig&>(table);
    if (!campaign.constants.Contains("0")) findings.push_back("constants has no row '0'");
    for (const auto* dictionary : {"quests", "masterQuests"}) {
        const auto& quests = std::string_view(dictionary) == "quests" ? campaign.quests : campaign.masterQuests;
        for (const auto& [key, quest] : quests) {
            const auto where = fmt::format("{0} row '{1}'", dictionary, key);
            ExpectOneQuestString(findings, where, quest.properties);
            for (const PropertyItem& rule : quest.PropertyItems)
                ExpectFedCookies(findings, where, rule.Group(), rule.cookies, CampaignCookieForms());
            // The lists are optional, so all three are tested before the dereferences below;
            // continue skips only this row's item checks.
            if (!quest.rewardType || !quest.rewardValue || !quest.rewardQuantity) {
                findings.push_back(fmt::format("{0}: rewardType, rewardValue and rewardQuantity are all needed", where));
                continue;
            }
            // Type i belongs to value i, and stopping at the shorter list keeps both indexes in
            // range: three types and two values give two checks.
            for (size_t i = 0; i < quest.rewardType->size() && i < quest.rewardValue->size(); ++i) {
                ExpectItemExists(findings, where, (*quest.rewardType)[i], (*quest.rewardValue)[i], configs);
            }
        }
    }
}

namespace {

// Cards and pieces name their configuration in the id and count in the
// quantity; every other kind is an amount, kept in the id.
bool IsAmountKind(std::string_view rewardType) {
    // The match is exact and case-sensitive, and a kind not listed counts as an amount. A new kind
    // whose id names a configuration must be added here, or ExpectAmountInId judges its id as a
    // quantity.
    static constexpr std::string_view kCards[] = {"Equipment", "RandomEquipment", "Rune",  "RandomRune",
                                                  "Pet",       "RandomPet",       "Character", "CraftingMaterial"};
    return std::find(std::begin(kCards), std::end(kCards), rewardType) == std::end(kCards);
}

}  // namespace

// Listed kinds pass with any id, so a Rune with id 0 adds no finding here.
void ExpectAmountInId(Findings& findings, const std::string& where, std::string_view rewardType, int32_t configId) {
    if (IsAmountKind(rewardType) && configId <= 0)
        findings.push_back(fmt::format("{0}: {1} gives {2} (an amount stands in configId)", where, rewardType, configId));
}

void CheckDailyLogin(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& login = static_cast<const DailyLoginConfig&>(table);
    constexpr int32_t kSheetDays = 28;
    for (const auto& [level, gifts] : login.GetLevels()) {
        std::vector<int32_t> days;
        for (const auto& gift : gifts) {
            const std::string where = fmt::format("gift of level {0} day {1}", level, gift.day);
            ExpectItemExists(findings, where, gift.rewardType, gift.configId, configs);
            ExpectAmountInId(findings, where, gift.rewardType, gift.configId);
            days.push_back(gift.day);
        }
        // Vector equality compares order as well as content, so a missing, repeated or extra day
        // is a finding, and so are 28 gifts listed out of sequence.
        std::vector<int32_t> expected(kSheetDays);
        for (int32_t day = 1; day <= kSheetDays; ++day) expected[static_cast<size_t>(day - 1)] = day;
        if (days != expected)
            findings.push_back(fmt::format("the sheet of level {0} has {1} gifts, not one for each day 1 to {2}", level,
                                           gifts.size(), kSheetDays));
    }
    // Indexed by watchCount directly, with slot 0 unused. The range test below has to come before
    // the write, since a watchCount of 4 would land outside the array.
    bool rowHasReward[4] = {false, false, false, false};
    for (const auto& [key, reward] : login.dailyReward) {
        const std::string where = fmt::format("dailyReward row '{0}'", key);
        ExpectItemExists(findings, where, reward.rewardType, reward.configId, configs);
        ExpectAmountInId(findings, where, reward.rewardType, reward.configId);
        if (reward.watchCount < 1 || reward.watchCount > 3)
            findings.push_back(fmt::format("{0}: watchCount {1} is not a video row 1 to 3", where, reward.watchCount));
        else
            rowHasReward[reward.watchCount] = true;
    }
    for (int32_t row = 1; row <= 3; ++row)
        if (!rowHasReward[row]) findings.push_back(fmt::format("dailyReward has no reward for video row {0}", row));
}

}  // namespace config
