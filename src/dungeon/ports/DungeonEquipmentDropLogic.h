#pragma once

#include <cstdint>
#include <memory>

#include "config/dungeon/raw/MonsterId.h"
#include "userdata/records/EquipmentCollectData.h"

namespace dungeon {

class DungeonDataManager;

// The hero a drop is rolled for.
struct CharacterId {
    int32_t groupId = 0;
    int32_t subId = 0;
    int32_t id = 0;
};

// Whether a dead monster drops a piece of equipment, and which: the
// equipment subsystem's drop rule for one run.
class DungeonEquipmentDropLogic {
public:
    virtual ~DungeonEquipmentDropLogic() = default;

    // True with the dropped piece when one drops: the dungeon has a drop
    // row, a goal of the current stage kills all enemies or this monster's
    // id, the run has dropped fewer pieces than the row's maximum, and a hit
    // of (dropRateBonus + 1) x the row's drop percentage / 100 comes up.
    virtual bool Drop(const CharacterId& characterId, int32_t fromDungeonId, const config::MonsterId& monsterId,
                      userdata::EquipmentConfigId& droppedEquipmentConfigId, float dropRateBonus) = 0;
};

// Where a run's drops come from: the equipment subsystem's drop rule and
// the companions' soul-link bonus of the run's hero.
class DungeonEquipmentDrops {
public:
    virtual ~DungeonEquipmentDrops() = default;

    // The drop-rate bonus the run's hero draws from its soul links.
    virtual float SoulLinkDropRateBonus(const DungeonDataManager& record) = 0;
    // The drop rule of one run; it reads the run's record (current stage
    // goals, dungeon), which must outlive it.
    virtual std::shared_ptr<DungeonEquipmentDropLogic> CreateDungeonEquipmentDropLogic(
        const DungeonDataManager& record) = 0;
};

}  // namespace dungeon
