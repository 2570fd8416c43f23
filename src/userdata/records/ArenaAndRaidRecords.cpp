/*
 * Maps the hero's arena records to JSON and keeps the best rank, the play time and the duel
 * entries up to date. The season progress and MMR rank have no entry in the tables, so
 * LoadSeasonProgress or UpdateUserSeasonProgress fills them in each run. The first also turns the
 * star count into a rank and raises two separate high marks from it, a rank id and a full rank.
 * The second leaves both marks alone.
 */
#include "userdata/records/ArenaAndRaidRecords.h"

#include <cmath>
#include <string>

#include "helpers/TimeUtils.h"
#include "platform/json/Mapper.h"
#include "userdata/records/ArenaRankRules.h"

namespace userdata {

using platform::json::FieldTable;

const FieldTable<RankData>& RankData::JsonFields() {
    // Built on the first call and shared by later ones. The strings are the saved keys, so they
    // have to stay as they are even when a member is renamed.
    static const auto table = FieldTable<RankData>("RankData")
                                  .Field("ArenaTier", &RankData::ArenaTier)
                                  .Field("Division", &RankData::Division)
                                  .Field("rank", &RankData::rank);
    return table;
}

const FieldTable<DuelArenaTodayData>& DuelArenaTodayData::JsonFields() {
    static const auto table = FieldTable<DuelArenaTodayData>("DuelArenaTodayData")
                                  .Field("participate", &DuelArenaTodayData::participate)
                                  .Field("participateRewardClaimed", &DuelArenaTodayData::participateRewardClaimed);
    return table;
}

const FieldTable<DuelArenaData>& DuelArenaData::JsonFields() {
    static const auto table = FieldTable<DuelArenaData>("DuelArenaData")
                                  .Field("todayData", &DuelArenaData::todayData)
                                  .Field("previousRankdata", &DuelArenaData::previousRankdata)
                                  .Field("playTimeOfCurrentSeason", &DuelArenaData::playTimeOfCurrentSeason)
                                  .Field("playTimeOfTotal", &DuelArenaData::playTimeOfTotal)
                                  .Field("highestRankID", &DuelArenaData::highestRankID)
                                  .Field("currentRankID", &DuelArenaData::currentRankID)
                                  .Field("canClaimedPromotionReward", &DuelArenaData::canClaimedPromotionReward)
                                  .Field("PromotionRewardDataDict", &DuelArenaData::PromotionRewardDataDict)
                                  .Field("entryData", &DuelArenaData::entryData)
                                  .Field("lastTimePlay", &DuelArenaData::lastTimePlay)
                                  .Field("highestRankData", &DuelArenaData::highestRankData)
                                  .Field("totalBattle", &DuelArenaData::totalBattle);
    return table;
}

void DuelArenaData::LoadSeasonProgress(const UserSeasonProgress& userSeasonProgress, int32_t rank) {
    mmrRank = rank;
    newSeasonProgress = std::make_unique<UserSeasonProgress>(userSeasonProgress);
    hasLoadSeasonProgress = true;
    const RankData reached = RankOf(userSeasonProgress, rank);
    const int32_t id = RankIdOf(reached);
    // Strictly above, so loading the same progress again doesn't make a reward due a second time.
    // With 31 stars the rank is silver, division 4, id 12: it replaces a highest id of 11 and sets
    // the flag.
    if (highestRankID < id) {
        highestRankID = id;
        canClaimedPromotionReward = true;
    }
    // Tried even when the id didn't rise, because this order also weighs the MMR rank: place 40
    // beats a kept place 90 in the same division.
    TrySetHighestRankData(reached);
}

void DuelArenaData::UpdateUserSeasonProgress(const UserSeasonProgress& userSeasonProgress, int32_t rank) {
    newSeasonProgress = std::make_unique<UserSeasonProgress>(userSeasonProgress);
    mmrRank = rank;
}

bool DuelArenaData::GetValueFromPromotionRewardDataDict(int32_t key) const {
    // A missing key and a key stored as false both read as false.
    const bool* value = PromotionRewardDataDict.Find(std::to_string(key));
    return value != nullptr && *value;
}

void DuelArenaData::AddToPromotionRewardDataDict(int32_t key, bool value) {
    PromotionRewardDataDict.Set(std::to_string(key), value);
}

bool DuelArenaData::TrySetHighestRankData(const RankData& rankData) {
    // The null test has to come first, since the comparison reads the kept rank. An equal rank
    // leaves the kept one in place.
    if (highestRankData && RankDataExtends::CompareTo(*highestRankData, rankData) >= 0) return false;
    highestRankData = std::make_unique<RankData>(rankData);
    return true;
}

// The part of a key still refilling is cut off: 2.9 keys give 2.
int32_t DuelArenaData::EntryRemaining() { return static_cast<int32_t>(std::trunc(entryData.CurrentKeyNow())); }

void DuelArenaData::AddToPlayTime(int32_t seconds) {
    if (seconds <= 0) return;
    playTimeOfCurrentSeason += seconds;
    playTimeOfTotal += seconds;
}

void DuelArenaData::OnEnterArena() {
    entryData.ConsumeKey(1.0f);
    const int32_t now = helpers::TimeUtils::CurrentTimeInSecond();
    // If the clock has gone back since the last duel, the later time stays.
    if (now > lastTimePlay) lastTimePlay = now;
    ++totalBattle;
}

}  // namespace userdata
