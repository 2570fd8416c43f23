/*
 * Derives rune stats, prices and rarity steps from tables the caller passes in, keeping no state
 * between calls. The sell and unequip prices go through SellWorth, which looks up the stat in the
 * slot that values the kind and hands it to Worth; the combine cost calls Worth directly. Random
 * runes come from a table row whose rates feed a RuneRandomLogic built for that one roll.
 */
#include "config/economy/runes/RuneUtils.h"

#include <fmt/format.h>

#include <limits>
#include <string>

#include "config/economy/runes/RandomRuneConfig.h"
#include "config/economy/runes/RuneRandomLogic.h"
#include "core/Errors.h"
#include "helpers/EnumNames.h"

namespace config {

namespace {

// Held in 64 bits so that multiplying it by a 32-bit amount cannot wrap before Checked sees the
// product.
constexpr int64_t kLegendaryCombineCost = 99999999;

// With a price base of 100, a stat of 5 and a constant of 20 the worth is 100 + 5 × 20 = 200. Both
// lookups run even when the stat is 0, so every kind priced this way needs both table entries.
double Worth(userdata::RuneType runeType, userdata::RuneRarity runeRarity, double stat, const RuneConfig& runeConfig) {
    const double base = runeConfig.GetRuneSellPriceBase(runeType, runeRarity).priceBase;
    return base + stat * runeConfig.GetRuneStatToSoulConstant(runeType).perStatToSoulConstant;
}

// The check on the kind has to come first: ConvertToEquipmentType throws for kinds that are not
// equippable, and those are still priced here, from their base alone.
double SellWorth(userdata::RuneType runeType, userdata::RuneRarity runeRarity, const RuneConfig& runeConfig) {
    const double stat = RuneUtils::IsEquippableRune(runeType)
                            ? RuneUtils::GetStat(runeType, runeRarity, RuneUtils::ConvertToEquipmentType(runeType),
                                                 runeConfig)
                            : 0;
    return Worth(runeType, runeRarity, stat, runeConfig);
}

// Narrows a 64-bit price or throws; the amount serves only the error text.
int32_t Checked(int64_t price, int32_t amount) {
    if (price > std::numeric_limits<int32_t>::max() || price < std::numeric_limits<int32_t>::min())
        throw core::ArgumentError(fmt::format("The price of {0} runes passes the 32-bit range", amount));
    return static_cast<int32_t>(price);
}

}  // namespace

// These four kinds must stay the ones ConvertToEquipmentType accepts. A kind added here but not
// there would make SellWorth throw.
bool RuneUtils::IsEquippableRune(userdata::RuneType runeType) {
    switch (runeType) {
        case userdata::RuneType::OFFENSE:
        case userdata::RuneType::TACTIC:
        case userdata::RuneType::DEFENSE:
        case userdata::RuneType::SURVIVAL:
            return true;
        default:
            return false;
    }
}

const RuneItemConfig* RuneUtils::FindHigherRuneRarityItemConfig(userdata::RuneType runeType,
                                                                userdata::RuneRarity runeRarity,
                                                                const RuneConfig& runeConfig) {
    // Returns before Higher is asked for a rarity above the top one.
    if (userdata::RuneRarityMethods::IsHighest(runeRarity)) return nullptr;
    return runeConfig.FindRuneItemConfig(runeType, userdata::RuneRarityMethods::Higher(runeRarity));
}

const RuneItemConfig* RuneUtils::FindLowerRuneRarityItemConfig(userdata::RuneType runeType,
                                                               userdata::RuneRarity runeRarity,
                                                               const RuneConfig& runeConfig) {
    if (userdata::RuneRarityMethods::IsLowest(runeRarity)) return nullptr;
    return runeConfig.FindRuneItemConfig(runeType, userdata::RuneRarityMethods::Lower(runeRarity));
}

EquipmentType RuneUtils::ConvertToEquipmentType(userdata::RuneType runeType) {
    switch (runeType) {
        case userdata::RuneType::OFFENSE:
        case userdata::RuneType::TACTIC:
            return EquipmentType::WEAPON;
        case userdata::RuneType::DEFENSE:
        case userdata::RuneType::SURVIVAL:
            return EquipmentType::CHEST_ARMOR;
        default:
            throw core::ArgumentError("Not found rune: " + helpers::EnumToString(runeType));
    }
}

double RuneUtils::GetStat(userdata::RuneType runeType, userdata::RuneRarity runeRarity, EquipmentType equipmentType,
                          const RuneConfig& runeConfig) {
    double value = 0;
    if (const auto* slot = runeConfig.FindRuneStatsBySlot(runeType, equipmentType)) {
        // The result can be ignored because a failed lookup leaves `value` untouched, so the 0 set
        // above stands.
        slot->FindStatsValueOfRuneRarity(runeRarity, value);
    }
    return value;
}

int32_t RuneUtils::GetRuneSellPrice(userdata::RuneType runeType, userdata::RuneRarity runeRarity, int32_t amount,
                                    const RuneConfig& runeConfig) {
    const double sellPriceConstant = runeConfig.GetRunePriceConstant(runeType).sellPriceConstant;
    // Truncating per rune keeps the total an exact multiple of the single price: a worth of 250
    // over a constant of 100 gives 2, so three runes bring 6, not 7.
    const auto one = static_cast<int64_t>(SellWorth(runeType, runeRarity, runeConfig) / sellPriceConstant);
    return Checked(amount * one, amount);
}

int32_t RuneUtils::GetUnequipRunePrice(userdata::RuneType runeType, userdata::RuneRarity runeRarity,
                                       const RuneConfig& runeConfig) {
    const double unequipPriceConstant = runeConfig.GetRuneUnequipPriceConstant(runeType).unequipPriceConstant;
    return static_cast<int32_t>(SellWorth(runeType, runeRarity, runeConfig) / unequipPriceConstant);
}

int32_t RuneUtils::GetCombineRuneCost(userdata::RuneType runeType, userdata::RuneRarity runeRarity, int32_t amount,
                                      const RuneConfig& runeConfig) {
    // Settled before any table lookup or slot conversion, so reforge kinds pass here too. 21
    // combines cost 2099999979 and still fit in 32 bits; 22 would cost 2199999978 and throw.
    if (userdata::RuneRarityMethods::IsHighest(runeRarity)) return Checked(amount * kLegendaryCombineCost, amount);
    const double stat = GetStat(runeType, runeRarity, ConvertToEquipmentType(runeType), runeConfig);
    const auto one = static_cast<int64_t>(Worth(runeType, runeRarity, stat, runeConfig));
    return Checked(amount * one, amount);
}

userdata::Rune RuneUtils::GenerateRandomRune(int32_t randomRuneId, const RandomRuneConfig& randomRuneConfig) {
    // Rows are looked up by the id's decimal text, so id 7 is looked up as "7".
    const auto* row = randomRuneConfig.FindRandomRune(std::to_string(randomRuneId));
    if (row == nullptr) throw core::ArgumentError(fmt::format("Not found random rune of id '{0}'", randomRuneId));
    userdata::Rune rune = RuneRandomLogic(row->TypeRates(), row->RarityRates()).Drop();
    rune.collectId = 0;
    return rune;
}

ReforgeType RuneUtils::ToReforgeType(userdata::RuneType runeType) {
    switch (runeType) {
        case userdata::RuneType::REFORGE_SOCKET: return ReforgeType::REFORGE_SOCKET;
        case userdata::RuneType::REFORGE_STAT_TYPE: return ReforgeType::REFORGE_STAT_TYPE;
        case userdata::RuneType::REFORGE_STAT_VALUE: return ReforgeType::REFORGE_STAT_VALUE;
        case userdata::RuneType::REFORGE_TIER: return ReforgeType::REFORGE_TIER;
        case userdata::RuneType::REFORGE_SKILL_TYPE: return ReforgeType::REFORGE_SKILL_TYPE;
        case userdata::RuneType::REFORGE_SKILL_LEVEL: return ReforgeType::REFORGE_SKILL_LEVEL;
        // Unlike ConvertToEquipmentType, an unmatched kind is an ordinary result here, so callers
        // must test for Undefined.
        default: return ReforgeType::Undefined;
    }
}

}  // namespace config
