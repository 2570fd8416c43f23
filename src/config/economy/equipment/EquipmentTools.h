#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "av/sound/UISfx.h"
#include "config/economy/equipment/ComparerItemResult.h"
#include "config/economy/equipment/EquipmentCombinedType.h"
#include "config/economy/equipment/EquipmentSkillInfo.h"
#include "config/economy/equipment/EquipmentStatData.h"
#include "config/enums/EquipmentEnums.h"
#include "userdata/records/EquipmentCollectData.h"

namespace userdata {
class MainCharacterData;
}
namespace platform::engine {
class Random;
}

namespace config {

class AwakenEquipmentConfig;
class ConfigManager;
class HeroConfig;
class JsonEquipmentDropConfig;
struct CharacterActiveSkillStat;
class EquipmentConfig;
class InventoryExpandConfig;
class EquipmentVisualConfig;
struct VisualId;

// The equipment rules that turn a piece's identity, enhance level and awaken
// experience into stats. Single precision where the numbers are floats; a
// missing awaken row counts as no awakening.
struct EquipmentTools {
    static bool IsCosmeticEquipment(EquipmentType type);
    // WEAPON for weapons, ARMOR for chest armour, helmets and pants,
    // ACCESSORY for rings and amulets, COSMETIC for cosmetics, ANCIENT for
    // ANCIENT (not ANCIENT_2), else UNDIFINED.
    static EquipmentCategory GetEquipmentCategory(EquipmentType type);
    // The bulk-sell category: weapons, armour and accessories as above,
    // cosmetic weapons, cosmetic armour (chest armour and helmets) and wings
    // apart, ANCIENT (not ANCIENT_2), else UNDIFINED.
    static EquipmentCombinedType GetEquipmentCombinedType(EquipmentType type);
    // The main stat of a type: BONUS_ATK for weapons, cosmetic weapons and
    // ancients, BONUS_DEF for armour pieces, BONUS_HP for rings, amulets and
    // wings; any other type throws core::ArgumentError "Cannot generate main
    // stats for equipment of type " and the type's name.
    static StatType GetStatType(EquipmentType type);
    // The interface sound of putting on (taking off) a piece of the
    // category: weapon, armour and accessory sounds, NONE for the others.
    static av::UISfx GetSfxEquipEquipment(EquipmentCategory category);
    static av::UISfx GetSfxUnEquipEquipment(EquipmentCategory category);

    // What a hero wears. None of these changes the hero's records.
    // The piece worn in that type and slot (DEFAULT asked for a relic type
    // means SLOT_1); null for an empty slot or a piece the inventory lacks.
    static const userdata::EquipmentCollectData* GetEquipmentEquippedInSlot(
        const userdata::MainCharacterData& mainCharacterData, EquipmentType type, SlotType slotType);
    // Whether one of the hero's slots holds the id or one of its pets wears it.
    static bool IsEquippedEquipment(const userdata::MainCharacterData& mainCharacterData, int32_t equipmentCollectId);
    // The look of the piece in the type's default slot: true with its visual
    // id and rarity, false (visual id 0, COMMON) when none is worn there or,
    // with checkEnableVisual, when the type's look is switched off (always
    // for helmets and chest armour).
    static bool GetEquipmentVisualInfo(const userdata::MainCharacterData& mainCharacterData,
                                       EquipmentType equipmentType, bool checkEnableVisual, int32_t& visualId,
                                       Rarity& rarity);
    // The worn wing's look whatever its switch says.
    static bool GetCosmeticWingVisualId(const userdata::MainCharacterData& mainCharacterData, int32_t& visualId,
                                        Rarity& rarity);

    // Whether target should replace current: always against no piece; never
    // for the same piece, a null target, or a target whose final main stat
    // has a lower whole part; else when its final main stat is greater, or
    // equal in whole part with more bonus stats.
    static bool IsEquipmentStronger(const userdata::EquipmentCollectData* current,
                                    const userdata::EquipmentCollectData* target,
                                    const EquipmentConfig& equipmentConfig,
                                    const AwakenEquipmentConfig& awakenConfig);
    // The auto-equip picks: per non-relic type in ascending order, the
    // strongest piece of the inventory (in its order) against the worn one,
    // leaving out pieces a pet wears; the worn piece when nothing beats it.
    static std::vector<userdata::EquipmentCollectData> GetListequipmentStrongerThanCurrentEquippedEquipment(
        const userdata::MainCharacterData& mainCharacter, const EquipmentConfig& equipmentConfig,
        const AwakenEquipmentConfig& awakenConfig);

