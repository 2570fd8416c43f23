/*
 * Keeps the raid state: time played, progress and rank per difficulty, reward status and the
 * counters that limit entries. ValidateEntryData prepares the counters, OnEnterRaid spends from
 * them and stamps the time of play, and ResetEntry compares that stamp with the clock to drop them
 * on a new day, after which they have to be prepared again. Season progress, ranks and reward
 * status come in through the Load and Set methods.
 */
#include "userdata/records/RaidRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "helpers/TimeUtils.h"
#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

namespace {

bool Contains(const std::vector<RaidDifficulty>& list, RaidDifficulty difficulty) {
    return std::find(list.begin(), list.end(), difficulty) != list.end();
}

// Keeps the list free of repeats, so marking a difficulty twice has no further effect.
void AddOnce(std::vector<RaidDifficulty>& list, RaidDifficulty difficulty) {
    if (!Contains(list, difficulty)) list.push_back(difficulty);
}

}  // namespace

// GetEntryData uses this text as the key of the saved counters, so renaming a difficulty would
// leave its stored counter unfound. Values without a case of their own share "Normal".
const char* RaidDifficultyName(RaidDifficulty difficulty) {
    switch (difficulty) {
        case RaidDifficulty::Hard:
            return "Hard";
        case RaidDifficulty::Hell:
            return "Hell";
        case RaidDifficulty::Insane:
            return "Insane";
        default:
            return "Normal";
    }
}

// Replaces the record of the same difficulty where it stands, or appends one, so adding through
// here keeps at most one per difficulty.
void RaidSeasonRankData::SetRankData(const RaidLeagueRankData& record) {
    for (RaidLeagueRankData& stored : ranks) {
        if (stored.difficulty != record.difficulty) continue;
        stored = record;
        return;
    }
    ranks.push_back(record);
}

RaidLeagueRankData RaidSeasonRankData::GetRankData(RaidDifficulty difficulty) const {
    for (const RaidLeagueRankData& stored : ranks)
        if (stored.difficulty == difficulty) return stored;
    // A default record, whose difficulty need not be the one asked for.
    return {};
}

// The smallest number is the best rank: of 12, 3 and an unranked entry, 3 wins. On a tie the
// earlier record stays, and without a ranked entry the answer is a default record.
RaidLeagueRankData RaidSeasonRankData::GetHighestRank() const {
    const RaidLeagueRankData* best = nullptr;
    for (const RaidLeagueRankData& stored : ranks) {
        if (stored.IsUnrank()) continue;
        if (best == nullptr || stored.rank < best->rank) best = &stored;
    }
    return best ? *best : RaidLeagueRankData{};
}

// The counter starts full: a maxKey of 3 gives 3 entries at once.
BaseKeyData MakeRaidEntryCounter(int32_t maxKey) {
    BaseKeyData counter;
    counter.SetupConfig(maxKey, kRaidEntryInterval);
    counter.SetCurrentKey(static_cast<float>(maxKey));
    return counter;
}

// Adds the time to three totals: the overall one, the one JoinSeason sets back to 0, and one per
// difficulty and season. "Hard" in season 7 goes under "Hard_7"; a key not seen before starts at
// this battle's time.
void RaidData::AddLocalBattleTime(int32_t seasonId, const std::string& difficulty, int64_t battleTime) {
    totalLocalPlayedTime += battleTime;
    localPlayedTime += battleTime;
    const std::string key = difficulty + "_" + std::to_string(seasonId);
    if (int64_t* stored = seasonalPlayedTime.Find(key)) {
        *stored += battleTime;
    } else {
        seasonalPlayedTime.Set(key, battleTime);
    }
}

// Creates an empty progress when the difficulty has none, and that entry then also appears in
// GetCurrentSeasonRankData.
RaidProgress& RaidData::GetProgress(RaidDifficulty difficulty) { return progressSeasons[difficulty]; }

// Merges rather than replaces: a difficulty absent from the given map keeps the progress it had.
// An empty map still marks the season as loaded.
void RaidData::LoadCurrentSeasonProgress(bool joined, const std::map<RaidDifficulty, RaidProgress>& seasonProgress) {
    hasLoadSeasonProgress = true;
    hasJoinedSeason = joined;
    for (const auto& [difficulty, progress] : seasonProgress) progressSeasons[difficulty] = progress;
}

void RaidData::LoadPreviousSeasonProgress(const std::map<RaidDifficulty, RaidProgress>& seasonProgress) {
    hasLoadPreviousSeasonProgress = true;
    for (const auto& [difficulty, progress] : seasonProgress) previousProgressSeasons[difficulty] = progress;
}

void RaidData::JoinSeason() {
    hasJoinedSeason = true;
    progressSeasons.clear();
    localPlayedTime = 0;
    // Refills nothing by itself when the last play was today, so joining does not give back
    // entries already spent.
    ResetEntry();
}

RaidSeasonRankData RaidData::GetCurrentSeasonRankData() const {
    RaidSeasonRankData ranks;
    for (const auto& [difficulty, progress] : progressSeasons) ranks.SetRankData({difficulty, progress.GetRank()});
    return ranks;
}

// A rank for a difficulty without progress is dropped, so the progress must be loaded or created
// first.
void RaidData::LoadCurrentRankData(RaidDifficulty difficulty, int32_t rank) {
    const auto found = progressSeasons.find(difficulty);
    if (found != progressSeasons.end()) found->second.Rank(rank);
}

// The flag is set even for an empty optional, which tells "loaded, no ranks" apart from "not
// loaded yet".
void RaidData::SetPreviousSeasonRank(std::optional<RaidSeasonRankData> seasonRankData) {
    previousRankData = std::move(seasonRankData);
    loadedPreviousRankData = true;
}

