/*
 * Builds a tier's label from the enum's numeric value, so tier 2 gives "T2", or "[FFED00FF]T2"
 * with the colour mark.
 */
#include "config/economy/equipment/EquipmentTierTitle.h"

#include <fmt/format.h>

namespace config {

std::string GetEquipmentTierTitle(EquipmentTier tier, bool useBBCode) {
    const int32_t number = static_cast<int32_t>(tier);
    if (number < 1 || number > 3) return {};
    const std::string title = fmt::format("T{0}", number);
    return useBBCode ? kTierTitleColor + title : title;
}

}  // namespace config
