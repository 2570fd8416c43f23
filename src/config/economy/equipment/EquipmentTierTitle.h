#pragma once

#include <string>

#include "config/enums/EquipmentEnums.h"

namespace config {

// The colour mark of a tier title.
constexpr const char* kTierTitleColor = "[FFED00FF]";

// "T1" to "T3", preceded by the tier colour when useBBCode is set; empty for
// any other tier.
std::string GetEquipmentTierTitle(EquipmentTier tier, bool useBBCode);

}  // namespace config