    // The comparison popup's lines. The awakened bonus stats as lines with
    // difference 0; none for no piece.
    static std::vector<ShowSubStatParameter> GetnerateShowSubStatParameters(
        const userdata::EquipmentCollectData* collectData, const AwakenEquipmentConfig& awakenConfig);
    // The final main stat as a line with difference 0; none for no piece.
    static std::optional<ShowSubStatParameter> GenerateMainStatParameter(
        const userdata::EquipmentCollectData* collectData, const EquipmentConfig& equipmentConfig,
        const AwakenEquipmentConfig& awakenConfig);
    // a on the left, b on the right; the right lines carry right − left for
    // the main stat of the same type and for each bonus stat type both have.
    static ComparerItemResult ComparerTwoEquipment(const userdata::EquipmentCollectData* a,
                                                   const userdata::EquipmentCollectData* b,
                                                   const EquipmentConfig& equipmentConfig,
                                                   const AwakenEquipmentConfig& awakenConfig);
    // Sets the difference of the line at the index when there is one.
    static void SetComparerResult(int32_t index, std::vector<ShowSubStatParameter>& parameters, float diff);

    // The weapon skills of what a hero wears. The active skills of the piece
    // worn in the WEAPON slot; none without one.
    static std::vector<EquipmentSkillInfo> GetWeaponEquipmentActiveSkillInfo(
        const userdata::MainCharacterData& mainCharacterData);
    // Whether the worn weapon has an active skill that is exactly that row of
    // the hero table and has weapon active-skill stats in the drop table: the
    // weapon then enhances that hero skill.
    static bool IsEnhancedSkill(const CharacterActiveSkillStat& characterActiveSkillStat,
                                const userdata::MainCharacterData& mainCharacterData, const HeroConfig& heroConfig,
                                const JsonEquipmentDropConfig& jsonEquipmentDropConfig);
    // The same test with the hero table and the hero group's drop table of
    // the manager; on success the matching weapon skill is handed out. False
    // when either table is missing.
    static bool GetEquipmentSkilInfoWithSkill(const userdata::MainCharacterData& mainCharacterData,
                                              const CharacterActiveSkillStat& characterActiveSkillStat,
                                              ConfigManager& configManager, EquipmentSkillInfo& equipmentSkillInfo);

