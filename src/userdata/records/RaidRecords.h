#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"
#include "userdata/BaseKeyData.h"

// The hero's raid record: the part saved with the hero, and the part the
// raid's cloud functions and database fill in every run.
namespace userdata {

enum class RaidDifficulty : int32_t { Normal = 1, Hard = 2, Hell = 3, Insane = 4 };

// "Normal", "Hard", "Hell" or "Insane"; "Normal" for any other number.
const char* RaidDifficultyName(RaidDifficulty difficulty);

// The hero's result in one difficulty of a season; play time in
// milliseconds, rank -1 for none.
class RaidProgress {
public:
    RaidProgress() = default;
    // A cloud answer's counts; the rank comes later.
    RaidProgress(int32_t battleCount, int32_t bossKilled, int64_t totalPlayTime)
        : bossKilled(bossKilled), battleCount(battleCount), totalPlayTime(totalPlayTime) {}

    void BossKilled(int32_t value) { bossKilled = value; }
    void BattleCount(int32_t value) { battleCount = value; }
    void TotalPlayTime(int64_t value) { totalPlayTime = value; }
    void Rank(int32_t value) { rank = value; }
    int32_t GetBossKilled() const { return bossKilled; }
    int32_t GetBattleCount() const { return battleCount; }
    int64_t GetTotalPlayTime() const { return totalPlayTime; }
    int32_t GetRank() const { return rank; }

private:
    int32_t bossKilled = 0;
    int32_t battleCount = 0;
    int64_t totalPlayTime = 0;
    int32_t rank = -1;
};

struct RaidLeagueRankData {
    RaidDifficulty difficulty = RaidDifficulty::Normal;
    int32_t rank = -1;

    bool IsUnrank() const { return rank < 1; }
    bool operator==(const RaidLeagueRankData&) const = default;
};

// The hero's ranks of one season by difficulty, in insertion order.
class RaidSeasonRankData {
public:
    // Replaces an earlier record of the same difficulty in its place.
    void SetRankData(const RaidLeagueRankData& record);
    // The stored record, else a default one (Normal, -1) that is not stored.
    RaidLeagueRankData GetRankData(RaidDifficulty difficulty) const;
    // The smallest rank of at least 1, the first of equal ones; else a
    // default record.
    RaidLeagueRankData GetHighestRank() const;
    const std::vector<RaidLeagueRankData>& Ranks() const { return ranks; }

private:
    std::vector<RaidLeagueRankData> ranks;
};

// A refill interval so long that the raid counters never refill by time.
inline constexpr int32_t kRaidEntryInterval = 2147483647;

struct RaidData {
    // Saved.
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
    // Seconds since 1970 of the latest entry; never moves back.
    int32_t lastTimePlay = 0;

    // Memory only: start values at every load.
    std::map<RaidDifficulty, RaidProgress> progressSeasons;
    std::map<RaidDifficulty, RaidProgress> previousProgressSeasons;
    std::optional<RaidSeasonRankData> previousRankData;
    bool hasJoinedSeason = false;
    bool hasLoadSeasonProgress = false;
    bool hasLoadPreviousSeasonProgress = false;
    bool loadedCurrentRankData = false;
    bool loadedPreviousRankData = false;
    std::vector<RaidDifficulty> loadedRewardStatus;
    std::map<RaidDifficulty, bool> claimedEndSeasonReward;
    std::map<RaidDifficulty, int32_t> globalKillCount;
    std::vector<RaidDifficulty> loadedGlobalRewardStatus;
    std::map<RaidDifficulty, std::vector<int32_t>> globalRewardStatus;

    // Adds the seconds to both played times and to the season's key
    // "{difficulty}_{seasonId}".
    void AddLocalBattleTime(int32_t seasonId, const std::string& difficulty, int64_t battleTime);
    void SetUnlock(bool flag) { hasUnlock = flag; }
    RaidDifficulty GetLastDifficulty() const { return lastDifficulty; }
    void SetLastDifficulty(RaidDifficulty difficulty) { lastDifficulty = difficulty; }

