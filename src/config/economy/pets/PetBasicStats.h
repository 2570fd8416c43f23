#pragma once

#include <memory>

#include "config/heroes/HeroBasicStats.h"

namespace config {

// The basic row of a pet kind. Pets cannot be hit and start from other
// defaults than heroes: damage amplification 1, crit chance 0.05 (in single
// precision, widened) and crit damage 1.5.
class PetBasicStats : public HeroBasicStats {
public:
    PetBasicStats();

    static const FieldTable<PetBasicStats>& JsonFields();

    std::unique_ptr<HeroBasicStats> Clone() const override;
};

}  // namespace config
