#pragma once

#include <cstdint>
#include <memory>

#include "config/dungeon/raw/MonsterId.h"
#include "config/economy/drops/EquipmentDropLogic.h"
#include "userdata/records/EquipmentCollectData.h"

namespace battle {
class SeededDraws;
}

namespace dungeon {

class DungeonDataManager;

// The hero a drop is rolled for.
using CharacterId = config::CharacterId;

// Whether a dead monster drops a piece of equipment, and which: the
// equipment subsystem's drop rule for one battle.
class DungeonEquipmentDropLogic {
public:
    virtual ~DungeonEquipmentDropLogic() = default;

    // True with the dropped piece when one drops: the dungeon has a drop
    // row, a goal of the current stage kills all enemies or this monster's
    // id, the battle has dropped fewer pieces than the row's maximum, and a
    // hit of (dropRateBonus + 1) x the row's drop percentage / 100 comes up.
    virtual bool Drop(const CharacterId& characterId, int32_t fromDungeonId, const config::MonsterId& monsterId,
                      userdata::EquipmentConfigId& droppedEquipmentConfigId, float dropRateBonus) = 0;
    // The most pieces the battle can drop (the row's maximum for the run's
    // dungeon), 0 when it drops none: the run's rewards make room for them
    // at the battle's load.
    virtual int32_t MostDrops() const = 0;
};

// Where a battle's drops come from: the equipment subsystem's drop rule.
class DungeonEquipmentDrops {
public:
    virtual ~DungeonEquipmentDrops() = default;

    // The drop rule of one battle, drawing from the battle's draws; it reads
    // the battle's record (current stage goals, hero), and both must outlive
    // it.
    virtual std::shared_ptr<DungeonEquipmentDropLogic> CreateDungeonEquipmentDropLogic(
        const DungeonDataManager& record, battle::SeededDraws& draws) = 0;
};

// The companions' share of a battle's drops: the drop-rate bonus the run's
// hero draws from its soul links.
class SoulLinkDropRates {
public:
    virtual ~SoulLinkDropRates() = default;
    virtual float SoulLinkDropRateBonus(const DungeonDataManager& record) = 0;
};

}  // namespace dungeon
