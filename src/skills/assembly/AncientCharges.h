#pragma once

#include <cstdint>
#include <string>

namespace config {
class AncientEquipmentConfig;
}

namespace skills {

class AncientChargeContainer;

// Adds the charges of the ancient skill skillId ("0_0_7000") at the relic
// level: usedCharge used of the maximum the ancient table gives that skill at
// that level. Fails with "SkillId is null" for an empty id, with a format
// error for an id that is not a skill id, when the table has no row for the
// skill at that level, and when the skill already has charges.
void AddCharge(AncientChargeContainer& container, const config::AncientEquipmentConfig& ancientTable,
               const std::string& skillId, int32_t level, int32_t usedCharge);

}  // namespace skills
