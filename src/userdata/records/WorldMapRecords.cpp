#include "userdata/records/WorldMapRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "helpers/DateTime.h"
#include "helpers/TimeUtils.h"
#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

namespace {

int32_t Sign(int64_t value) { return (value > 0) - (value < 0); }

std::string CurrentTimeText() {
    const helpers::DateTime now = helpers::TimeUtils::CurrentTime();
    return fmt::format("{0:04}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}", now.Year(), now.Month(), now.Day(), now.Hour(),
                       now.Minute(), now.Second());
}

std::string KeyOf(int32_t nodeId) { return std::to_string(nodeId); }

}  // namespace

void NodeProgress::SetNodeStatus(NodeStatus newStatus) {
    status = newStatus;
    if (static_cast<int32_t>(status) > 0 && firstTimeClear.empty()) firstTimeClear = CurrentTimeText();
}

void NodeProgress::UpdateLose() {
    if (!IsCleared()) ++loseBeforeClear;
}

void WorldMapData::LoadDataSave(int32_t start) {
    for (int32_t id = 0; id <= start; ++id) {
        NodeProgress progress = NodeProgress::Of(id);
        progress.SetNodeStatus(id < start ? NodeStatus::ONE_STAR : NodeStatus::UNLOCKED);
        nodeDict.Set(KeyOf(id), std::move(progress));
    }
    if (nodeDict.Empty()) {
        NodeProgress progress = NodeProgress::Of(0);
        progress.SetNodeStatus(NodeStatus::UNLOCKED);
        nodeDict.Set(KeyOf(0), std::move(progress));
    }
}

void WorldMapData::ValidateWithConfig(const std::vector<int32_t>& nodeIds) {
    for (const int32_t id : nodeIds) {
        if (!nodeDict.Contains(KeyOf(id))) nodeDict.Set(KeyOf(id), NodeProgress::Of(id));
    }
}

NodeProgress* WorldMapData::FindNodeProgress(int32_t nodeId) { return nodeDict.Find(KeyOf(nodeId)); }

const NodeProgress* WorldMapData::FindNodeProgress(int32_t nodeId) const { return nodeDict.Find(KeyOf(nodeId)); }

NodeProgress WorldMapData::GetNodeProgress(int32_t nodeId) const {
    const NodeProgress* stored = FindNodeProgress(nodeId);
    return stored ? *stored : NodeProgress::Of(nodeId);
}

void WorldMapData::UpdateNodeProgress(int32_t nodeId, NodeStatus status) {
    if (NodeProgress* stored = FindNodeProgress(nodeId)) stored->SetNodeStatus(status);
}

void WorldMapData::UpdateLoseProgress(int32_t nodeId) {
    if (NodeProgress* stored = FindNodeProgress(nodeId)) stored->UpdateLose();
}

bool WorldMapData::HasCleared(int32_t nodeId) const { return GetNodeProgress(nodeId).IsCleared(); }

int32_t WorldMapData::GetTotalStarCollected() const {
    int32_t total = 0;
    for (const auto& [key, progress] : nodeDict) total += std::max(0, static_cast<int32_t>(progress.status));
    return total;
}

void WorldMapData::OpenStarChest(int32_t chestId) {
    if (!IsStarChestOpened(chestId)) starChestOpened.push_back(chestId);
}

bool WorldMapData::IsStarChestOpened(int32_t chestId) const {
    return std::find(starChestOpened.begin(), starChestOpened.end(), chestId) != starChestOpened.end();
}

int32_t WorldMapData::ComparerNode(const NodeProgress& a, const NodeProgress& b) {
    return a.nodeId < b.nodeId ? -1 : (a.nodeId > b.nodeId ? 1 : 0);
}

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

void BloodyTowerFloorData::UpdateStatus(FloorStatus status) {
    if (status > floorStatus) floorStatus = status;
}

BloodyTowerFloorData* BloodyTowerProgressData::GetBloodyTowerFloorData(int32_t floor) {
    for (BloodyTowerFloorData& data : bloodyTowerFloorDatas)
        if (data.floor == floor) return &data;
    return nullptr;
}

const BloodyTowerFloorData* BloodyTowerProgressData::GetBloodyTowerFloorData(int32_t floor) const {
    return const_cast<BloodyTowerProgressData*>(this)->GetBloodyTowerFloorData(floor);
}

void BloodyTowerProgressData::ValidateWithConfig(int32_t highestFloor) {
    const int32_t next = bloodyTowerFloorDatas.empty() ? 1 : bloodyTowerFloorDatas.back().floor + 1;
    for (int32_t floor = next; floor <= highestFloor; ++floor)
        bloodyTowerFloorDatas.push_back(BloodyTowerFloorData{floor, FloorStatus::Locked});
    for (std::size_t i = 0; i < bloodyTowerFloorDatas.size(); ++i) {
        BloodyTowerFloorData& data = bloodyTowerFloorDatas[i];
        if (data.floorStatus != FloorStatus::Locked) continue;
        if (i == 0 || bloodyTowerFloorDatas[i - 1].floorStatus > FloorStatus::Unlocked)
            data.floorStatus = FloorStatus::Unlocked;
    }
}

