#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "helpers/EnumNames.h"
#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"
#include "userdata/BaseKeyData.h"
#include "userdata/records/RaidRecords.h"
#include "userdata/records/UserSeasonProgress.h"

// The saved parts of the hero's arena record (the raid's record is in
// RaidRecords.h); the parts filled from the cloud functions in every run
// belong to the arena feature.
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

    void Participate() { ++participate; }
    void ClaimedReward(int32_t participateCount) { participateRewardClaimed.push_back(participateCount); }
    int32_t GetParticipate() const { return participate; }
    const std::vector<int32_t>& GetParticipateRewardClaimed() const { return participateRewardClaimed; }

    static const platform::json::FieldTable<DuelArenaTodayData>& JsonFields();
};

// The hero's arena record. The saved part travels with the hero's save; the
// memory-only part starts from its values at every load and is filled from
// the arena's cloud functions in each run.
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

    // Memory only: never saved.
    // True when the previous season's end reward is claimed or nothing is due.
    bool hasClaimEndSeasonReward = true;
    std::unique_ptr<UserSeasonProgress> newSeasonProgress;
    bool hasLoadSeasonProgress = false;
    int32_t mmrRank = -1;

    DuelArenaTodayData& GetTodayData() { return todayData; }
    // A new day: no participation and no daily claims.
    void ThroughNewDay() { todayData = {}; }

    const UserSeasonProgress* GetUserSeasonProgress() const { return newSeasonProgress.get(); }
    // The current season's progress as this run first loads it: raises the
    // highest rank id (with a promotion reward due) and the highest rank when
    // the progress is above them.
    void LoadSeasonProgress(const UserSeasonProgress& userSeasonProgress, int32_t rank);
    // The progress and MMR rank after a duel; nothing else changes.
    void UpdateUserSeasonProgress(const UserSeasonProgress& userSeasonProgress, int32_t rank);
    int32_t GetMMrRank() const { return mmrRank; }
    const RankData* PreviousRanKdata() const { return previousRankdata.get(); }
    bool HasClaimEndSeasonReward() const { return hasClaimEndSeasonReward; }

    bool GetCanClaimPromotionReward() const { return canClaimedPromotionReward; }
    void SetCanClaimPromotionReward(bool canClaim) { canClaimedPromotionReward = canClaim; }
    int32_t GetHighestRankID() const { return highestRankID; }
    void SetHighestRankID(int32_t rankID) { highestRankID = rankID; }
    // Whether the promotion reward of the rank id is recorded; false when not.
    bool GetValueFromPromotionRewardDataDict(int32_t key) const;
    void AddToPromotionRewardDataDict(int32_t key, bool value);
    const platform::json::OrderedMap<bool>& GetPromotionRewardDataDict() const { return PromotionRewardDataDict; }
    const RankData* GetHighestRankData() const { return highestRankData.get(); }
    // Keeps the rank when none is kept or the kept one is lower; whether it did.
    bool TrySetHighestRankData(const RankData& rankData);

    // Whole arena keys now, after their time refill.
    int32_t EntryRemaining();
    int32_t MaxEntry() const { return entryData.maxKey; }
    // Seconds to the next key; 0 when full.
    int32_t TimeToRecoveryEntry() { return entryData.GetTimeToRecoveryNewKey(); }
    // Configures the arena key counter.
    void SetEntryConfig(int32_t max, int32_t intervalInSeconds) { entryData.SetupConfig(max, intervalInSeconds); }
    void AddKey(int32_t key) { entryData.AddKey(static_cast<float>(key)); }
    // Adds the seconds (a negative number counts as 0) to both play times.
    void AddToPlayTime(int32_t seconds);
    int32_t ReadPlayTimeOfCurrentSeason() const { return playTimeOfCurrentSeason; }
    int32_t ReadPlayTimeOfTotal() const { return playTimeOfTotal; }
    void ResetPlayTimeOfCurrentSeason() { playTimeOfCurrentSeason = 0; }
    // One duel entered: one key spent, the latest entry time kept, one more battle.
    void OnEnterArena();
    int32_t TotalBattle() const { return totalBattle; }
    int32_t LastTimePlay() const { return lastTimePlay; }

    static const platform::json::FieldTable<DuelArenaData>& JsonFields();
};

}  // namespace userdata
