/*
 * Readies a hero's map record and stamina, then decides whether a node may be entered. The
 * preparation comes first, because the entry check reads both and treats a missing map record as a
 * locked node. The check changes neither record and spends nothing.
 */
#include "app/run/WorldMapEntry.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/registry/ConfigManager.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace app {

void PrepareHeroForTheWorldMap(userdata::MainCharacterData& hero, config::ConfigManager& configs) {
    if (hero.GetWorldMapData() == nullptr) hero.SetWorldMapData(config::WorldMapUtils::CreateWorldMapData(configs));
    userdata::BaseKeyData& stamina = hero.GetStaminaData();
    // The capacity is set before the fill below, which needs it. Only a negative count is filled:
    // a hero who spent everything stands at 0 and stays there.
    hero.SetStaminaKeyConfig(kStaminaCapacity, kStaminaIntervalSeconds);
    if (stamina.curKey < 0.0f) stamina.SetKeyToMax();
}

// The first failed test gives the refusal. The node may be set even then, so callers go by
// Allowed(), not by the pointer.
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
        // Progress is keyed by the id as decimal text, "12" for node 12.
        const userdata::NodeProgress* progress = worldMap ? worldMap->nodeDict.Find(std::to_string(nodeId)) : nullptr;
        if (progress == nullptr || progress->status == userdata::NodeStatus::LOCKED) {
            entry.refusal = fmt::format("Node {0} is locked: the hero has not unlocked it yet", nodeId);
            return entry;
        }
    }
    // The cast drops the fraction: 5.9 points count as 5 and are refused by a node that needs 6,
    // while exactly 6 pass.
    const auto stamina = static_cast<int32_t>(hero.GetStaminaData().CurrentKeyNow());
    if (stamina < entry.node->staminaRequire) {
        entry.refusal = fmt::format("Not enough stamina to enter node {0}: it needs {1}, the hero has {2}", nodeId,
                                    entry.node->staminaRequire, stamina);
    }
    return entry;
}

}  // namespace app
