/*
 * Computes the numbers behind a pet as an item: enhance prices, awaken bonuses and prices, sell
 * prices, stat lines for display and the comparison of two pets. Enhance and sell prices start
 * from the main stats at an enhance level and weigh them with the pet table's constants. Sums are
 * kept in 64 bits and narrowed at the end, with fractions cut at each partial price, so the order
 * of rounding is part of the result. The awaken rules answer 0 when a row or constant they need is
 * missing.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/PriceMath.h"
#include "config/economy/pets/PetConfig.h"
#include "config/fighters/PetUtilities.h"

namespace config {
namespace {

// trunc(level × priceBase + gain × perStatToSoul) for one main stat.
int64_t PetStepPrice(int32_t level, double priceBase, float gain, double perStatToSoul) {
    // At level 3 with a base of 10, a gain of 2.4 and 4 per stat point, 30 + 9.6 = 39.6 becomes
    // 39.
    return PriceMath::TruncToInt32(level * priceBase + static_cast<double>(gain) * perStatToSoul);
}

// (awakenLv / maxAwaken) × the pet table's bonus; the highest level is the
// equipment awaken table's.
float PetAwakenBonus(int32_t awakenLv, const PetConfig& petConfig, const AwakenEquipmentConfig& awakenConfig,
                  double AwakenEquipmentConstant::*bonus) {
    const auto* highest = awakenConfig.GetAwakenEquipmentConstant();
    const auto* constant = petConfig.GetAwakenEquipmentConstant();
    if (!highest || !constant || PriceMath::IsZeroDivisor(highest->awakenMaxLevel, "awakenMaxLevel")) return 0.0f;
    // Both sides are cast because an integer division would give 0 for levels below the maximum.
    // Level 3 of 10 with a bonus of 0.5 gives 0.3 × 0.5 = 0.15. The share is not clamped here, so
    // a level above the maximum exceeds the full bonus.
    const float share = static_cast<float>(awakenLv) / static_cast<float>(highest->awakenMaxLevel);
    return static_cast<float>(static_cast<double>(share) * (constant->*bonus));
}

std::vector<ShowSubStatParameter> PetStatLines(const std::vector<userdata::EquipmentStat>& stats) {
    std::vector<ShowSubStatParameter> lines;
    lines.reserve(stats.size());
    // The difference starts at 0 and stays so unless Comparer finds a line of the same type to
    // compare with.
    for (const userdata::EquipmentStat& stat : stats) lines.push_back({stat.type, stat.value, 0.0f});
    return lines;
}

}  // namespace

int32_t PetUtilities::GetEquipmentEnhanceMaxLevel(EquipmentTier tier, Rarity rarity, const PetConfig& petConfig) {
    return petConfig.GetEquipmentEnhanceStatConstant(tier, rarity).maxLevel;
}

// The price of one step, from the level below to the target, not of the whole way up.
int32_t PetUtilities::GetEnhanceEquipmentPrice(const userdata::PetConfigId& configId, int32_t targetLevelEnhance,
                                               const PetConfig& petConfig) {
    // A target above the maximum is priced as the maximum level.
    const int32_t level =
        std::min(targetLevelEnhance, GetEquipmentEnhanceMaxLevel(configId.Tier, configId.Rarity, petConfig));
    const std::vector<userdata::EquipmentStat> at = GetEquipmentMainStatWithEnhance(configId, level, petConfig);
    // Read by the same index as the list above, so both calls must give the same stats in the same
    // order for one config id.
    const std::vector<userdata::EquipmentStat> below = GetEquipmentMainStatWithEnhance(configId, level - 1, petConfig);
    const double priceBase = petConfig.GetEquipmentSellPriceBase(configId.Tier, configId.Rarity).priceBase;
    int64_t price = 0;
    for (std::size_t i = 0; i < at.size(); ++i) {
        const double perStat = petConfig.GetEquipmentEnhanceStatToSoulConstant(at[i].type).perStatToSoulConstant;
        // Each main stat pays the level-times-base part again: at level 3 with a base of 10, two
        // main stats cost 60 before their gains are counted.
        price += PetStepPrice(level, priceBase, at[i].value - below[i].value, perStat);
    }
    return PriceMath::TruncToInt32(static_cast<double>(price));
}

int32_t PetUtilities::GetEnhanceEquipmentPriceFromLv1ToLevel(const userdata::PetConfigId& configId,
                                                             int32_t targetLevelEnhance, const PetConfig& petConfig) {
    int64_t total = 0;
    // A target of 3 adds the prices of steps 1, 2 and 3; a target of 0 or less costs nothing.
    for (int32_t level = 1; level <= targetLevelEnhance; ++level)
        total += GetEnhanceEquipmentPrice(configId, level, petConfig);
    return PriceMath::TruncToInt32(static_cast<double>(total));
}

int32_t PetUtilities::GetEquipmentAwakenExpLevelRequire(Rarity rarity, EquipmentTier tier, const PetConfig& petConfig) {
    const auto* row = petConfig.GetAwakenEquipmentExpInfo(rarity, tier);
    return row ? row->expRequire : 0;
}

float PetUtilities::GetAwakenMainStatBonus(int32_t awakenLv, const PetConfig& petConfig,
                                           const AwakenEquipmentConfig& awakenConfig) {
    // The member pointer chooses which bonus PetAwakenBonus reads, so the main and sub stat
    // bonuses share one formula.
    return PetAwakenBonus(awakenLv, petConfig, awakenConfig, &AwakenEquipmentConstant::bonusMainStat);
}

float PetUtilities::GetAwakenSubStatBonus(int32_t awakenLv, const PetConfig& petConfig,
                                          const AwakenEquipmentConfig& awakenConfig) {
    return PetAwakenBonus(awakenLv, petConfig, awakenConfig, &AwakenEquipmentConstant::bonusSubStat);
}

int32_t PetUtilities::GetEquipmentAwakenMaterialExp(int32_t expAwaken, Rarity rarity, EquipmentTier tier,
                                                    const PetConfig& petConfig) {
    const auto* row = petConfig.GetAwakenEquipmentExpInfo(rarity, tier);
    const auto* constant = petConfig.GetAwakenEquipmentConstant();
    if (!row || !constant) return 0;
    // The share of the experience already put in is cut to a whole number before it is added: a
    // row worth 100, an experience of 55 and a constant of 0.5 give 100 + 27 = 127. Adding in 64
    // bits keeps the sum itself from overflowing.
    const int64_t exp = int64_t{row->materialExp} + PriceMath::TruncToInt32(expAwaken * constant->awakenExpConst);
    return PriceMath::TruncToInt32(static_cast<double>(exp));
}

int32_t PetUtilities::GetEquipmentAwakenSoulPricePerSlot(Rarity rarity, EquipmentTier tier, const PetConfig& petConfig) {
    const auto* row = petConfig.GetAwakenEquipmentExpInfo(rarity, tier);
    if (!row) return 0;
    // A constant of 1.5 and a base of 25 give 37.5, cut to 37.
    return PriceMath::TruncToInt32(row->awakenPriceConstant * petConfig.GetEquipmentSellPriceBase(tier, rarity).priceBase);
}

// Values the awaken levels as the whole number of materials they correspond to, times the price
// per slot, divided by the awaken constant.
int32_t PetUtilities::GetEquipmnetAwakenSellPrice(const userdata::PetConfigId& configId, int32_t awakenLevel,
                                                  const PetConfig& petConfig) {
    const auto* row = petConfig.GetAwakenEquipmentExpInfo(configId.Rarity, configId.Tier);
    const auto* constant = petConfig.GetAwakenEquipmentConstant();
    if (!row || !constant || PriceMath::IsZeroDivisor(constant->sellPriceConstant, "sellPriceConstant")) return 0;
    // A material worth no experience adds nothing to the price.
    const int64_t materials = row->materialExp == 0 ? 0 : int64_t{awakenLevel} * row->expRequire / row->materialExp;
    const int32_t perSlot = GetEquipmentAwakenSoulPricePerSlot(configId.Rarity, configId.Tier, petConfig);
    // With 37 per slot, 7 materials and a constant of 2, 259 / 2 = 129.5 becomes 129.
    return PriceMath::TruncToInt32(static_cast<double>(perSlot) * static_cast<double>(materials) /
                                   constant->sellPriceConstant);
}

// Adds three parts: the worth of the main stats at the enhance level, the price of all enhance
// steps up to it, and the awaken price.
int32_t PetUtilities::GetEquipmentSellPriceBeforeDivide(const userdata::PetConfigId& configId, int32_t enhanceLevel,
                                                        int32_t awakenLevel, const PetConfig& petConfig) {
    const double priceBase = petConfig.GetEquipmentSellPriceBase(configId.Tier, configId.Rarity).priceBase;
    int64_t price = 0;
    for (const userdata::EquipmentStat& stat : GetEquipmentMainStatWithEnhance(configId, enhanceLevel, petConfig)) {
        const double perStat = petConfig.GetEquipmentEnhanceStatToSoulConstant(stat.type).perStatToSoulConstant;
        // The base counts once per main stat and, unlike in PetStepPrice, is not multiplied by the
        // level. Each stat's worth is cut to a whole number before it joins the sum.
        price += PriceMath::TruncToInt32(priceBase + static_cast<double>(stat.value) * perStat);
    }
    price += GetEnhanceEquipmentPriceFromLv1ToLevel(configId, enhanceLevel, petConfig);
    price += GetEquipmnetAwakenSellPrice(configId, awakenLevel, petConfig);
    return PriceMath::TruncToInt32(static_cast<double>(price));
}

int32_t PetUtilities::GetEquipmentSellPrice(const userdata::PetConfigId& configId, int32_t enhanceLevel,
                                            int32_t awakenLevel, const PetConfig& petConfig) {
    // This divisor comes from the sell price constants and is separate from the one in
    // GetEquipmnetAwakenSellPrice, so the awaken part of the price passes through both divisions.
    const double divisor = petConfig.GetEquipmentSellPriceConstant().sellPriceConstant;
    if (PriceMath::IsZeroDivisor(divisor, "sellPriceConstant")) return 0;
    // The divisor is a double, so the fraction is cut once, after dividing: 1000 / 3 gives 333.
    return PriceMath::TruncToInt32(
        GetEquipmentSellPriceBeforeDivide(configId, enhanceLevel, awakenLevel, petConfig) / divisor);
}

std::vector<ShowSubStatParameter> PetUtilities::GetnerateShowSubStatParameters(
    const userdata::PetCollectData* pet, const PetConfig& petConfig, const AwakenEquipmentConfig& awakenConfig) {
    // A null pet gives an empty list, so one side of a comparison may be absent.
    return pet ? PetStatLines(GetEquipmentSubStatsAwaken(*pet, petConfig, awakenConfig)) : std::vector<ShowSubStatParameter>{};
}

std::vector<ShowSubStatParameter> PetUtilities::GenerateMainStatParameter(const userdata::PetCollectData* pet,
                                                                          const PetConfig& petConfig,
                                                                          const AwakenEquipmentConfig& awakenConfig) {
    return pet ? PetStatLines(GetEquipmentMainStatFinal(*pet, petConfig, awakenConfig)) : std::vector<ShowSubStatParameter>{};
}

// Changes compareB alone. A value of 12 against 10 in compareA gives +2, so a positive difference
// means compareB is higher. A type that compareA lacks keeps the difference it had.
void PetUtilities::Comparer(const std::vector<ShowSubStatParameter>& compareA,
                            std::vector<ShowSubStatParameter>& compareB) {
    for (ShowSubStatParameter& line : compareB) {
        const auto same = std::find_if(compareA.begin(), compareA.end(),
                                       [&line](const ShowSubStatParameter& other) { return other.type == line.type; });
        if (same != compareA.end()) line.comparerDiff = line.value - same->value;
    }
}

ComparerItemResult PetUtilities::ComparerTwoEquipment(const userdata::PetCollectData* a,
                                                      const userdata::PetCollectData* b, const PetConfig& petConfig,
                                                      const AwakenEquipmentConfig& awakenConfig) {
    ComparerItemResult result;
    result.leftMainLines = GenerateMainStatParameter(a, petConfig, awakenConfig);
    result.rightMainLines = GenerateMainStatParameter(b, petConfig, awakenConfig);
    result.leftSubLines = GetnerateShowSubStatParameters(a, petConfig, awakenConfig);
    result.rightSubLines = GetnerateShowSubStatParameters(b, petConfig, awakenConfig);
    // Differences are written to the right side only, measured against the left, so the lines of
    // both sides must be filled first.
    Comparer(result.leftMainLines, result.rightMainLines);
    Comparer(result.leftSubLines, result.rightSubLines);
    return result;
}

bool PetUtilities::IsPetStronger(const userdata::PetCollectData* current, const userdata::PetCollectData* target,
                                 const PetConfig& petConfig, const AwakenEquipmentConfig& awakenConfig) {
    // Tested before the target, so a missing current pet loses to anything, even to a null target.
    // GetPetStrongerThanCurrentEquipped relies on this to pick its first pet.
    if (current == nullptr) return true;
    if (target == nullptr || current->collectID == target->collectID) return false;
    const auto currentStats = GetEquipmentMainStatFinal(*current, petConfig, awakenConfig);
    const auto targetStats = GetEquipmentMainStatFinal(*target, petConfig, awakenConfig);
    // Protects the front() calls below, which need a non-empty list. A current pet without main
    // stats loses; otherwise a target without them does.
    if (currentStats.empty() || targetStats.empty()) return currentStats.empty();
    // Only the first main stat of each pet decides, whatever its type, and an equal value keeps
    // the current pet.
    return targetStats.front().value > currentStats.front().value;
}

}  // namespace config
