/*
 * Works out a piece's stats and soul prices from its identity, enhance level and awaken
 * experience, with the constants read from the config tables passed in. Stats start at
 * GetEquipmentMainStatWithEnhance, gain the awaken bonus in GetEquipmentMainStatFinal and end
 * summed by property in GetStats. Prices rest on the same enhanced main stat: the level prices are
 * summed from level 1 and, with the awaken value, make up the sell price. Awaken experience
 * becomes a whole level in GetAwakenLv before a bonus is taken from it. Other functions map types
 * to categories and count inventory slots.
 */
#include "config/economy/equipment/EquipmentTools.h"

#include <algorithm>

#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentTypeMethods.h"
#include "config/economy/equipment/InventoryExpandConfig.h"
#include "config/economy/equipment/PriceMath.h"
#include "core/Errors.h"
#include "userdata/MainCharacterData.h"

namespace config {
namespace {

// Without the constant row the cap is 0, which makes GetAwakenLvProgress hold any positive
// progress at 0, so the piece counts as not awakened.
int32_t AwakenMaxLevel(const AwakenEquipmentConfig& awakenConfig) {
    const auto* constant = awakenConfig.GetAwakenEquipmentConstant();
    return constant ? constant->awakenMaxLevel : 0;
}

// Serves both the main and the sub-stat bonus; the pointer to member picks which constant is
// scaled. Level 5 of 10 with a constant of 0.4 gives 0.2. The level is not limited here: callers
// pass one from GetAwakenLv, which has already applied the cap.
float AwakenBonus(int32_t awakenLv, const AwakenEquipmentConfig& awakenConfig, double AwakenEquipmentConstant::*bonus) {
    const auto* constant = awakenConfig.GetAwakenEquipmentConstant();
    if (!constant || PriceMath::IsZeroDivisor(constant->awakenMaxLevel, "awakenMaxLevel") ||
        constant->awakenMaxLevel < 0)
        return 0.0f;
    // Both sides are cast because a division of whole numbers would give 0 for every level below
    // the cap.
    const float share = static_cast<float>(awakenLv) / static_cast<float>(constant->awakenMaxLevel);
    return static_cast<float>(static_cast<double>(share) * (constant->*bonus));
}

// 1 plus the awaken bonus of the sub-stats.
float SubStatFactor(const userdata::EquipmentConfigId& configId, int32_t awakenExp,
                    const AwakenEquipmentConfig& awakenConfig) {
    // The bonus follows the whole level, so experience short of the next level does not change the
    // factor.
    const int32_t awakenLv = EquipmentTools::GetAwakenLv(awakenExp, configId.Rarity, configId.Tier, awakenConfig);
    return 1.0f + EquipmentTools::GetAwakenSubStatBonus(awakenLv, awakenConfig);
}

// Adds the stat to the property its type feeds, if any.
void AddStat(EquipmentStatData& data, const userdata::EquipmentStat& stat, const EquipmentConfig& equipmentConfig) {
    // The property is a pointer to member, null when the type feeds none, so it must be tested
    // before use. Adding instead of assigning lets a main stat and bonus stats that share a
    // property accumulate.
    if (const auto property = equipmentConfig.StatProperty(stat.type)) {
        data.*property += static_cast<double>(stat.value);
    }
}

}  // namespace

bool EquipmentTools::IsCosmeticEquipment(EquipmentType type) { return EquipmentTypeMethods::IsCosmetic(type); }

StatType EquipmentTools::GetStatType(EquipmentType type) {
    switch (type) {
        case EquipmentType::WEAPON:
        case EquipmentType::COSMETIC_WEAPON:
        case EquipmentType::ANCIENT: return StatType::BONUS_ATK;
        case EquipmentType::CHEST_ARMOR:
        case EquipmentType::HELMET:
        case EquipmentType::PANT:
        case EquipmentType::COSMETIC_CHEST_ARMOR:
        case EquipmentType::COSMETIC_HELMET: return StatType::BONUS_DEF;
        case EquipmentType::RING:
        case EquipmentType::AMULET:
        case EquipmentType::COSMETIC_WING: return StatType::BONUS_HP;
        // Unlike the category look-ups below, which answer UNDIFINED, an unlisted type ends in an
        // exception, so a new type needs a case here before a main stat can be chosen for it.
        default:
            throw core::ArgumentError("Cannot generate main stats for equipment of type " +
                                      helpers::EnumToString(type));
    }
}

EquipmentCategory EquipmentTools::GetEquipmentCategory(EquipmentType type) {
    switch (type) {
        case EquipmentType::WEAPON: return EquipmentCategory::WEAPON;
        case EquipmentType::CHEST_ARMOR:
        case EquipmentType::HELMET:
        case EquipmentType::PANT: return EquipmentCategory::ARMOR;
        case EquipmentType::RING:
        case EquipmentType::AMULET: return EquipmentCategory::ACCESSORY;
        case EquipmentType::ANCIENT: return EquipmentCategory::ANCIENT;
        // Cosmetics have no cases of their own here and are recognised by IsCosmetic.
        // GetEquipmentCombinedType names each cosmetic type instead, so a new one has to be added
        // there by hand or it comes out as UNDIFINED.
        default: return EquipmentTypeMethods::IsCosmetic(type) ? EquipmentCategory::COSMETIC : EquipmentCategory::UNDIFINED;
    }
}

EquipmentCombinedType EquipmentTools::GetEquipmentCombinedType(EquipmentType type) {
    switch (type) {
        case EquipmentType::WEAPON: return EquipmentCombinedType::WEAPON;
        case EquipmentType::CHEST_ARMOR:
        case EquipmentType::HELMET:
        case EquipmentType::PANT: return EquipmentCombinedType::ARMOR;
        case EquipmentType::RING:
        case EquipmentType::AMULET: return EquipmentCombinedType::ACCESSORY;
        case EquipmentType::COSMETIC_WEAPON: return EquipmentCombinedType::COSMETIC_WEAPON;
        case EquipmentType::COSMETIC_CHEST_ARMOR:
        case EquipmentType::COSMETIC_HELMET: return EquipmentCombinedType::COSMETIC_ARMOR;
        case EquipmentType::COSMETIC_WING: return EquipmentCombinedType::COSMETIC_WING;
        case EquipmentType::ANCIENT: return EquipmentCombinedType::ANCIENT;
        default: return EquipmentCombinedType::UNDIFINED;
    }
}

bool EquipmentTools::IsMaxEnhanceLevel(int32_t currentLevel, EquipmentType equipmentType, EquipmentTier tier,
                                       Rarity rarity, const EquipmentConfig& equipmentConfig) {
    // A level above the cap also counts as reached, for example 12 against a cap of 10.
    return currentLevel >= GetEquipmentEnhanceMaxLevel(equipmentType, tier, rarity, equipmentConfig);
}

int32_t EquipmentTools::GetEquipmentEnhanceMaxLevel(EquipmentType equipmentType, EquipmentTier tier, Rarity rarity,
                                                    const EquipmentConfig& equipmentConfig) {
    return equipmentConfig.GetEquipmentEnhanceStatConstant(equipmentType, tier, rarity).maxLevel;
}

userdata::EquipmentStat EquipmentTools::GetEquipmentMainStatWithEnhance(const userdata::EquipmentConfigId& configId,
                                                                        int32_t enhanceLevel,
                                                                        const EquipmentConfig& equipmentConfig) {
    const int32_t maxLevel =
        GetEquipmentEnhanceMaxLevel(configId.EquipmentType, configId.Tier, configId.Rarity, equipmentConfig);
    const int32_t level = std::min(enhanceLevel, maxLevel);
    userdata::EquipmentStat stat;
    stat.type = configId.MainStat.type;
    // GetEnhanceEquipmentPrice also asks for the level below its target, so a target of 0 arrives
    // here as -1. The stat then keeps its type and its default value.
    if (level < 0) return stat;
    // Growth runs evenly from 1 at level 0 to 2 at the cap, so a fully enhanced piece has twice
    // its base stat. With a cap of 0 there is nothing to divide by and the base stays as it is.
    const float growth = maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) + 1.0f : 1.0f;
    // The fraction is dropped, so enhanced stats move in whole points: base 90 at level 1 of 4 is
    // 90 × 1.25 = 112.5, stored as 112. The price of a level uses the difference between two such
    // whole values.
    stat.value = static_cast<float>(static_cast<int32_t>(configId.MainStat.value * growth));
    return stat;
}

