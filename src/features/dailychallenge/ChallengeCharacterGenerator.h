#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "config/enums/EquipmentEnums.h"

namespace dungeon {
class EquipmentVisualRules;
struct CharacterVisualInfo;
}  // namespace dungeon
namespace userdata {
class MainCharacterData;
struct EquipmentConfigId;
}  // namespace userdata

namespace features {

class EquipmentInventoryPort;

// Carries what the player keeps onto a run's preset hero: the display name;
// the active skills of the PVE preset when the player's hero is the group-4
// hero or has reached level 60; and the looks of the player's shown
// equipment, a slot the preset leaves empty getting a tier-1 placeholder of
// no power. The player's hero is only read.
class ChallengeCharacterGenerator {
public:
    static constexpr int32_t kSkillTransferLevel = 60;

    struct Services {
        // What the player's hero shows of each slot.
        dungeon::EquipmentVisualRules* equipmentVisuals = nullptr;
        // Adds the placeholders to the preset's inventory.
        features::EquipmentInventoryPort* inventory = nullptr;
        // The player's hero's level.
        std::function<int32_t(const userdata::MainCharacterData&)> level;
    };

    // A missing service throws "{0} is null". The source must outlive the
    // generator.
    ChallengeCharacterGenerator(userdata::MainCharacterData& source, Services services);

    // The carry-over applied to target, which it answers.
    std::shared_ptr<userdata::MainCharacterData> Generate(std::shared_ptr<userdata::MainCharacterData> target);

    // A placeholder identity: tier 1, the rarity, a main stat of that type
    // and value 0, no bonus stats.
    static userdata::EquipmentConfigId GenerateFakeEquipment(config::EquipmentType equipmentType,
                                                             config::StatType statType, config::Rarity rarity);

private:
    void TransferSkills(userdata::MainCharacterData& target);
    void TransferEquipmentVisuals(userdata::MainCharacterData& target);
    void ReplaceVisual(userdata::MainCharacterData& target, config::EquipmentType type,
                       const dungeon::CharacterVisualInfo& look);

    userdata::MainCharacterData& source;
    Services services;
};

}  // namespace features
