/*
 * Rolls a pet's stats and then its look. The Generate overloads differ in where the rates and the
 * look category come from, and they all end in GenerateStats followed by GenerateVisualId. The
 * rolled rarity selects the rows for the stats and the look, while the tier affects just the main
 * stats. The steps share one generator, so an added, removed or moved draw changes what a given
 * seed produces from that point on.
 */
#include "config/economy/pets/GeneratePetLogic.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "config/economy/pets/PetGenerationConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "core/DLog.h"
#include "helpers/utils/RandomUtils.h"

namespace config {
namespace {

// The clock is cut to whole seconds, so two objects built within the same second start with the
// same category seed.
int32_t ClockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

// The weighted pick over the entries' percentages: the key of the chosen one.
template <class Percentage, class Key>
Key PickByPercentage(const std::vector<Percentage>& entries, Key (Percentage::*key)() const,
                     platform::engine::Random& generator) {
    // The two lists run in parallel: index i in both belongs to the same entry. Keys travel as
    // int32_t and are cast back to the enum at the end.
    std::vector<int32_t> keys;
    std::vector<float> probabilities;
    keys.reserve(entries.size());
    probabilities.reserve(entries.size());
    for (const auto& entry : entries) {
        keys.push_back(static_cast<int32_t>((entry.*key)()));
        // Percentages become fractions, so 25 is passed on as 0.25.
        probabilities.push_back(entry.Percentage() / 100.0f);
    }
    return static_cast<Key>(helpers::Utils::Random(keys, probabilities, generator));
}

}  // namespace

// Both configs and the generator are held by reference and have to outlive this object.
// categoryDraws is its own source, seeded here from the clock.
GeneratePetLogic::GeneratePetLogic(const PetGenerationConfig& petGenerationConfig, const PetVisualConfig& petVisualConfig,
                                   platform::engine::Random& generator)
    : petGenerationConfig(petGenerationConfig),
      petVisualConfig(petVisualConfig),
      generator(generator),
      categoryDraws(ClockSeed()) {}

std::optional<userdata::PetConfigId> GeneratePetLogic::Generate(int32_t randomPetId,
                                                                const RandomPetConfig& randomPetConfig,
                                                                int32_t visualIdPrefer) {
    const RandomPet* row = randomPetConfig.GetRandomPet(randomPetId);
    // A missing row returns before any draw, so the generator's state is left as it was.
    if (row == nullptr) {
        core::DLog::LogError(fmt::format("No random pet {0} to roll", randomPetId));
        return std::nullopt;
    }
    // The row supplies the category, so this goes to the overload that takes one and categoryDraws
    // is not used.
    return Generate(row->GetRarityDropPercentages(), row->GetTierDropPercentages(), row->visualCategory,
                    visualIdPrefer);
}

userdata::PetConfigId GeneratePetLogic::Generate(const std::vector<RarityDropPercentage>& rarities,
                                                 const std::vector<TierDropPercentage>& tiers,
                                                 const std::string& visualCategory, int32_t visualIdPrefer) {
    userdata::PetConfigId pet = GenerateStats(rarities, tiers);
    // The look comes after the stats because its candidates depend on the rolled rarity.
    pet.visualId = GenerateVisualId(pet.Rarity, visualCategory, visualIdPrefer);
    return pet;
}

userdata::PetConfigId GeneratePetLogic::Generate(const std::vector<RarityDropPercentage>& rarities,
                                                 const std::vector<TierDropPercentage>& tiers, int32_t visualIdPrefer) {
    userdata::PetConfigId pet = GenerateStats(rarities, tiers);
    const auto categories = GetVisualCategoryWithRarity(pet.Rarity);
    // Drawing from categoryDraws leaves the main generator's sequence alone, so a seed fixes the
    // stats here but not the category. The upper bound is exclusive: three categories give index
    // 0, 1 or 2. The empty test keeps an empty list from being indexed.
    const std::string category =
        categories.empty() ? std::string()
                           : categories[static_cast<size_t>(categoryDraws.Range(0, static_cast<int32_t>(categories.size())))];
    pet.visualId = GenerateVisualId(pet.Rarity, category, visualIdPrefer);
    return pet;
}

userdata::PetConfigId GeneratePetLogic::GenerateStats(const std::vector<RarityDropPercentage>& rarities,
                                                      const std::vector<TierDropPercentage>& tiers) {
    userdata::PetConfigId pet;
    // Rarity and tier have to be set before the stat steps, which read them from the pet.
    pet.Rarity = GenerateRarity(rarities);
    pet.Tier = GenerateTier(tiers);
    pet.mainStat = GenerateMainStat(pet.Rarity, pet.Tier);
    pet.bonusStats = GenerateBonusStats(pet.Rarity);
    pet.shareStats = GenerateShareStats(pet.Rarity);
    return pet;
}

Rarity GeneratePetLogic::GenerateRarity(const std::vector<RarityDropPercentage>& rarities) {
    // The fallback uses no draw, so with an empty list the later steps start one pick earlier in
    // the sequence.
    if (rarities.empty()) {
        core::DLog::LogError("Rarity drop config count is zero");
        return Rarity::MAGIC;
    }
    return PickByPercentage(rarities, &RarityDropPercentage::Rarity, generator);
}

EquipmentTier GeneratePetLogic::GenerateTier(const std::vector<TierDropPercentage>& tiers) {
    if (tiers.empty()) {
        core::DLog::LogError("Tier drop config count is zero");
        return EquipmentTier::ONE;
    }
    return PickByPercentage(tiers, &TierDropPercentage::Grade, generator);
}

std::vector<userdata::PetStat> GeneratePetLogic::GenerateMainStat(Rarity rarity, EquipmentTier tier) {
    std::vector<userdata::PetStat> stats;
    for (const MainStats* row : petGenerationConfig.FindMainStatses(rarity, tier)) {
        // The ends of the list bound the roll, and a row with no numbers uses 0 for both. The
        // upper end is left out: {10, 20} gives 10 to 19, unlike DrawQuantity, which includes it.
        const int32_t min = row->value.empty() ? 0 : row->value.front();
        const int32_t max = row->value.empty() ? 0 : row->value.back();
        stats.push_back({static_cast<float>(generator.Range(min, max)), row->StatType()});
    }
    return stats;
}

std::vector<userdata::PetStat> GeneratePetLogic::GenerateBonusStats(Rarity rarity) {
    const int32_t count = DrawQuantity(petGenerationConfig.FindBonusStatQuantity(rarity).quantity);
    // The pool is a local copy of row pointers, so erasing from it leaves the config untouched.
    std::vector<const BonusStatValue*> pool = petGenerationConfig.FindBonusStatValues(rarity);
    std::vector<userdata::PetStat> stats;
    // The pool can run out before the count does: a count of 4 with 3 rows gives 3 stats.
    for (int32_t i = 0; i < count && !pool.empty(); ++i) {
        const auto picked = pool.begin() + generator.Range(0, static_cast<int32_t>(pool.size()));
        stats.push_back({DrawFraction((*picked)->value), (*picked)->StatType()});
        // Erase last, because it invalidates the iterator that the line above reads. Keeping the
        // order of the remaining rows also keeps later index draws repeatable.
        pool.erase(picked);
    }
    return stats;
}

std::vector<userdata::PetShareStat> GeneratePetLogic::GenerateShareStats(Rarity rarity) {
    const int32_t count = DrawQuantity(petGenerationConfig.FindShareStatQuantity(rarity).quantity);
    std::vector<const ShareStatValue*> alwaysHad;
    std::vector<const ShareStatValue*> others;
    SeperateShareStat(rarity, alwaysHad, others);
    std::vector<userdata::PetShareStat> stats;
    // Always-had rows use up the count too. With two of them, a count of 3 gives both plus one
    // drawn row, and a count of 1 gives just the first.
    for (int32_t i = 0; i < count; ++i) {
        // This holds the row pointer itself, so it stays usable after the entry is erased from its
        // list.
        const ShareStatValue* taken = nullptr;
        if (!alwaysHad.empty()) {
            taken = alwaysHad.front();
            alwaysHad.erase(alwaysHad.begin());
        } else if (!others.empty()) {
            const auto picked = others.begin() + generator.Range(0, static_cast<int32_t>(others.size()));
            taken = *picked;
            others.erase(picked);
        } else {
            break;
        }
        // Each stat draws its value here, including the always-had ones, which skip just the index
        // draw.
        stats.push_back({DrawFraction(taken->value), taken->ShareStatType()});
    }
    return stats;
}

int32_t GeneratePetLogic::GenerateVisualId(Rarity rarity, const std::string& visualCategory, int32_t visualIdPrefer) {
    const auto& candidates = petVisualConfig.GetPetVisualAvailableInfosForRarity(rarity, visualCategory);
    // Zero or less means no preference. An offered preference is returned without a draw, and one
    // that is not offered falls through to the random pick.
    if (visualIdPrefer > 0) {
        const bool offered = std::any_of(candidates.begin(), candidates.end(), [visualIdPrefer](const auto* look) {
            return look->visualId == visualIdPrefer;
        });
        if (offered) return visualIdPrefer;
    }
    // A pet with no matching look gets visual id 0, and the test also keeps the index below from
    // reaching into an empty list.
    if (candidates.empty()) return 0;
    return candidates[static_cast<size_t>(generator.Range(0, static_cast<int32_t>(candidates.size())))]->visualId;
}

void GeneratePetLogic::SeperateShareStat(Rarity rarity, std::vector<const ShareStatValue*>& statAlwayHas,
                                         std::vector<const ShareStatValue*>& statRandom) const {
    // The outputs are cleared first, so a caller may pass in vectors that already hold rows.
    statAlwayHas.clear();
    statRandom.clear();
    const auto& alwaysHadKinds = petGenerationConfig.GetShareStatAlwayHas();
    for (const ShareStatValue* row : petGenerationConfig.FindShareStatValues(rarity)) {
        const bool always =
            std::find(alwaysHadKinds.begin(), alwaysHadKinds.end(), row->ShareStatType()) != alwaysHadKinds.end();
        (always ? statAlwayHas : statRandom).push_back(row);
    }
}

std::vector<std::string> GeneratePetLogic::GetVisualCategoryWithRarity(Rarity rarity) const {
    std::vector<std::string> categories;
    for (const PetVisualAvailableInfo* look : petVisualConfig.GetPetVisualAvailableInfosForRarity(rarity)) {
        for (const auto& category : look->visualCategory) {
            // The linear search keeps first-seen order, which the category index is drawn against:
            // looks with {a, b} and {b, c} give a, b, c. A category shared by many looks counts
            // once, so it is no likelier to be picked.
            if (std::find(categories.begin(), categories.end(), category) == categories.end())
                categories.push_back(category);
        }
    }
    return categories;
}

int32_t GeneratePetLogic::DrawQuantity(const std::vector<int32_t>& quantity) {
    // The 1 is added because the integer range leaves out its upper end: {1, 3} calls Range(1, 4)
    // and gives 1, 2 or 3. Other shapes use no draw: {2, 2} gives 2 and {3, 1} gives 3.
    if (quantity.size() == 2 && quantity[0] < quantity[1]) return generator.Range(quantity[0], quantity[1] + 1);
    return quantity.empty() ? 0 : quantity[0];
}

float GeneratePetLogic::DrawFraction(const std::vector<double>& range) {
    const float min = range.empty() ? 0.0f : static_cast<float>(range.front());
    const float max = range.empty() ? 0.0f : static_cast<float>(range.back());
    // With three decimals the scale is 1000: a draw of 0.12345 becomes 123.45, rounds to 123 and
    // comes back as 0.123.
    const double scale = std::pow(10.0, Round());
    // nearbyint rounds an exact half to the even neighbour.
    return static_cast<float>(std::nearbyint(static_cast<double>(generator.Range(min, max)) * scale) / scale);
}

}  // namespace config
