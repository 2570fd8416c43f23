#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/economy/pets/RandomPetConfig.h"
#include "platform/engine/Random.h"
#include "userdata/records/CompanionRecords.h"

namespace config {

class PetGenerationConfig;
class PetVisualConfig;
struct ShareStatValue;

// Rolls new pets from the generation and look tables. Every draw comes from
// the generator it is given (the menus' shared one by default) and the roll
// never seeds it: callers that need a reproducible pet seed it before and
// reseed it after. The draws follow a fixed order and count (rarity, tier,
// main stats, bonus stats, share stats, look), so a seed gives one pet.
class GeneratePetLogic {
public:
    GeneratePetLogic(const PetGenerationConfig& petGenerationConfig, const PetVisualConfig& petVisualConfig,
                     platform::engine::Random& generator = platform::engine::EngineRandom());

    // The decimals rolled fractions keep (ties round to even).
    static constexpr int32_t Round() { return 3; }

    // The pet of the random-pet row; none (logged) when no row has the id.
    std::optional<userdata::PetConfigId> Generate(int32_t randomPetId, const RandomPetConfig& randomPetConfig,
                                                  int32_t visualIdPrefer);
    // A preferred look (positive id) is taken when the rolled rarity and the
    // category offer it.
    userdata::PetConfigId Generate(const std::vector<RarityDropPercentage>& rarities,
                                   const std::vector<TierDropPercentage>& tiers, const std::string& visualCategory,
                                   int32_t visualIdPrefer);
    // The same roll with the category picked uniformly among the rolled
    // rarity's, by a source of its own (never the generator the caller
    // seeded); the empty category when the rarity has none.
    userdata::PetConfigId Generate(const std::vector<RarityDropPercentage>& rarities,
                                   const std::vector<TierDropPercentage>& tiers, int32_t visualIdPrefer);

    // The steps, in roll order. Rates are percentages; rates above 100 in
    // total throw core::ArgumentError; an empty list logs and answers MAGIC
    // (rarity) or ONE (tier).
    Rarity GenerateRarity(const std::vector<RarityDropPercentage>& rarities);
    EquipmentTier GenerateTier(const std::vector<TierDropPercentage>& tiers);
    // One draw in [min, max) per main-stat row, in stat-type order.
    std::vector<userdata::PetStat> GenerateMainStat(Rarity rarity, EquipmentTier tier);
    // Distinct stat types, drawn without repeating a row.
    std::vector<userdata::PetStat> GenerateBonusStats(Rarity rarity);
    // The always-had kinds first (no draw), then drawn others.
    std::vector<userdata::PetShareStat> GenerateShareStats(Rarity rarity);
    int32_t GenerateVisualId(Rarity rarity, const std::string& visualCategory, int32_t visualIdPrefer);
    // The rarity's share rows split into the always-had kinds and the rest,
    // both in ascending kind order.
    void SeperateShareStat(Rarity rarity, std::vector<const ShareStatValue*>& statAlwayHas,
                           std::vector<const ShareStatValue*>& statRandom) const;
    // Every category of the rarity's looks, once each, in order of first
    // appearance.
    std::vector<std::string> GetVisualCategoryWithRarity(Rarity rarity) const;

private:
    // Every step but the look.
    userdata::PetConfigId GenerateStats(const std::vector<RarityDropPercentage>& rarities,
                                        const std::vector<TierDropPercentage>& tiers);
    // A row's quantity: a draw between two numbers (both included) when the
    // first is smaller, else the first number, else 0.
    int32_t DrawQuantity(const std::vector<int32_t>& quantity);
    // One draw in the row's [min, max], rounded to Round() decimals.
    float DrawFraction(const std::vector<double>& range);

    const PetGenerationConfig& petGenerationConfig;
    const PetVisualConfig& petVisualConfig;
    platform::engine::Random& generator;
    platform::engine::Random categoryDraws;
};

}  // namespace config
