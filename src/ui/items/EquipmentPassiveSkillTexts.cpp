/*
 * Turns an equipment's passive skill into its table row and the texts shown for it. The skill id
 * is matched to an enum value, whose number and the group id form the localization keys. An
 * unknown id gives no row, its raw id as the name and an empty description. The description needs
 * the row passed in, so callers look it up first with the same skill and group.
 */
#include "ui/items/EquipmentPassiveSkillTexts.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <cmath>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/WeaponPassiveSkillEnums.h"
#include "helpers/EnumNames.h"

namespace features::Utils {

namespace {

using config::WeaponPassiveSkillName;
using config::WeaponPassiveSkillValueEnum;

// Stats, name and description all depend on this match; the level and icon texts do not.
std::optional<WeaponPassiveSkillName> PassiveNameOf(const config::EquipmentSkillInfo& info) {
    return helpers::EnumValueOf<WeaponPassiveSkillName>(info.skillId);
}

// "SKILL_<group>_1_<number>_<suffix>"; empty for an unknown skill.
std::string PassiveTextKey(const config::EquipmentSkillInfo& info, int32_t groupId, const char* suffix) {
    // The enum's number is part of the key, so renumbering the enum would point at other texts.
    // Group 3 and number 12 with "NAME" give "SKILL_3_1_12_NAME".
    const std::optional<WeaponPassiveSkillName> name = PassiveNameOf(info);
    return name ? fmt::format("SKILL_{0}_1_{1}_{2}", groupId, static_cast<int32_t>(*name), suffix) : std::string();
}

// A table value as the player reads it: a fraction as its percentage, to
// two decimals at most, without trailing zeros.
std::string PassiveValueShown(const config::WeaponPassiveSkillValue& value) {
    // Only these three kinds are stored as fractions; the rest are shown unscaled. An hpPercent of
    // 0.125 shows as 12.5, with no percent sign added.
    const bool fraction = value.Name() == WeaponPassiveSkillValueEnum::hpPercent ||
                          value.Name() == WeaponPassiveSkillValueEnum::scalePower ||
                          value.Name() == WeaponPassiveSkillValueEnum::scalePower2;
    const double shown = std::round((fraction ? value.Value() * 100.0 : value.Value()) * 100.0) / 100.0;
    return fmt::format("{:g}", shown);
}

}  // namespace

std::optional<config::JsonEquipmentDropConfig::WeaponPassiveSkillStats> FindEquipmentPassiveSkillStats(
    const config::EquipmentSkillInfo& info, int32_t groupId, const config::JsonEquipmentDropConfig& drops) {
    const std::optional<WeaponPassiveSkillName> name = PassiveNameOf(info);
    config::JsonEquipmentDropConfig::WeaponPassiveSkillStats stats;
    // The row is filled through the last argument and is returned only when the lookup succeeds.
    if (!name || !drops.FindWeaponPassiveSkillStats(groupId, 1, *name, info.lv, stats)) return std::nullopt;
    return stats;
}

std::string GetEquipmentPassiveSkillName(const config::EquipmentSkillInfo& info, int32_t groupId) {
    const std::string key = PassiveTextKey(info, groupId, "NAME");
    return key.empty() ? info.skillId : av::LocalizationText::GetString(key, true);
}

std::string GetEquipmentPassiveSkillLv(const config::EquipmentSkillInfo& info) {
    // The format comes from the localized text, known only at run time, hence fmt::runtime.
    return fmt::format(fmt::runtime(av::LocalizationText::GetString("EQUIPMENT_ACTIVE_SKILL_LEVEL", true)), info.lv);
}

std::string GetEquipmentPassiveSkillIcon(const config::EquipmentSkillInfo& info) { return "icon_passive_" + info.skillId; }

std::string GetEquipmentPassiveSkillDesc(const config::EquipmentSkillInfo& info, int32_t groupId,
                                         const config::JsonEquipmentDropConfig::WeaponPassiveSkillStats& stats) {
    const std::string key = PassiveTextKey(info, groupId, "DESC");
    if (key.empty()) return {};
    // The number of values varies by row, so the arguments are gathered at run time. The store
    // copies each string, so the temporaries may go.
    fmt::dynamic_format_arg_store<fmt::format_context> values;
    for (const config::WeaponPassiveSkillValue& value : stats.Values) values.push_back(PassiveValueShown(value));
    try {
        return fmt::vformat(av::LocalizationText::GetString(key, true), values);
    } catch (const fmt::format_error&) {
        // A text asking for more values than the row has shows unfilled.
        return av::LocalizationText::GetString(key, true);
    }
}

}  // namespace features::Utils
