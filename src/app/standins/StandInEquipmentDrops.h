#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "dungeon/ports/DungeonEquipmentDropLogic.h"

namespace config {
class ConfigManager;
class JsonDungeonDropConfig;
}  // namespace config

namespace app {

// The dungeon drop rule until the equipment subsystem lands, over the
// dungeon drop table: a piece drops when the dungeon has a drop row, a goal
// of the run's current stage kills all enemies (either kind) or names this
// monster's id, the run has dropped fewer pieces than the row's maximum, and
// a hit of (bonus + 1) x the row's percentage / 100 comes up. The piece has
// the grade, rarity and type drawn from the row's weights and nothing more
// (no stats). Draws come from the engine's generator.
class StandInDungeonEquipmentDropLogic final : public dungeon::DungeonEquipmentDropLogic {
public:
    // The record must outlive the logic.
    StandInDungeonEquipmentDropLogic(std::shared_ptr<const config::JsonDungeonDropConfig> dungeonDrops,
                                     const dungeon::DungeonDataManager& record)
        : dungeonDrops(std::move(dungeonDrops)), record(record) {}

    bool Drop(const dungeon::CharacterId& characterId, int32_t fromDungeonId, const config::MonsterId& monsterId,
              userdata::EquipmentConfigId& droppedEquipmentConfigId, float dropRateBonus) override;

    int32_t DroppedCount() const { return droppedCount; }

private:
    bool CurrentStageDropsFor(const config::MonsterId& monsterId) const;

    std::shared_ptr<const config::JsonDungeonDropConfig> dungeonDrops;
    const dungeon::DungeonDataManager& record;
    int32_t droppedCount = 0;
};

// The run's drops until the equipment and companion subsystems land: the
// stand-in drop rule over the current dungeon drop table, and no soul-link
// bonus.
class StandInEquipmentDrops final : public dungeon::DungeonEquipmentDrops {
public:
    explicit StandInEquipmentDrops(std::function<std::shared_ptr<config::ConfigManager>()> configManager)
        : configManager(std::move(configManager)) {}

    float SoulLinkDropRateBonus(const dungeon::DungeonDataManager&) override { return 0.0f; }
    // No drop table gives a rule that never drops.
    std::shared_ptr<dungeon::DungeonEquipmentDropLogic> CreateDungeonEquipmentDropLogic(
        const dungeon::DungeonDataManager& record) override;

private:
    std::function<std::shared_ptr<config::ConfigManager>()> configManager;
};

}  // namespace app
