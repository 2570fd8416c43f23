#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/equipment/EquipmentSkillInfo.h"

// The texts and icon of a weapon passive skill. Its texts are those of the
// skill's number in the hero's skill list: "SKILL_<group>_1_<number>_NAME"
// and "_DESC".
namespace features::Utils {

// The generation table's row of the skill at its level for the hero group
// (sub-id 1); none for a name that is no weapon passive skill or a row the
// table lacks.
std::optional<config::JsonEquipmentDropConfig::WeaponPassiveSkillStats> FindEquipmentPassiveSkillStats(
    const config::EquipmentSkillInfo& info, int32_t groupId, const config::JsonEquipmentDropConfig& drops);
// The localised name for the hero group.
std::string GetEquipmentPassiveSkillName(const config::EquipmentSkillInfo& info, int32_t groupId);
// The level text, as an active skill's.
std::string GetEquipmentPassiveSkillLv(const config::EquipmentSkillInfo& info);
// "icon_passive_" and the skill's name.
std::string GetEquipmentPassiveSkillIcon(const config::EquipmentSkillInfo& info);
// The localised description with the row's values in their order as {0},
// {1}...; fractions (hpPercent, scalePower, scalePower2) as percentages.
std::string GetEquipmentPassiveSkillDesc(const config::EquipmentSkillInfo& info, int32_t groupId,
                                         const config::JsonEquipmentDropConfig::WeaponPassiveSkillStats& stats);

}  // namespace features::Utils