int32_t EquipmentTools::GetEnhanceEquipmentPrice(const userdata::EquipmentConfigId& configId, int32_t targetLevelEnhance,
                                                 const EquipmentConfig& equipmentConfig) {
    const int32_t maxLevel =
        GetEquipmentEnhanceMaxLevel(configId.EquipmentType, configId.Tier, configId.Rarity, equipmentConfig);
    const int32_t level = std::min(targetLevelEnhance, maxLevel);
    // Both values come from the same truncating formula, so the gain is the whole number of points
    // the stat rises by. Base 80 with a cap of 8 has 90 at level 1 and 100 at level 2, a gain of
    // 10.
    const float gain = GetEquipmentMainStatWithEnhance(configId, level, equipmentConfig).value -
                       GetEquipmentMainStatWithEnhance(configId, level - 1, equipmentConfig).value;
    const double priceBase =
        equipmentConfig.GetEquipmentSellPriceBase(configId.EquipmentType, configId.Tier, configId.Rarity).priceBase;
    const double perStat = equipmentConfig.GetEquipmentEnhanceStatToSoulConstant(configId.EquipmentType).perStatToSoulConstant;
    // With that gain of 10, a priceBase of 50 and 3 souls per point, level 2 costs 2 × 50 + 10 × 3
    // = 130. Truncation comes once, after the sum, so two halves can still make a whole soul: 10.5
    // + 20.5 gives 31, not 30.
    return PriceMath::TruncToInt32(level * priceBase + static_cast<double>(gain) * perStat);
}

