/*
 * Answers entry limits, entry costs, suggested power and reward pools for the daily challenge. It
 * holds no state: each answer comes from the tables, record or remote configuration passed in. The
 * daily maximum and the entry cost are separate questions, so a caller has to ask both before
 * letting a player in.
 */
#include "config/dungeon/daily/DailyChallengeUtils.h"

#include <algorithm>
#include <limits>
#include <string>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "helpers/EnumParseUtils.h"
#include "userdata/records/WorldMapRecords.h"

namespace config {

int32_t DailyChallengeUtils::GetMaxEntryPerDay(const platform::cloud::RemoteConfig* remoteConfig) {
    const int64_t value = remoteConfig ? remoteConfig->GetValue(MAX_ENTRY_KEY).LongValue() : MAX_ENTRY_DEFAULT;
    // Clamping before the cast keeps a large value from wrapping: 5000000000 becomes 2147483647.
    // Negative values stay negative, which IsMaxEntryToday treats as no maximum.
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t DailyChallengeUtils::GetFreeEntriesPerDay(const DailyChallengeConfig& config) {
    return config.GetConfigConstants().freeEntriesPerDay;
}

int32_t DailyChallengeUtils::GetConfigEntryCost(int32_t entryCount, const DailyChallengeConfig& config) {
    return config.GetEntry(entryCount).cost;
}

bool DailyChallengeUtils::IsMaxEntryToday(const userdata::DailyChalllengeData& record, int32_t maxEntryPerDay) {
    // With a maximum of 2, the answer turns true once two entries are recorded.
    return maxEntryPerDay > 0 && record.EntryCount() >= maxEntryPerDay;
}

bool DailyChallengeUtils::GetCurrentEntryCost(const userdata::DailyChalllengeData& record,
                                              const DailyChallengeConfig& config, int32_t& cost) {
    if (record.EntryCount() < GetFreeEntriesPerDay(config)) {
        cost = 0;
        return true;
    }
    // The record counts entries already made, so the next one is count + 1. With one free entry, a
    // count of 0 costs nothing, and a count of 1 reads the cost of entry 2. The daily maximum is
    // not checked here.
    cost = GetConfigEntryCost(record.EntryCount() + 1, config);
    return false;
}

ScenarioDifficulty DailyChallengeUtils::GetHighestDifficulty(const DailyChallengeConfig& config) {
    return config.GetConfigConstants().GetHighestDifficulty();
}

int32_t DailyChallengeUtils::GetPowerRecommend(ScenarioDifficulty difficulty, const DailyChallengeConfig& config) {
    const DailyChallengeConfig::Dungeon* dungeon = config.GetDungeonByDifficulty(difficulty);
    return dungeon ? dungeon->powerSuggestion : 0;
}

int32_t DailyChallengeUtils::GetInitCount(int32_t groupId, int32_t id, const DailyChallengeConfig& config) {
    return config.GetInitCount(groupId, id);
}

const DailyChallengeRewardConfig::Pool* DailyChallengeUtils::GetRewardPool(ScenarioDifficulty difficulty,
                                                                           int32_t stageOrder,
                                                                           const DailyChallengeRewardConfig& rewards) {
    const DailyChallengeRewardConfig::Pool* pool = nullptr;
    // The stage order is matched directly against the pools' roundOrder, with no offset.
    return rewards.FindRewardPoolByRoundOrder(difficulty, stageOrder, pool) ? pool : nullptr;
}

BuffType DailyChallengeUtils::ParseBuffType(std::string_view text, BuffType defaultValue) {
    return helpers::EnumParseUtils::Parse(text, defaultValue);
}

}  // namespace config
