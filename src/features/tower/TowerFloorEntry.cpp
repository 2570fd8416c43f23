/*
 * Brings a hero's floor records in line with the tower table and decides whether the hero may
 * enter a floor.
 */
#include "features/tower/TowerFloorEntry.h"

#include <fmt/format.h>

#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/dungeon/tower/BloodyTowerUtils.h"
#include "config/registry/ConfigManager.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace app {

void PrepareHeroForTheTower(userdata::MainCharacterData& hero, config::ConfigManager& configs) {
    const auto tower = configs.GetConfig<config::BloodyTowerConfig>();
    // Without the table the records stay as they are, and nothing is reported.
    if (!tower) return;
    hero.GetBloodyTowerProgressData().ValidateWithConfig(config::BloodyTowerUtils::GetHighestFloorPlayable(*tower));
}

// An empty text means entry is allowed; the row alone does not, since a locked floor returns its
// row too. The row points into the table and must not outlive it.
FloorEntry CheckFloorEntry(userdata::MainCharacterData& hero, config::ConfigManager& configs, int32_t floor) {
    const auto tower = configs.GetConfig<config::BloodyTowerConfig>();
    const config::BloodyTowerFloorInfo* row = nullptr;
    if (tower) {
        for (const auto& [key, candidate] : tower->floors)
            if (candidate.floor == floor) row = &candidate;
    }
    if (row == nullptr) return {nullptr, fmt::format("The tower has no floor {0}", floor)};
    const userdata::BloodyTowerFloorData* record = hero.GetBloodyTowerProgressData().GetBloodyTowerFloorData(floor);
    // Relies on the order of FloorStatus: Unlocked and whatever follows it may enter. A missing
    // record counts as locked.
    if (record == nullptr || record->floorStatus < userdata::FloorStatus::Unlocked)
        return {row, fmt::format("Tower floor {0} is locked for hero {1}_{2}", floor, hero.groupId, hero.subId)};
    return {row, {}};
}

}  // namespace app