// Empty just when there is no previous season data at all; a difficulty missing from existing data
// yields a default record.
std::optional<RaidLeagueRankData> RaidData::GetPreviousRankData(RaidDifficulty difficulty) const {
    if (!previousRankData) return std::nullopt;
    return previousRankData->GetRankData(difficulty);
}

bool RaidData::IsClaimedEndSeasonReward(RaidDifficulty difficulty) {
    return claimedEndSeasonReward.try_emplace(difficulty, true).first->second;
}

bool RaidData::IsLoadedRewardStatus(RaidDifficulty difficulty) const { return Contains(loadedRewardStatus, difficulty); }

void RaidData::SetLoadedRewardStatus(RaidDifficulty difficulty) { AddOnce(loadedRewardStatus, difficulty); }

void RaidData::SetGlobalRewardStatus(RaidDifficulty difficulty, std::vector<int32_t> rewardIds) {
    globalRewardStatus[difficulty] = std::move(rewardIds);
    SetLoadedGlobalRewardStatus(difficulty);
}

void RaidData::SetLoadedGlobalRewardStatus(RaidDifficulty difficulty) { AddOnce(loadedGlobalRewardStatus, difficulty); }

bool RaidData::IsLoadedGlobalRewardStatus(RaidDifficulty difficulty) const {
    return Contains(loadedGlobalRewardStatus, difficulty);
}

// False also covers a status not loaded yet; IsLoadedGlobalRewardStatus tells the two cases apart.
bool RaidData::IsGlobalRewardClaimed(RaidDifficulty difficulty, int32_t rewardId) const {
    if (!IsLoadedGlobalRewardStatus(difficulty)) return false;
    // SetLoadedGlobalRewardStatus can mark a difficulty without storing a list, so a missing list
    // has to be handled here.
    const auto found = globalRewardStatus.find(difficulty);
    return found != globalRewardStatus.end() &&
           std::find(found->second.begin(), found->second.end(), rewardId) != found->second.end();
}

int32_t RaidData::DailyEntryRemaining() {
    // A counter not validated yet holds nothing; reading it through its
    // refill would make it look valid and keep it empty for the day.
    if (dailyEntry.curKey < 0) return 0;
    // A partly refilled entry does not count: 2.9 gives 2.
    return static_cast<int32_t>(std::trunc(dailyEntry.CurrentKeyNow()));
}

// maxEntryCount matters only when the counter is first made; an existing one keeps its own setup.
// The reference points into entries, so it must not be kept across ResetEntry.
BaseKeyData& RaidData::GetEntryData(RaidDifficulty difficulty, int32_t maxEntryCount) {
    const std::string key = RaidDifficultyName(difficulty);
    if (BaseKeyData* stored = entries.Find(key)) return *stored;
    return entries.Set(key, MakeRaidEntryCounter(maxEntryCount));
}

void RaidData::OnEnterRaid(RaidDifficulty difficulty, int32_t maxEntryCount) {
    GetEntryData(difficulty, maxEntryCount).ConsumeKey(1);
    dailyEntry.ConsumeKey(1);
    // The later time wins, so a clock set back does not move the stamp back.
    lastTimePlay = std::max(lastTimePlay, helpers::TimeUtils::CurrentTimeInSecond());
}

// Drops the counters, including entries gained through AddEntry. GetEntryData makes the
// per-difficulty ones again on demand, but the daily one is rebuilt by ValidateEntryData.
void RaidData::ResetEntry() {
    if (!helpers::TimeUtils::IsThroughNewDay(lastTimePlay)) return;
    dailyEntry = BaseKeyData{};
    entries = {};
}

// GetEntryData is called for its side effect of creating a missing counter. The daily counter is
// replaced only below 0, so one spent down to 0 is not refilled.
void RaidData::ValidateEntryData(RaidDifficulty difficulty, int32_t maxEntryCount, int32_t maxDailyEntry) {
    GetEntryData(difficulty, maxEntryCount);
    if (dailyEntry.curKey < 0) dailyEntry = MakeRaidEntryCounter(maxDailyEntry);
}

// Credits the daily counter and that of lastDifficulty alike, so maxEntryCountOfLast must be that
// difficulty's maximum. The sign is ignored: -2 adds 2.
void RaidData::AddEntry(int32_t key, int32_t maxEntryCountOfLast) {
    const float added = static_cast<float>(std::abs(key));
    dailyEntry.AddKey(added);
    GetEntryData(lastDifficulty, maxEntryCountOfLast).AddKey(added);
}

// Leaves the daily counter alone, unlike the overload above.
void RaidData::AddEntry(RaidDifficulty difficulty, int32_t key, int32_t maxEntryCount) {
    GetEntryData(difficulty, maxEntryCount).AddKey(static_cast<float>(std::abs(key)));
}

// Season progress, ranks, reward status and their loaded flags have no field here, so they are not
// part of the saved record.
const FieldTable<RaidData>& RaidData::JsonFields() {
    static const auto table = FieldTable<RaidData>("RaidData")
                                  .Field("totalLocalPlayedTime", &RaidData::totalLocalPlayedTime)
                                  .Field("localPlayedTime", &RaidData::localPlayedTime)
                                  .Field("hasUnlock", &RaidData::hasUnlock)
                                  .Field("hasNotifyUnlock", &RaidData::hasNotifyUnlock)
                                  .Field("lastDifficulty", &RaidData::lastDifficulty)
                                  .Field("seasonalPlayedTime", &RaidData::seasonalPlayedTime)
                                  .Field("entries", &RaidData::entries)
                                  .Field("dailyEntry", &RaidData::dailyEntry)
                                  .Field("lastTimePlay", &RaidData::lastTimePlay);
    return table;
}

}  // namespace userdata