BloodyTowerFloorData* BloodyTowerProgressData::ClearFloor(int32_t floor, int32_t star) {
    BloodyTowerFloorData* data = GetBloodyTowerFloorData(floor);
    if (data == nullptr) return nullptr;
    data->UpdateStatus(star >= 1 && star <= 3
                           ? static_cast<FloorStatus>(static_cast<int32_t>(FloorStatus::Unlocked) + star)
                           : FloorStatus::Unlocked);
    BloodyTowerFloorData* next = GetBloodyTowerFloorData(floor + 1);
    if (!next || next->floorStatus != FloorStatus::Locked) return nullptr;
    next->floorStatus = FloorStatus::Unlocked;
    return next;
}

void BloodyTowerProgressData::OnEnterTower(int32_t nowSeconds) {
    ++entryCount;
    if (nowSeconds > lastTimePlay) lastTimePlay = nowSeconds;
}

void BloodyTowerProgressData::ResetEntry(int32_t nowSeconds) {
    if (helpers::TimeUtils::IsThroughNewDay(lastTimePlay, nowSeconds)) entryCount = 0;
}

int32_t BloodyTowerProgressData::GetHighestFloorUnlocked() const {
    int32_t highest = 1;
    for (const BloodyTowerFloorData& data : bloodyTowerFloorDatas) {
        if (data.floorStatus > FloorStatus::Locked && data.floor > highest) highest = data.floor;
    }
    return highest;
}

int32_t BloodyTowerProgressData::GetHighestClearedFloor() const {
    int32_t highest = 0;
    for (const BloodyTowerFloorData& data : bloodyTowerFloorDatas) {
        if (data.floorStatus > FloorStatus::Unlocked && data.floor > highest) highest = data.floor;
    }
    return highest;
}

#ifdef GAME_DEVELOPER_TOOLS
void BloodyTowerProgressData::UnlockAllFloor() {
    for (BloodyTowerFloorData& data : bloodyTowerFloorDatas)
        if (data.floorStatus == FloorStatus::Locked) data.floorStatus = FloorStatus::Unlocked;
}
#endif

const FieldTable<BloodyTowerProgressData>& BloodyTowerProgressData::JsonFields() {
    static const auto table = FieldTable<BloodyTowerProgressData>("BloodyTowerProgressData")
                                  .Field("bloodyTowerFloorDatas", &BloodyTowerProgressData::bloodyTowerFloorDatas)
                                  .Field("hasUnlock", &BloodyTowerProgressData::hasUnlock)
                                  .Field("hasNotifyUnlock", &BloodyTowerProgressData::hasNotifyUnlock)
                                  .Field("entryCount", &BloodyTowerProgressData::entryCount)
                                  .Field("lastTimePlay", &BloodyTowerProgressData::lastTimePlay);
    return table;
}

int32_t DailyChallengeRecord::CompareTo(const DailyChallengeRecord& other) const {
    return 100 * Sign(static_cast<int64_t>(round) - other.round) +
           10 * Sign(static_cast<int64_t>(enemiesDefeated) - other.enemiesDefeated) +
           Sign(static_cast<int64_t>(other.battleTime) - battleTime);
}

void DailyChalllengeData::OnEnterChallenge(int32_t nowSeconds) {
    ++entryCount;
    if (lastTimePlay < nowSeconds) lastTimePlay = nowSeconds;
}

void DailyChalllengeData::ResetEntry(int32_t nowSeconds) {
    if (helpers::TimeUtils::IsThroughNewDay(lastTimePlay, nowSeconds)) entryCount = 0;
}

DailyChallengeProgress& DailyChalllengeData::GetProgress(config::ScenarioDifficulty difficulty) {
    return progresses.GetOrAdd(helpers::EnumToString(difficulty));
}

void DailyChalllengeData::AddLocalResult(config::ScenarioDifficulty difficulty, int32_t round, int32_t enemiesKilled,
                                         int32_t battleTime) {
    DailyChallengeProgress& progress = GetProgress(difficulty);
    ++progress.battleCount;
    progress.roundPassed += round;
    progress.totalPlayTime += battleTime;
    UpdateHighestRecord(difficulty, DailyChallengeRecord{round, enemiesKilled, battleTime});
}

void DailyChalllengeData::UpdateHighestRecord(config::ScenarioDifficulty difficulty, const DailyChallengeRecord& record) {
    DailyChallengeProgress& progress = GetProgress(difficulty);
    if (progress.highestRecord.CompareTo(record) < 0) progress.highestRecord = record;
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