int32_t EquipmentTools::GetEnhanceEquipmentPriceFromLv1ToLevel(const userdata::EquipmentConfigId& configId,
                                                               int32_t targetLevelEnhance,
                                                               const EquipmentConfig& equipmentConfig) {
    // Summed in 64 bits because many int32_t prices together can pass the int32_t range; the
    // narrowing waits until the sum is complete.
    int64_t total = 0;
    // Level 0 is left out because its gain would be the whole base stat. Each price is already
    // truncated, so the total equals what paying level by level costs.
    for (int32_t level = 1; level <= targetLevelEnhance; ++level)
        total += GetEnhanceEquipmentPrice(configId, level, equipmentConfig);
    return PriceMath::TruncToInt32(static_cast<double>(total));
}

int32_t EquipmentTools::GetAwakenMaxLevel(const AwakenEquipmentConfig& awakenConfig) {
    return AwakenMaxLevel(awakenConfig);
}

int32_t EquipmentTools::GetEquipmentAwakenSoulPricePerSlot(EquipmentType equipmentType, Rarity rarity, EquipmentTier tier,
                                                           const EquipmentConfig& equipmentConfig,
                                                           const AwakenEquipmentConfig& awakenConfig) {
    const auto* row = awakenConfig.GetAwakenEquipmentExpInfo(rarity, tier);
    if (!row) return 0;
    const double priceBase = equipmentConfig.GetEquipmentSellPriceBase(equipmentType, tier, rarity).priceBase;
    return PriceMath::TruncToInt32(row->awakenPriceConstant * priceBase);
}