    // The current progress of the difficulty, inserted (rank -1) when missing.
    RaidProgress& GetProgress(RaidDifficulty difficulty);
    // Joined flag and the answered difficulties; the others keep theirs.
    void LoadCurrentSeasonProgress(bool joined, const std::map<RaidDifficulty, RaidProgress>& seasonProgress);
    void LoadPreviousSeasonProgress(const std::map<RaidDifficulty, RaidProgress>& seasonProgress);
    // Joined with no progress and no local played time; the counters are
    // renewed when a day passed since the latest entry.
    void JoinSeason();
    RaidSeasonRankData GetCurrentSeasonRankData() const;
    // Only a difficulty that has a current progress takes the rank.
    void LoadCurrentRankData(RaidDifficulty difficulty, int32_t rank);
    bool HasJoinedSeason() const { return hasJoinedSeason; }
    bool IsLoadedSeasonProgress() const { return hasLoadSeasonProgress; }
    void SetLoadedSeasonProgress(bool flag) { hasLoadSeasonProgress = flag; }

    // None when no difficulty had a rank; either way the ranks count loaded.
    void SetPreviousSeasonRank(std::optional<RaidSeasonRankData> seasonRankData);
    const std::optional<RaidSeasonRankData>& GetPreviousSeasonRankData() const { return previousRankData; }
    std::optional<RaidLeagueRankData> GetPreviousRankData(RaidDifficulty difficulty) const;
    bool IsLoadedCurrentRank() const { return loadedCurrentRankData; }
    void SetLoadedCurrentRank(bool flag) { loadedCurrentRankData = flag; }
    bool IsLoadedPreviousRank() const { return loadedPreviousRankData; }
    void SetLoadedPreviousRank(bool flag) { loadedPreviousRankData = flag; }

    // True (and stored) until the status was read.
    bool IsClaimedEndSeasonReward(RaidDifficulty difficulty);
    void SetClaimedEndSeasonReward(RaidDifficulty difficulty, bool claimed) { claimedEndSeasonReward[difficulty] = claimed; }
    bool IsLoadedRewardStatus(RaidDifficulty difficulty) const;
    void SetLoadedRewardStatus(RaidDifficulty difficulty);

    int32_t GetGlobalKill(RaidDifficulty difficulty) { return globalKillCount[difficulty]; }
    void SetGlobalKill(RaidDifficulty difficulty, int32_t count) { globalKillCount[difficulty] = count; }
    const std::vector<int32_t>& GetGlobalRewardStatus(RaidDifficulty difficulty) { return globalRewardStatus[difficulty]; }
    // Replaces the list and marks the difficulty loaded.
    void SetGlobalRewardStatus(RaidDifficulty difficulty, std::vector<int32_t> rewardIds);
    void SetLoadedGlobalRewardStatus(RaidDifficulty difficulty);
    bool IsLoadedGlobalRewardStatus(RaidDifficulty difficulty) const;
    // False while the difficulty's list is not loaded.
    bool IsGlobalRewardClaimed(RaidDifficulty difficulty, int32_t rewardId) const;

    // Entry counters. A missing counter of a difficulty is made full with
    // `maxEntryCount` (the room's tries per day); the times are the game
    // clock's seconds.
    // Whole daily entries left now.
    int32_t DailyEntryRemaining();
    BaseKeyData& GetEntryData(RaidDifficulty difficulty, int32_t maxEntryCount);
    // One entry off the difficulty's and the daily counter, never below 0.
    void OnEnterRaid(RaidDifficulty difficulty, int32_t maxEntryCount);
    // On a later day than the latest entry: a new daily counter (to be
    // validated) and no difficulty counters.
    void ResetEntry();
    void ResetDailyData() { ResetEntry(); }
    // The difficulty's counter exists; a missing or new daily counter is
    // made full with `maxDailyEntry`.
    void ValidateEntryData(RaidDifficulty difficulty, int32_t maxEntryCount, int32_t maxDailyEntry);
    // |key| more on the daily counter and the last difficulty's, past the maximum.
    void AddEntry(int32_t key, int32_t maxEntryCountOfLast);
    void AddEntry(RaidDifficulty difficulty, int32_t key, int32_t maxEntryCount);

    static const platform::json::FieldTable<RaidData>& JsonFields();
};

// A full counter of `maxKey` entries that does not refill by time.
BaseKeyData MakeRaidEntryCounter(int32_t maxKey);

}  // namespace userdata
