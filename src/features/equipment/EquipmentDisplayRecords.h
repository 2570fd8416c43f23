#pragma once

#include <cstdint>
#include <string>

#include "config/enums/EquipmentEnums.h"
#include "userdata/records/EquipmentCollectData.h"

namespace features {

// A piece's identity with an enhance level, for showing a piece that is not
// owned.
struct EquipmentData {
    userdata::EquipmentConfigId configId;
    int32_t enhanceLevel = 0;
};

// What a small equipment badge shows: the rarity frame, the icon and the kind.
struct SimpleEquipmentInfo {
    config::Rarity Rarity = config::Rarity::DAMAGED;
    std::string icon;
    config::EquipmentType EquipmentType = config::EquipmentType::WEAPON;
};

}  // namespace features