int32_t EquipmentTools::GetEquipmnetAwakenSellPrice(const userdata::EquipmentConfigId& configId, int32_t awakenLevel,
                                                    const EquipmentConfig& equipmentConfig,
                                                    const AwakenEquipmentConfig& awakenConfig) {
    const auto* row = awakenConfig.GetAwakenEquipmentExpInfo(configId.Rarity, configId.Tier);
    const auto* constant = awakenConfig.GetAwakenEquipmentConstant();
    // The rows are tested before their fields are read, and both divisors before any division:
    // materialExp divides whole numbers, where zero is undefined behaviour.
    if (!row || !constant || PriceMath::IsZeroDivisor(row->materialExp, "materialExp") ||
        PriceMath::IsZeroDivisor(constant->sellPriceConstant, "sellPriceConstant"))
        return 0;
    // The product comes before the division so that only the final remainder is lost. Level 3 with
    // expRequire 100 and materialExp 40 is 300 / 40 = 7 materials, while dividing first would give
    // 3 × 2 = 6.
    const int32_t materials = awakenLevel * row->expRequire / row->materialExp;
    const int32_t pricePerMaterial = GetEquipmentAwakenSoulPricePerSlot(configId.EquipmentType, configId.Rarity,
                                                                        configId.Tier, equipmentConfig, awakenConfig);
    // The cast stands on the first factor so that the product is formed in double and may exceed
    // the int32_t range before the division. Seven materials at 150 souls with a constant of 2
    // give 525.
    return PriceMath::TruncToInt32(static_cast<double>(pricePerMaterial) * materials / constant->sellPriceConstant);
}

int32_t EquipmentTools::GetEquipmentSellPriceBeforeDivide(const userdata::EquipmentConfigId& configId,
                                                          int32_t enhanceLevel, int32_t awakenLevel,
                                                          const EquipmentConfig& equipmentConfig,
                                                          const AwakenEquipmentConfig& awakenConfig) {
    const double priceBase =
        equipmentConfig.GetEquipmentSellPriceBase(configId.EquipmentType, configId.Tier, configId.Rarity).priceBase;
    const double perStat = equipmentConfig.GetEquipmentEnhanceStatToSoulConstant(configId.EquipmentType).perStatToSoulConstant;
    const double mainStat = GetEquipmentMainStatWithEnhance(configId, enhanceLevel, equipmentConfig).value;
    const int32_t enhancePrices = GetEnhanceEquipmentPriceFromLv1ToLevel(configId, enhanceLevel, equipmentConfig);
    // The enhance part is truncated on its own and the awaken price added in 64 bits, as two
    // int32_t amounts can overflow their type. With priceBase 50, main stat 100, 3 souls per
    // point, enhance prices of 210 and an awaken price of 525, the result is 560 + 525 = 1085.
    const int64_t price = int64_t{PriceMath::TruncToInt32(priceBase + mainStat * perStat + enhancePrices)} +
                          GetEquipmnetAwakenSellPrice(configId, awakenLevel, equipmentConfig, awakenConfig);
    return PriceMath::TruncToInt32(static_cast<double>(price));
}

int32_t EquipmentTools::GetEquipmentSellPrice(const userdata::EquipmentConfigId& configId, int32_t enhanceLevel,
                                              int32_t awakenLevel, const EquipmentConfig& equipmentConfig,
                                              const AwakenEquipmentConfig& awakenConfig) {
    // This constant belongs to the equipment type and is separate from the awaken constant of the
    // same name, which has already divided the awaken part. A price of 1085 over a divisor of 4
    // sells for 271.
    const double divisor = equipmentConfig.GetEquipmentSellPriceConstant(configId.EquipmentType).sellPriceConstant;
    if (PriceMath::IsZeroDivisor(divisor, "sellPriceConstant")) return 0;
    return PriceMath::TruncToInt32(
        GetEquipmentSellPriceBeforeDivide(configId, enhanceLevel, awakenLevel, equipmentConfig, awakenConfig) / divisor);
}

