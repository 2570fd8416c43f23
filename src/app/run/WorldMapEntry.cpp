#include "app/run/WorldMapEntry.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "config/constants/GameConfig.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/registry/ConfigManager.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace app {

namespace {

void AddNode(userdata::WorldMapData& worldMap, int32_t nodeId, userdata::NodeStatus status) {
    userdata::NodeProgress progress;
    progress.nodeId = nodeId;
    progress.status = status;
    worldMap.nodeDict.Set(std::to_string(nodeId), progress);
}

// A new hero's world-map record over the dungeon table.
std::unique_ptr<userdata::WorldMapData> NewWorldMap(config::ConfigManager& configs,
                                                    const config::DungeonConfig& dungeons) {
    auto worldMap = std::make_unique<userdata::WorldMapData>();
    const auto constants = configs.GetConfig<config::GameConfigConstant>();
    int32_t start = 0;
    const bool parsed = constants && constants->config &&
                        config::WorldMapUtils::ParseToNodeId(constants->config->highestDungeonUnlockWhenInit, dungeons, start);
    if (parsed) {
        for (int32_t id = 0; id < start; ++id) AddNode(*worldMap, id, userdata::NodeStatus::ONE_STAR);
    }
    AddNode(*worldMap, start, userdata::NodeStatus::UNLOCKED);
    for (const auto& [key, row] : dungeons.dungeons) {
        if (!worldMap->nodeDict.Contains(std::to_string(row.id))) AddNode(*worldMap, row.id, userdata::NodeStatus::LOCKED);
    }
    return worldMap;
}

}  // namespace

void PrepareHeroForTheWorldMap(userdata::MainCharacterData& hero, config::ConfigManager& configs) {
    const auto dungeons = configs.GetConfig<config::DungeonConfig>();
    if (dungeons && hero.GetWorldMapData() == nullptr) hero.SetWorldMapData(NewWorldMap(configs, *dungeons));
    userdata::BaseKeyData& stamina = hero.GetStaminaData();
    hero.SetStaminaKeyConfig(kStaminaCapacity, kStaminaIntervalSeconds);
    if (stamina.curKey < 0.0f) stamina.SetKeyToMax();
}

NodeEntry CheckNodeEntry(userdata::MainCharacterData& hero, config::ConfigManager& configs, int32_t nodeId,
                         bool unlockedOnly) {
    NodeEntry entry;
    const auto dungeons = configs.GetConfig<config::DungeonConfig>();
    entry.node = dungeons ? dungeons->GetDungeonInfo(nodeId) : nullptr;
    if (entry.node == nullptr) {
        entry.refusal = fmt::format("The world map has no node {0}", nodeId);
        return entry;
    }
    const config::Dungeon* tutorial = dungeons->GetTutorialDungeon();
    if (tutorial != nullptr && tutorial->id == nodeId) {
        entry.refusal = fmt::format("Node {0} is the tutorial's battle, not a world-map node", nodeId);
        return entry;
    }
    if (unlockedOnly) {
        const userdata::WorldMapData* worldMap = hero.GetWorldMapData();
        const userdata::NodeProgress* progress = worldMap ? worldMap->nodeDict.Find(std::to_string(nodeId)) : nullptr;
        if (progress == nullptr || progress->status == userdata::NodeStatus::LOCKED) {
            entry.refusal = fmt::format("Node {0} is locked: the hero has not unlocked it yet", nodeId);
            return entry;
        }
    }
    const auto stamina = static_cast<int32_t>(hero.GetStaminaData().CurrentKeyNow());
    if (stamina < entry.node->staminaRequire) {
        entry.refusal = fmt::format("Not enough stamina to enter node {0}: it needs {1}, the hero has {2}", nodeId,
                                    entry.node->staminaRequire, stamina);
    }
    return entry;
}

void PayNodeEntry(userdata::MainCharacterData& hero, const config::Dungeon& node) {
    hero.GetStaminaData().ConsumeKey(static_cast<float>(node.staminaRequire));
}

}  // namespace app
