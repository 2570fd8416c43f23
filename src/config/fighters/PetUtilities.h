#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/stats/EntityAbilities.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"

namespace config {

class AwakenEquipmentConfig;
class ConfigManager;
class PetConfig;

// The pet rules the stat assembly needs. Pets follow the equipment model
// but read their constants from the pet table, except the highest awaken
// level, which is the equipment awaken table's.
struct PetUtilities {
    // Each rolled main stat at the level L = min(level, maxEnhance):
    // trunc(base × (L / maxEnhance + 1)), 0 for a negative level.
    static std::vector<userdata::EquipmentStat> GetEquipmentMainStatWithEnhance(const userdata::PetConfigId& configId,
                                                                                int32_t enhanceLevel,
                                                                                const PetConfig& petConfig);
    // awakenExp / expRequire, at most the highest awaken level.
    static float GetAwakenLvProgress(int32_t exp, Rarity rarity, EquipmentTier tier, const PetConfig& petConfig,
                                     const AwakenEquipmentConfig& awakenConfig);
    // The whole awaken levels the pet's experience reached.
    static int32_t GetAwakenLevel(const userdata::PetCollectData& pet, const PetConfig& petConfig,
                                  const AwakenEquipmentConfig& awakenConfig);
    // The enhanced main stats, each raised by the main awaken bonus × base.
    static std::vector<userdata::EquipmentStat> GetEquipmentMainStatFinal(const userdata::PetCollectData& pet,
                                                                          const PetConfig& petConfig,
                                                                          const AwakenEquipmentConfig& awakenConfig);
    // The bonus stats, each × (1 + the sub awaken bonus).
    static std::vector<userdata::EquipmentStat> GetEquipmentSubStatsAwaken(const userdata::PetCollectData& pet,
                                                                           const PetConfig& petConfig,
                                                                           const AwakenEquipmentConfig& awakenConfig);
    // The final main stats and the awakened bonus stats summed by stat type
    // and merged by addition into a new empty block.
    static std::unique_ptr<EntityAbilities> GeneratePetAbilities(const userdata::PetCollectData& pet,
                                                                 ConfigManager& configs);
    // The pet's final stat of a share kind: attack, defence, health, bonus
    // experience, bonus souls, item drop, damage against bosses, or the raw
    // player-versus-player bonus.
    static double GetStatValue(userdata::ShareStatType type, const EntityAbilities& abilities);
};

}  // namespace config