float EquipmentTools::GetAwakenLvProgress(int32_t exp, Rarity rarity, EquipmentTier tier,
                                          const AwakenEquipmentConfig& awakenConfig) {
    const auto* row = awakenConfig.GetAwakenEquipmentExpInfo(rarity, tier);
    if (!row || PriceMath::IsZeroDivisor(row->expRequire, "expRequire") || row->expRequire < 0) return 0.0f;
    // Each level takes the same amount of experience, so the whole part is the level and the
    // fraction the way to the next: 250 experience at 100 per level is 2.5.
    const float progress = static_cast<float>(exp) / static_cast<float>(row->expRequire);
    const auto highest = static_cast<float>(AwakenMaxLevel(awakenConfig));
    // At the cap the fraction disappears: with a highest level of 10, 1250 experience gives
    // exactly 10 and not 12.5.
    return progress >= highest ? highest : progress;
}

int32_t EquipmentTools::GetAwakenLv(int32_t exp, Rarity rarity, EquipmentTier tier,
                                    const AwakenEquipmentConfig& awakenConfig) {
    // The cast drops the fraction, so 2.5 is level 2. The cap was applied to the progress and
    // needs no second check.
    return static_cast<int32_t>(GetAwakenLvProgress(exp, rarity, tier, awakenConfig));
}

int32_t EquipmentTools::GetAwakenLv(const userdata::EquipmentCollectData& collectData,
                                    const AwakenEquipmentConfig& awakenConfig) {
    return GetAwakenLv(collectData.awakenExp(), collectData.Rarity(), collectData.Tier(), awakenConfig);
}

int32_t EquipmentTools::GetEquipmentAwakenExpLevelRequire(Rarity rarity, EquipmentTier tier,
                                                          const AwakenEquipmentConfig& awakenConfig) {
    const auto* row = awakenConfig.GetAwakenEquipmentExpInfo(rarity, tier);
    return row ? row->expRequire : 0;
}

int32_t EquipmentTools::GetEquipmentAwakenMaterialExp(int32_t expAwaken, Rarity rarity, EquipmentTier tier,
                                                      const AwakenEquipmentConfig& awakenConfig) {
    const auto* row = awakenConfig.GetAwakenEquipmentExpInfo(rarity, tier);
    const auto* constant = awakenConfig.GetAwakenEquipmentConstant();
    if (!row || !constant) return 0;
    // The piece's own value and the returned share of its earlier experience are added in 64 bits,
    // the share truncated first. With materialExp 40, 250 experience and a constant of 0.5, the
    // piece gives 40 + 125 = 165; without experience it gives 40.
    const int64_t exp = int64_t{row->materialExp} + PriceMath::TruncToInt32(expAwaken * constant->awakenExpConst);
    return PriceMath::TruncToInt32(static_cast<double>(exp));
}

float EquipmentTools::GetAwakenMainStatBonus(int32_t awakenLv, const AwakenEquipmentConfig& awakenConfig) {
    return AwakenBonus(awakenLv, awakenConfig, &AwakenEquipmentConstant::bonusMainStat);
}

float EquipmentTools::GetAwakenSubStatBonus(int32_t awakenLv, const AwakenEquipmentConfig& awakenConfig) {
    return AwakenBonus(awakenLv, awakenConfig, &AwakenEquipmentConstant::bonusSubStat);
}

userdata::EquipmentStat EquipmentTools::GetEquipmentMainStatFinal(const userdata::EquipmentConfigId& configId,
                                                                  int32_t enhanceLevel, int32_t awakenExp,
                                                                  const EquipmentConfig& equipmentConfig,
                                                                  const AwakenEquipmentConfig& awakenConfig) {
    userdata::EquipmentStat stat = GetEquipmentMainStatWithEnhance(configId, enhanceLevel, equipmentConfig);
    const int32_t awakenLv = GetAwakenLv(awakenExp, configId.Rarity, configId.Tier, awakenConfig);
    // The bonus is taken from the base value and not from the enhanced one, so enhancing and
    // awakening add up and do not multiply. Base 80 enhanced to 100 with a bonus of 0.2 becomes
    // 100 + 16 = 116, not 120. This sum is not truncated.
    stat.value = stat.value + GetAwakenMainStatBonus(awakenLv, awakenConfig) * configId.MainStat.value;
    return stat;
}

