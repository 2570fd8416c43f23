#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "helpers/EnumNames.h"
#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"
#include "userdata/BaseKeyData.h"

// The saved parts of the hero's arena and raid records; the parts filled
// from the cloud functions in every run belong to those features.
namespace userdata {

enum class ArenaTier : int32_t { UNDIFINED = -1, BRONZE = 0, SILVER = 1, GOLD = 2, PLATINUM = 3, DIAMOND = 4, CHAMPION = 5 };

// Arena tables name tiers by member name.
constexpr auto EnumNames(ArenaTier) {
    using E = ArenaTier;
    return helpers::MakeEnumNames<E>("ArenaTier", {
        {E::UNDIFINED, "UNDIFINED"},
        {E::BRONZE, "BRONZE"},
        {E::SILVER, "SILVER"},
        {E::GOLD, "GOLD"},
        {E::PLATINUM, "PLATINUM"},
        {E::DIAMOND, "DIAMOND"},
        {E::CHAMPION, "CHAMPION"},
    });
}

// Division 1 is the highest of a tier.
enum class ArenaDivision : int32_t { ONE = 1, TWO = 2, THREE = 3, FOUR = 4, FIVE = 5 };

struct RankData {
    userdata::ArenaTier ArenaTier = ArenaTier::UNDIFINED;
    ArenaDivision Division = ArenaDivision::ONE;
    int32_t rank = 0;

    static const platform::json::FieldTable<RankData>& JsonFields();
};

// Today's arena participation and the participation counts rewarded today.
struct DuelArenaTodayData {
    int32_t participate = 0;
    std::vector<int32_t> participateRewardClaimed;

    static const platform::json::FieldTable<DuelArenaTodayData>& JsonFields();
};

struct DuelArenaData {
    DuelArenaTodayData todayData;
    std::unique_ptr<RankData> previousRankdata;
    int32_t playTimeOfCurrentSeason = 0;
    int32_t playTimeOfTotal = 0;
    int32_t highestRankID = 1;
    int32_t currentRankID = 1;
    bool canClaimedPromotionReward = true;
    // Rank ids in decimal whose promotion reward was granted.
    platform::json::OrderedMap<bool> PromotionRewardDataDict;
    BaseKeyData entryData;
    int32_t lastTimePlay = 0;
    std::unique_ptr<RankData> highestRankData;
    int32_t totalBattle = 0;

    // Configures the arena key counter.
    void SetEntryConfig(int32_t max, int32_t intervalInSeconds) { entryData.SetupConfig(max, intervalInSeconds); }

    static const platform::json::FieldTable<DuelArenaData>& JsonFields();
};

enum class RaidDifficulty : int32_t { Normal = 1, Hard = 2, Hell = 3, Insane = 4 };

struct RaidData {
    int64_t totalLocalPlayedTime = 0;
    int64_t localPlayedTime = 0;
    bool hasUnlock = false;
    bool hasNotifyUnlock = false;
    RaidDifficulty lastDifficulty = RaidDifficulty::Normal;
    // Seconds per "{difficulty}_{season}" key.
    platform::json::OrderedMap<int64_t> seasonalPlayedTime;
    // Entry counters keyed by the RaidDifficulty name.
    platform::json::OrderedMap<BaseKeyData> entries;
    BaseKeyData dailyEntry;
    int32_t lastTimePlay = 0;

    static const platform::json::FieldTable<RaidData>& JsonFields();
};

}  // namespace userdata
