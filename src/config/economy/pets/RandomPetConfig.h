#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/economy/drops/DropPercentages.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// A pet's tier chances have the equipment grades' form: a tier number, "="
// and a percentage.
using TierDropPercentage = GradeDropPercentage;

// A random-pet reward: tier and rarity percentages (kept as text; the
// companions feature parses them) and the category its look is drawn from.
struct RandomPet {
    int32_t id = 0;
    // "tier=percent" entries.
    std::vector<std::string> grades;
    // "RARITY=percent" entries.
    std::vector<std::string> rarities;
    std::string localizeName;
    std::string visualCategory;

    static const FieldTable<RandomPet>& JsonFields();

    // The lists parsed anew at every call, split at "=" without removing
    // spaces; a malformed entry throws core::FormatError.
    std::vector<RarityDropPercentage> GetRarityDropPercentages() const;
    std::vector<TierDropPercentage> GetTierDropPercentages() const;
};

class RandomPetConfig : public IConfig {
public:
    // By the random-pet id in decimal.
    OrderedMap<RandomPet> pets;

    static const TableType& Type();
    static const FieldTable<RandomPetConfig>& JsonFields();

    // The row of that id, or null.
    const RandomPet* GetRandomPet(int32_t id) const { return pets.Find(std::to_string(id)); }
};

}  // namespace config
