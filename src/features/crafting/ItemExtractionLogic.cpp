/*
 * Turns one salvaged item into powder stacks. Extract looks up the formula, draws a piece count,
 * draws a rarity for each piece, and lets ValidateMaterials merge the single pieces into sorted
 * stacks. The order of draws matters, since the same seed must meet the same sequence to give the
 * same yield.
 */
#include "features/crafting/ItemExtractionLogic.h"

#include <algorithm>
#include <map>

#include "config/economy/crafting/CraftConfig.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/engine/Random.h"

namespace features {

namespace {

userdata::CraftingMaterial Powder(config::Rarity rarity, int32_t quantity) {
    userdata::CraftingMaterial material;
    material.type = userdata::CraftingMaterialType::POWDER;
    material.rarity = rarity;
    material.SetQuantity(quantity);
    return material;
}

}  // namespace

int32_t ItemExtractionLogic::GetMaxMaterialQuantity(int32_t baseValue) const {
    // The cast drops the fraction of the bonus alone: base 5 with bonus 0.25 gives 5 + 1 = 6.
    return baseValue + static_cast<int32_t>(static_cast<float>(baseValue) * essenceBonus);
}

std::vector<userdata::CraftingMaterial> ItemExtractionLogic::Extract(platform::engine::Random& generator) const {
    const config::ExtractFormula* formula = config->GetExtractFormula(itemType, rarity);
    // Both quantity bounds are read by index below, and a draw needs at least one rate.
    if (formula == nullptr || formula->MaterialQuantity().size() < 2 || formula->RarityRates().empty()) return {};
    std::vector<int32_t> indices;
    std::vector<float> probabilities;
    for (const config::RarityRate& rate : formula->RarityRates()) {
        indices.push_back(static_cast<int32_t>(indices.size()));
        // Rates are percentages: 25 becomes 0.25.
        probabilities.push_back(static_cast<float>(rate.Rate() / 100.0));
    }
    const int32_t least = formula->MaterialQuantity()[0];
    const int32_t most = GetMaxMaterialQuantity(formula->MaterialQuantity()[1]);
    const int32_t count = helpers::Utils::RandomRange(least, most + 1, generator);
    std::vector<userdata::CraftingMaterial> pieces;
    for (int32_t i = 0; i < count; ++i) {
        // The draw returns a position in RarityRates, which is why indices is filled in that
        // list's order.
        const int32_t index = helpers::Utils::Random(indices, probabilities, generator);
        pieces.push_back(Powder(formula->RarityRates()[static_cast<std::size_t>(index)].Rarity(), 1));
    }
    return ValidateMaterials(pieces);
}

std::vector<userdata::CraftingMaterial> ItemExtractionLogic::ValidateMaterials(
    const std::vector<userdata::CraftingMaterial>& materials) {
    // Summed in 64 bits and capped at INT32_MAX, so large stacks cannot wrap to a negative
    // quantity.
    std::map<config::Rarity, int64_t> sums;
    for (const userdata::CraftingMaterial& material : materials) sums[material.rarity] += material.quantity();
    std::vector<userdata::CraftingMaterial> merged;
    for (const auto& [rarity, sum] : sums)
        merged.push_back(Powder(rarity, static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX))));
    // The map yields rising rarity and this turns it round; each rarity occurs once, so there are
    // no ties.
    std::sort(merged.begin(), merged.end(), ComparerMaterial);
    return merged;
}

}  // namespace features
