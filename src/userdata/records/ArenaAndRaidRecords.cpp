#include "userdata/records/ArenaAndRaidRecords.h"

#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

const FieldTable<RankData>& RankData::JsonFields() {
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
