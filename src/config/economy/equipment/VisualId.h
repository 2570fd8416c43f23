#pragma once

#include <cstdint>
#include <vector>

#include "config/enums/EquipmentEnums.h"

namespace config {

// A preferred-look entry: the looks wanted for pieces of one type, in order
// of preference. The look choice consumes them: an id used for a piece is
// removed from its entry.
struct VisualId {
    EquipmentType equipmentType = EquipmentType::WEAPON;
    std::vector<int32_t> visualIds;
};

}  // namespace config
