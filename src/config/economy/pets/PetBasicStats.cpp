/*
 * Gives the hero row pet defaults, maps the same JSON columns, and clones without slicing to the
 * base.
 */
#include "config/economy/pets/PetBasicStats.h"

#include "platform/json/Mapper.h"

namespace config {

PetBasicStats::PetBasicStats() {
    DamageAmplification = 1.0;
    // Widening yields about 0.0500000007, not the double 0.05.
    CritChance = static_cast<double>(0.05f);
    CritDamage = 1.5;
    beatable = false;
}

const FieldTable<PetBasicStats>& PetBasicStats::JsonFields() {
    static const auto fields = FieldTable<PetBasicStats>("PetBasicStats").Members(HeroBasicStats::JsonFields());
    return fields;
}

std::unique_ptr<HeroBasicStats> PetBasicStats::Clone() const { return std::make_unique<PetBasicStats>(*this); }

}  // namespace config
