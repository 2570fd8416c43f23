#include "userdata/records/WorldMapRecords.h"

#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

const FieldTable<NodeProgress>& NodeProgress::JsonFields() {
    static const auto table = FieldTable<NodeProgress>("NodeProgress")
                                  .Field("status", &NodeProgress::status)
                                  .Field("nodeId", &NodeProgress::nodeId)
                                  .Field("firstTimeClear", &NodeProgress::firstTimeClear)
                                  .Field("loseBeforeClear", &NodeProgress::loseBeforeClear);
    return table;
}

const FieldTable<WorldMapData>& WorldMapData::JsonFields() {
    static const auto table = FieldTable<WorldMapData>("WorldMapData")
                                  .Field("nodeDict", &WorldMapData::nodeDict)
                                  .Field("starChestOpened", &WorldMapData::starChestOpened);
    return table;
}

const FieldTable<BloodyTowerFloorData>& BloodyTowerFloorData::JsonFields() {
    static const auto table = FieldTable<BloodyTowerFloorData>("BloodyTowerFloorData")
                                  .Field("floor", &BloodyTowerFloorData::floor)
                                  .Field("floorStatus", &BloodyTowerFloorData::floorStatus);
    return table;
}

BloodyTowerFloorData* BloodyTowerProgressData::GetBloodyTowerFloorData(int32_t floor) {
    for (BloodyTowerFloorData& data : bloodyTowerFloorDatas)
        if (data.floor == floor) return &data;
    return nullptr;
}

BloodyTowerFloorData* BloodyTowerProgressData::ClearFloor(int32_t floor, int32_t star) {
    const FloorStatus cleared = star >= 1 && star <= 3 ? static_cast<FloorStatus>(static_cast<int32_t>(FloorStatus::Unlocked) + star)
                                                       : FloorStatus::Unlocked;
    if (BloodyTowerFloorData* data = GetBloodyTowerFloorData(floor); data && data->floorStatus < cleared)
        data->floorStatus = cleared;
    BloodyTowerFloorData* next = GetBloodyTowerFloorData(floor + 1);
    if (!next || next->floorStatus != FloorStatus::Locked) return nullptr;
    next->floorStatus = FloorStatus::Unlocked;
    return next;
}

void BloodyTowerProgressData::OnEnterTower(int32_t nowSeconds) {
    ++entryCount;
    if (nowSeconds > lastTimePlay) lastTimePlay = nowSeconds;
}

int32_t BloodyTowerProgressData::GetHighestFloorUnlocked() const {
    int32_t highest = 0;
    for (const BloodyTowerFloorData& data : bloodyTowerFloorDatas) {
        if (data.floorStatus >= FloorStatus::Unlocked && data.floor > highest) highest = data.floor;
    }
    return highest;
}

const FieldTable<BloodyTowerProgressData>& BloodyTowerProgressData::JsonFields() {
    static const auto table = FieldTable<BloodyTowerProgressData>("BloodyTowerProgressData")
                                  .Field("bloodyTowerFloorDatas", &BloodyTowerProgressData::bloodyTowerFloorDatas)
                                  .Field("hasUnlock", &BloodyTowerProgressData::hasUnlock)
                                  .Field("hasNotifyUnlock", &BloodyTowerProgressData::hasNotifyUnlock)
                                  .Field("entryCount", &BloodyTowerProgressData::entryCount)
                                  .Field("lastTimePlay", &BloodyTowerProgressData::lastTimePlay);
    return table;
}

const FieldTable<DailyChallengeRecord>& DailyChallengeRecord::JsonFields() {
    static const auto table = FieldTable<DailyChallengeRecord>("DailyChallengeRecord")
                                  .Field("round", &DailyChallengeRecord::round)
                                  .Field("enemiesDefeated", &DailyChallengeRecord::enemiesDefeated)
                                  .Field("battleTime", &DailyChallengeRecord::battleTime);
    return table;
}

const FieldTable<DailyChallengeProgress>& DailyChallengeProgress::JsonFields() {
    static const auto table = FieldTable<DailyChallengeProgress>("DailyChallengeProgress")
                                  .Field("battleCount", &DailyChallengeProgress::battleCount)
                                  .Field("roundPassed", &DailyChallengeProgress::roundPassed)
                                  .Field("totalPlayTime", &DailyChallengeProgress::totalPlayTime)
                                  .Field("highestRecord", &DailyChallengeProgress::highestRecord);
    return table;
}

const FieldTable<DailyChalllengeData>& DailyChalllengeData::JsonFields() {
    static const auto table = FieldTable<DailyChalllengeData>("DailyChalllengeData")
                                  .Field("entryCount", &DailyChalllengeData::entryCount)
                                  .Field("lastTimePlay", &DailyChalllengeData::lastTimePlay)
                                  .Field("progresses", &DailyChalllengeData::progresses);
    return table;
}

}  // namespace userdata