std::vector<userdata::EquipmentStat> EquipmentTools::GetEquipmentSubStatsAwaken(
    const userdata::EquipmentConfigId& configId, int32_t awakenExp, const AwakenEquipmentConfig& awakenConfig) {
    const float factor = SubStatFactor(configId, awakenExp, awakenConfig);
    // Works on a copy, so the stats in the identity stay as rolled and can be scaled again from
    // the same base.
    std::vector<userdata::EquipmentStat> stats = configId.Stats;
    for (auto& stat : stats) stat.value = stat.value * factor;
    return stats;
}

EquipmentStatData EquipmentTools::GetStats(const userdata::EquipmentConfigId& configId, int32_t enhanceLevel,
                                           int32_t awakenExp, const EquipmentConfig& equipmentConfig,
                                           const AwakenEquipmentConfig& awakenConfig) {
    EquipmentStatData data;
    AddStat(data, GetEquipmentMainStatFinal(configId, enhanceLevel, awakenExp, equipmentConfig, awakenConfig),
            equipmentConfig);
    // The same scaling as in GetEquipmentSubStatsAwaken, done here without building a vector. A
    // change to one has to be made in the other, or the listed bonus stats and the summed ones
    // will differ.
    const float factor = SubStatFactor(configId, awakenExp, awakenConfig);
    // Taken by value on purpose of the scaling below: the copy changes and the identity does not.
    for (userdata::EquipmentStat stat : configId.Stats) {
        stat.value = stat.value * factor;
        AddStat(data, stat, equipmentConfig);
    }
    return data;
}

int32_t EquipmentTools::GetCurrentInventorySlot(const userdata::MainCharacterData& mainCharacterData,
                                                const InventoryExpandConfig& config) {
    const InventoryExpandInfo& slots = config.constant;
    const auto* inventory = mainCharacterData.GetInventoryData();
    // A hero without inventory data counts as level 0. The upper bound is raised to at least 0
    // because std::clamp requires that its low bound not exceed the high one, which a negative
    // maxExpandLevel would break.
    const int32_t level = std::clamp(inventory ? inventory->GetInventoryExpandLevel() : 0, 0,
                                     std::max(slots.maxExpandLevel, 0));
    // Widened before the multiplication so that neither product nor sum overflows int32_t. With 50
    // default slots and 10 per level, level 3 gives 80.
    return PriceMath::TruncToInt32(static_cast<double>(int64_t{slots.defaultNumOfSlot} +
                                                       int64_t{level} * slots.slotIncreasePerLevel));
}

int32_t EquipmentTools::GetMaxInventoryExpandLevel(const InventoryExpandConfig& config) {
    return config.constant.maxExpandLevel;
}

int32_t EquipmentTools::GetNumOfEquipmentInInventory(const userdata::MainCharacterData& mainCharacterData) {
    const auto* inventory = mainCharacterData.GetInventoryData();
    if (inventory == nullptr) return 0;
    int32_t unworn = 0;
    // Goes by the collectID stored in the piece and not by the map key, since worn pieces are
    // looked up by that id.
    for (const auto& [key, piece] : inventory->equipmentCollectDatas)
        if (!IsEquippedEquipment(mainCharacterData, piece.collectID)) ++unworn;
    return unworn;
}

EquipmentStatData EquipmentTools::GenerateEquipmentStatData(const std::vector<userdata::EquipmentStat>& stats,
                                                            const EquipmentConfig& equipmentConfig) {
    EquipmentStatData data;
    // The values are added as given, with no enhance or awaken scaling, so a caller who wants
    // those applied passes stats that are already scaled.
    for (const auto& stat : stats) AddStat(data, stat, equipmentConfig);
    return data;
}

}  // namespace config