    // maxLevel of the type's, grade's and rarity's enhance row (a missing row
    // is a MissingKeyError).
    static int32_t GetEquipmentEnhanceMaxLevel(EquipmentType equipmentType, EquipmentTier tier, Rarity rarity,
                                               const EquipmentConfig& equipmentConfig);
    // Whether the level reached the enhance cap of the type, grade and
    // rarity.
    static bool IsMaxEnhanceLevel(int32_t currentLevel, EquipmentType equipmentType, EquipmentTier tier, Rarity rarity,
                                  const EquipmentConfig& equipmentConfig);
    // The main stat at the level L = min(level, maxLevel): trunc(base × (L /
    // maxLevel + 1)), 0 for a negative level. A row without levels (maxLevel
    // 0 or below) leaves the stat at trunc(base).
    static userdata::EquipmentStat GetEquipmentMainStatWithEnhance(const userdata::EquipmentConfigId& configId,
                                                                   int32_t enhanceLevel,
                                                                   const EquipmentConfig& equipmentConfig);
    // Souls to enhance from the level below L = min(target, maxLevel) to L:
    // trunc(L × priceBase + (main stat at L − main stat at L − 1) ×
    // perStatToSoulConstant), in double.
    static int32_t GetEnhanceEquipmentPrice(const userdata::EquipmentConfigId& configId, int32_t targetLevelEnhance,
                                            const EquipmentConfig& equipmentConfig);
    // The prices of the levels 1 to the target added up; 0 below level 1.
    static int32_t GetEnhanceEquipmentPriceFromLv1ToLevel(const userdata::EquipmentConfigId& configId,
                                                          int32_t targetLevelEnhance,
                                                          const EquipmentConfig& equipmentConfig);
    // The awaken level cap; 0 without the constant row.
    static int32_t GetAwakenMaxLevel(const AwakenEquipmentConfig& awakenConfig);
    // trunc(awakenPriceConstant × priceBase); 0 without the awaken row.
    static int32_t GetEquipmentAwakenSoulPricePerSlot(EquipmentType equipmentType, Rarity rarity, EquipmentTier tier,
                                                      const EquipmentConfig& equipmentConfig,
                                                      const AwakenEquipmentConfig& awakenConfig);
    // The soul value of the materials that reach the awaken level: the
    // number of fresh materials (level × expRequire / materialExp, in whole
    // numbers; none when materialExp is 0) at their soul price, divided by
    // the awaken sellPriceConstant (0 when that is 0).
    static int32_t GetEquipmnetAwakenSellPrice(const userdata::EquipmentConfigId& configId, int32_t awakenLevel,
                                               const EquipmentConfig& equipmentConfig,
                                               const AwakenEquipmentConfig& awakenConfig);
    // trunc(priceBase + main stat at the level × perStatToSoulConstant + the
    // enhance prices of levels 1 to it) plus the awaken sell price.
    static int32_t GetEquipmentSellPriceBeforeDivide(const userdata::EquipmentConfigId& configId, int32_t enhanceLevel,
                                                     int32_t awakenLevel, const EquipmentConfig& equipmentConfig,
                                                     const AwakenEquipmentConfig& awakenConfig);
    // The price before divide over the type's sellPriceConstant, truncated;
    // 0 when that constant is 0.
    static int32_t GetEquipmentSellPrice(const userdata::EquipmentConfigId& configId, int32_t enhanceLevel,
                                         int32_t awakenLevel, const EquipmentConfig& equipmentConfig,
                                         const AwakenEquipmentConfig& awakenConfig);
    // experience / expRequire, at most the highest awaken level.
    static float GetAwakenLvProgress(int32_t exp, Rarity rarity, EquipmentTier tier,
                                     const AwakenEquipmentConfig& awakenConfig);
    static int32_t GetAwakenLv(int32_t exp, Rarity rarity, EquipmentTier tier,
                               const AwakenEquipmentConfig& awakenConfig);
    // The piece's awaken level, from its awaken exp, rarity and grade.
    static int32_t GetAwakenLv(const userdata::EquipmentCollectData& collectData,
                               const AwakenEquipmentConfig& awakenConfig);
    // expRequire of the rarity and grade: the exp of one awaken level; 0
    // without the row.
    static int32_t GetEquipmentAwakenExpLevelRequire(Rarity rarity, EquipmentTier tier,
                                                     const AwakenEquipmentConfig& awakenConfig);
    // The exp a piece gives as awaken material: materialExp +
    // trunc(expAwaken × awakenExpConst); 0 without the rows.
    static int32_t GetEquipmentAwakenMaterialExp(int32_t expAwaken, Rarity rarity, EquipmentTier tier,
                                                 const AwakenEquipmentConfig& awakenConfig);
    // Copies of the identity's bonus stats.
    static std::vector<userdata::EquipmentStat> GetEquipmentSubStatsRaw(const userdata::EquipmentConfigId& configId) {
        return configId.Stats;
    }
    // awakenLv / awakenMaxLevel × bonusMainStat (bonusSubStat).
    static float GetAwakenMainStatBonus(int32_t awakenLv, const AwakenEquipmentConfig& awakenConfig);
    static float GetAwakenSubStatBonus(int32_t awakenLv, const AwakenEquipmentConfig& awakenConfig);
    // The enhanced main stat plus the awaken bonus fraction of the base.
    static userdata::EquipmentStat GetEquipmentMainStatFinal(const userdata::EquipmentConfigId& configId,
                                                             int32_t enhanceLevel, int32_t awakenExp,
                                                             const EquipmentConfig& equipmentConfig,
                                                             const AwakenEquipmentConfig& awakenConfig);
    // The bonus stats, each × (1 + the awaken sub bonus).
    static std::vector<userdata::EquipmentStat> GetEquipmentSubStatsAwaken(const userdata::EquipmentConfigId& configId,
                                                                           int32_t awakenExp,
                                                                           const AwakenEquipmentConfig& awakenConfig);
    // The final main stat and the awakened bonus stats, summed by property.
    static EquipmentStatData GetStats(const userdata::EquipmentConfigId& configId, int32_t enhanceLevel,
                                      int32_t awakenExp, const EquipmentConfig& equipmentConfig,
                                      const AwakenEquipmentConfig& awakenConfig);
    // Equipment slots of the hero's inventory: defaultNumOfSlot + the expand
    // level (kept within 0 and maxExpandLevel) × slotIncreasePerLevel.
    static int32_t GetCurrentInventorySlot(const userdata::MainCharacterData& mainCharacterData,
                                           const InventoryExpandConfig& config);
    static int32_t GetMaxInventoryExpandLevel(const InventoryExpandConfig& config);
    // The hero's pieces worn neither by the hero nor by any of its pets: the
    // ones that take inventory slots.
    static int32_t GetNumOfEquipmentInInventory(const userdata::MainCharacterData& mainCharacterData);

    // Each stat added to the property its type feeds; a type without one
    // adds nothing.
    static EquipmentStatData GenerateEquipmentStatData(const std::vector<userdata::EquipmentStat>& stats,
                                                       const EquipmentConfig& equipmentConfig);

    // The completion of a freshly rolled identity.
    // Bonus stats merged by type (values of one type summed), in ascending
    // type order.
    static userdata::EquipmentConfigId& ValidateEquipmentStatsHasGenerated(
        userdata::EquipmentConfigId& equipmentConfigId);
    // The merge, then the look from GenerateVisualId; a relic's skills all
    // take the look's id.
    static userdata::EquipmentConfigId& ValidateEquipmentHasGenerated(
        userdata::EquipmentConfigId& equipmentConfigId, const EquipmentVisualConfig& equipmentConfig,
        const std::string& visualCategory, std::vector<VisualId>* visualIdPrefer,
        platform::engine::Random& lookGenerator);
    // The look of a piece: the first preferred id of its type that the
    // visual table offers for its type, rarity and category (removed from
    // its entry; a relic's category comes from the first preferred relic
    // entry's look); else one offered id drawn from `lookGenerator`; else the
    // piece's own look.
    static int32_t GenerateVisualId(const EquipmentVisualConfig& equipmentConfig,
                                    const userdata::EquipmentConfigId& equipmentConfigId,
                                    const std::string& visualCategory, std::vector<VisualId>* visualIdPrefer,
                                    platform::engine::Random& lookGenerator);
};

}  // namespace config
