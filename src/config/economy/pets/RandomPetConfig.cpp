/*
 * Binds the random-pet rows and their table to named fields, and turns a row's text lists of
 * chances into typed entries on request.
 */
#include "config/economy/pets/RandomPetConfig.h"

#include "config/registry/MakeTableType.h"

namespace config {

const FieldTable<RandomPet>& RandomPet::JsonFields() {
    using S = RandomPet;
    static const auto fields = FieldTable<S>("RandomPet")
                                   .Field("id", &S::id)
                                   .Field("grades", &S::grades)
                                   .Field("rarities", &S::rarities)
                                   .Field("localizeName", &S::localizeName)
                                   .Field("visualCategory", &S::visualCategory);
    return fields;
}

std::vector<RarityDropPercentage> RandomPet::GetRarityDropPercentages() const {
    return ParsePercentages<RarityDropPercentage>(rarities);
}

// The tier chances come from grades, not from a field named after tiers; an entry "1=70" reads as
// tier 1 with 70 percent.
std::vector<TierDropPercentage> RandomPet::GetTierDropPercentages() const {
    return ParsePercentages<TierDropPercentage>(grades);
}

const TableType& RandomPetConfig::Type() {
    static const TableType type = MakeTableType<RandomPetConfig>("RandomPetConfig");
    return type;
}

const FieldTable<RandomPetConfig>& RandomPetConfig::JsonFields() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // while the program runs.
    static const auto fields = FieldTable<RandomPetConfig>("RandomPetConfig").Field("pets", &RandomPetConfig::pets);
    return fields;
}

}  // namespace config
