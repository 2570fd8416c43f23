#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/economy/equipment/ComparerItemResult.h"
#include "config/stats/EntityAbilities.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"

namespace userdata {
class MainCharacterData;
}

namespace config {

class AwakenEquipmentConfig;
class ConfigManager;
class EquipmentConfig;
class PetConfig;
class PetData;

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

    // What the shared item screens ask of a pet (enhancing, awakening,
    // selling, comparing). Rows the pet table must hold (enhance, sell-price
    // and stat-to-soul rows) are MissingKeyErrors when absent; a missing
    // awaken row gives 0.

    // The highest enhance level of the tier and rarity.
    static int32_t GetEquipmentEnhanceMaxLevel(EquipmentTier tier, Rarity rarity, const PetConfig& petConfig);
    // Souls for the step up to the level L = min(target, maxEnhance): the sum
    // over the main stats of trunc(L × priceBase + gain × perStatToSoul).
    static int32_t GetEnhanceEquipmentPrice(const userdata::PetConfigId& configId, int32_t targetLevelEnhance,
                                            const PetConfig& petConfig);
    // The step prices of levels 1 to the target.
    static int32_t GetEnhanceEquipmentPriceFromLv1ToLevel(const userdata::PetConfigId& configId,
                                                          int32_t targetLevelEnhance, const PetConfig& petConfig);
    // The awaken experience per awaken level.
    static int32_t GetEquipmentAwakenExpLevelRequire(Rarity rarity, EquipmentTier tier, const PetConfig& petConfig);
    // (awakenLv / maxAwaken) × the pet table's main or sub bonus.
    static float GetAwakenMainStatBonus(int32_t awakenLv, const PetConfig& petConfig,
                                        const AwakenEquipmentConfig& awakenConfig);
    static float GetAwakenSubStatBonus(int32_t awakenLv, const PetConfig& petConfig,
                                       const AwakenEquipmentConfig& awakenConfig);
    // The experience a pet gives as awaken material: materialExp +
    // trunc(its own awaken exp × awakenExpConst).
    static int32_t GetEquipmentAwakenMaterialExp(int32_t expAwaken, Rarity rarity, EquipmentTier tier,
                                                 const PetConfig& petConfig);
    // trunc(awakenPriceConst × priceBase).
    static int32_t GetEquipmentAwakenSoulPricePerSlot(Rarity rarity, EquipmentTier tier, const PetConfig& petConfig);
    // The awaken share of the sell price: trunc(soulPerSlot × q /
    // awakenSellConst), q = awakenLevel × expRequire / materialExp in whole
    // numbers (0 when materialExp is 0).
    static int32_t GetEquipmnetAwakenSellPrice(const userdata::PetConfigId& configId, int32_t awakenLevel,
                                               const PetConfig& petConfig);
    // The rolled bonus stats, without the awaken bonus.
    static std::vector<userdata::EquipmentStat> GetEquipmentSubStatsRaw(const userdata::PetConfigId& configId);
    // Per enhanced main stat trunc(priceBase + value × perStatToSoul), plus
    // the step prices up to the enhance level, plus the awaken share.
    static int32_t GetEquipmentSellPriceBeforeDivide(const userdata::PetConfigId& configId, int32_t enhanceLevel,
                                                     int32_t awakenLevel, const PetConfig& petConfig);
    // trunc(the price before the division ÷ sellConst).
    static int32_t GetEquipmentSellPrice(const userdata::PetConfigId& configId, int32_t enhanceLevel,
                                         int32_t awakenLevel, const PetConfig& petConfig);

    // The awakened bonus stats as lines with difference 0; none for no pet.
    static std::vector<ShowSubStatParameter> GetnerateShowSubStatParameters(const userdata::PetCollectData* pet,
                                                                           const PetConfig& petConfig,
                                                                           const AwakenEquipmentConfig& awakenConfig);
    // The final main stats as lines with difference 0; none for no pet.
    static std::vector<ShowSubStatParameter> GenerateMainStatParameter(const userdata::PetCollectData* pet,
                                                                       const PetConfig& petConfig,
                                                                       const AwakenEquipmentConfig& awakenConfig);
    // Each line of compareB whose stat type compareA has gets its value
    // minus compareA's as its difference; compareA is not changed.
    static void Comparer(const std::vector<ShowSubStatParameter>& compareA, std::vector<ShowSubStatParameter>& compareB);
    // a on the left, b on the right, main compared with main and bonus with
    // bonus, the differences on the right.
    static ComparerItemResult ComparerTwoEquipment(const userdata::PetCollectData* a, const userdata::PetCollectData* b,
                                                   const PetConfig& petConfig,
                                                   const AwakenEquipmentConfig& awakenConfig);
    // True for no current pet; false for the same pet; otherwise, when
    // either has no main stat, whether the current one has none, else
    // whether the target's first final main stat is the higher.
    static bool IsPetStronger(const userdata::PetCollectData* current, const userdata::PetCollectData* target,
                              const PetConfig& petConfig, const AwakenEquipmentConfig& awakenConfig);
    // Starting from the hero's companion, walks the hero's pets in inventory
    // order, moving to each one stronger than the one held; the pet held at
    // the end, or null when that is the companion.
    static const userdata::PetCollectData* GetPetStrongerThanCurrentEquipped(
        const userdata::MainCharacterData& hero, const PetConfig& petConfig,
        const AwakenEquipmentConfig& awakenConfig);

    // What pets wear. Slots are walked in the pet slot order.

    // The pet in the hero's pet slot; null when the slot is empty or names
    // no pet of the inventory.
    static const userdata::PetCollectData* GetCurrentPetEquipped(const userdata::MainCharacterData& hero);
    // The piece in the pet's slot of that type; null for an empty slot or a
    // piece no longer in the inventory.
    static const userdata::EquipmentCollectData* GetEquipmentEquippedInSlot(const userdata::MainCharacterData& hero,
                                                                            const userdata::PetCollectData& pet,
                                                                            EquipmentType type);
    // The pieces the pet wears, skipping empty slots.
    static std::vector<userdata::EquipmentCollectData> GetListEquipmentEquipped(const userdata::PetCollectData& pet,
                                                                               const userdata::MainCharacterData& hero);
    // Whether any pet of the hero's inventory wears the piece.
    static bool IsEquippedEquipment(const userdata::MainCharacterData& hero, int32_t equipmentCollectId);
    // The auto-equip proposal for a pet: per slot, the strongest piece of
    // the inventory (in its order) worn by nobody against what the pet
    // wears there; the worn piece when nothing beats it; empty slots left
    // out.
    static std::vector<userdata::EquipmentCollectData> GetListequipmentStrongerThanCurrentEquippedEquipment(
        const userdata::PetCollectData& pet, const userdata::MainCharacterData& hero,
        const EquipmentConfig& equipmentConfig, const AwakenEquipmentConfig& awakenConfig);
    // The pet as a fighter: its look's kind (kind 0 for an unknown look) at
    // level 1, wearing what it wears.
    static std::unique_ptr<PetData> GeneratePetData(const userdata::MainCharacterData& hero,
                                                    const userdata::PetCollectData& pet,
                                                    std::shared_ptr<ConfigManager> configs);
};

}  // namespace config
