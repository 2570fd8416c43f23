#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "dungeon/drops/DungeonEquipmentDropConfig.h"
#include "dungeon/ports/DungeonEquipmentDropLogic.h"
#include "platform/engine/Random.h"

namespace battle {
class SeededDraws;
}
namespace config {
class EquipmentDropLogic;
class EquipmentVisualConfig;
}  // namespace config

namespace dungeon {

class DungeonDataManager;

// The equipment drops of one battle. A kill drops when, in this order: the
// dungeon has a drop definition; a goal of the stage the run is in kills all
// enemies or names the monster's id; fewer than the definition's maximum
// pieces dropped so far in this dungeon (no draw otherwise); and the
// battle's chance test of (1 + bonus) x the percentage / 100 hits. The piece
// is then rolled from the generator as the chance test left it, and its
// look is chosen from a generator of its own seeded with the battle seed, so
// a replay drops the same pieces and looks. A roll that fails is logged and
// counts as no drop; the count it raised stays raised. A dungeon's drop
// definition is looked up at its first kill and kept for the battle (the
// table stays the same); a dungeon without one is looked up, and logged by
// the table, at every kill.
class DefaultDungeonEquipmentDropLogic final : public DungeonEquipmentDropLogic {
public:
    // The record and the draws must outlive the logic.
    DefaultDungeonEquipmentDropLogic(std::shared_ptr<const DungeonEquipmentDropConfig> dungeonEquipmentDropConfig,
                                     std::shared_ptr<config::EquipmentDropLogic> equipmentDropLogic,
                                     std::shared_ptr<const config::EquipmentVisualConfig> equipmentConfig,
                                     const DungeonDataManager& dungeon, battle::SeededDraws& draws);

    bool Drop(const CharacterId& characterId, int32_t fromDungeonId, const config::MonsterId& monsterId,
              userdata::EquipmentConfigId& droppedEquipmentConfigId, float dropRateBonus) override;
    // The maximum of the run's dungeon's definition when it has been looked up
    // (PrepareDefinitionOf), else 0.
    int32_t MostDrops() const override;

    // The pieces dropped so far in this battle from the dungeon.
    int32_t DropCountOf(int32_t dungeonId) const;
    // Looks the dungeon's definition up and reads its rate rows now (at the
    // battle's load), so that its first drop reads no table; for a dungeon
    // the table has (one without is looked up, and logged, at each kill). A
    // fault in the rows is left to the first drop, which logs it.
    void PrepareDefinitionOf(int32_t dungeonId);

private:
    bool CurrentStageDropsFor(const config::MonsterId& monsterId) const;
    // The dungeon's definition, kept from its first look-up; none when the
    // table has none.
    const DungeonDropConfig* DefinitionOf(int32_t dungeonId);

    std::shared_ptr<const DungeonEquipmentDropConfig> dungeonEquipmentDropConfig;
    std::shared_ptr<config::EquipmentDropLogic> equipmentDropLogic;
    std::shared_ptr<const config::EquipmentVisualConfig> equipmentConfig;
    std::map<int32_t, std::unique_ptr<DungeonDropConfig>> definitionByDungeonId;
    std::map<int32_t, int32_t> dropCountByDungeonId;
    const DungeonDataManager& dungeon;
    battle::SeededDraws& draws;
    platform::engine::Random lookGenerator;
};

}  // namespace dungeon
