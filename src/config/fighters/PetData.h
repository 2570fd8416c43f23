#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/fighters/AbsHeroData.h"
#include "config/fighters/EntityStatMapTool.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"

namespace config {

class ConfigManager;

// A pet as a fighter: its rows come from the pet table (a level row of its
// own: pets gain nothing from levels) and its stat block adds the equipment
// it wears and its own rolled abilities.
class PetData final : public AbsHeroData {
public:
    PetData(int32_t groupId, int32_t subId, int32_t level, userdata::PetCollectData petCollectData,
            std::shared_ptr<ConfigManager> configManager);

    // Stores the list as given.
    PetData& SetEquipment(std::vector<userdata::EquipmentCollectData> list);
    const std::vector<userdata::EquipmentCollectData>& Equipment() const { return equipmentCollectDatas; }

    // The rows of the pet and its equipment, capped as a hero's (without
    // mastery, pet or weapon passives), with the pet's own abilities merged
    // on top: a capped block of the pet kind.
    std::unique_ptr<EntityAbilities> GetTotalStats() override;
    std::shared_ptr<const HeroBasicStats> GetHeroBasicStats() override;
    std::shared_ptr<const HeroLevelStats> GetHeroLevelStats() override;
    // Marked as a hero, so its basic blocks are capped.
    BasicAbilitiesParameter GetBasicAbilitiesParameter();

    userdata::PetCollectData PetCollectData;

private:
    std::shared_ptr<ConfigManager> configManager;
    std::vector<userdata::EquipmentCollectData> equipmentCollectDatas;
};

}  // namespace config
