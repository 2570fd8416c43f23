/*
 * Answers progress questions and records results by fetching the dungeon table and the hero's
 * record afresh on each call, through the two source functions, and passing them to
 * config::WorldMapUtils. Nothing is cached, so a call works on whatever record and registry the
 * sources return at that moment. GetNodeStatus needs the record alone.
 */
#include "features/worldmap/HeroWorldMapProgress.h"

#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/registry/ConfigManager.h"
#include "userdata/records/WorldMapRecords.h"

namespace features {

namespace {

// An empty source function, a null registry and an absent table all end as a null result, so
// callers have a single case to test.
std::shared_ptr<const config::DungeonConfig> DungeonsOf(const HeroWorldMapProgress::ConfigSource& configManager) {
    const auto configs = configManager ? configManager() : nullptr;
    return configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
}

}  // namespace

void HeroWorldMapProgress::ClearDungeonAndUnLockNextDungeon(int32_t nodeId, int32_t star) {
    const auto dungeons = DungeonsOf(configManager);
    userdata::WorldMapData* record = worldMap ? worldMap() : nullptr;
    if (dungeons && record) config::WorldMapUtils::ClearDungeonAndUnLockNextDungeon(nodeId, star, *record, metric, *dungeons);
}

void HeroWorldMapProgress::UpdateLoseProgress(int32_t nodeId) {
    const auto dungeons = DungeonsOf(configManager);
    userdata::WorldMapData* record = worldMap ? worldMap() : nullptr;
    if (dungeons && record) config::WorldMapUtils::UpdateLoseProgress(nodeId, *record, *dungeons);
}

int32_t HeroWorldMapProgress::GetNextNodeId(int32_t nodeId) {
    const auto dungeons = DungeonsOf(configManager);
    // The row is looked up first, so the rule below runs only for a node the table holds.
    if (!dungeons || dungeons->GetDungeonInfo(nodeId) == nullptr) return 0;
    return config::WorldMapUtils::GetNextNodeId(nodeId, *dungeons);
}

bool HeroWorldMapProgress::NextNodeIsValid(int32_t nodeId) {
    const auto dungeons = DungeonsOf(configManager);
    const userdata::WorldMapData* record = worldMap ? worldMap() : nullptr;
    return dungeons && record && config::WorldMapUtils::NextNodeIsValid(nodeId, *record, *dungeons);
}

userdata::NodeStatus HeroWorldMapProgress::GetNodeStatus(int32_t nodeId) {
    const userdata::WorldMapData* record = worldMap ? worldMap() : nullptr;
    // Without a record a node reads as locked.
    return record ? record->GetNodeProgress(nodeId).status : userdata::NodeStatus::LOCKED;
}

}  // namespace features
