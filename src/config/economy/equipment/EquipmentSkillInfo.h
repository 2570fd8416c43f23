#pragma once

#include <cstdint>
#include <string>

namespace config {

// One skill of an equipment piece.
struct EquipmentSkillInfo {
    // The full skill key: group id, sub-id and skill number joined by "_".
    std::string skillId;
    int32_t lv = 0;
};

}  // namespace config
