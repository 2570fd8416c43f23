#pragma once

#include <cstdint>
#include <string>

#include "config/enums/EquipmentEnums.h"

namespace config {

// One skill of an equipment piece, built for display and skill look-ups.
struct EquipmentSkillInfo {
    // The full skill key: group id, sub-id and skill number joined by "_";
    // a passive skill's name.
    std::string skillId;
    int32_t lv = 0;
    EquipmentSkillType SkillType = EquipmentSkillType::ActiveSkill;

    bool operator==(const EquipmentSkillInfo&) const = default;
};

}  // namespace config
