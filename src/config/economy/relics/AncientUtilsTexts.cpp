/*
 * Turns a charged relic skill and its table rows into the numbers and localized strings shown to
 * the player. The methods that need a row fetch it through RequiredRow, which throws when it is
 * missing. The skill's experience then gives an enhanced level capped by that row, and percentages
 * and stats are rounded before they become text. A description is filled in two passes, first the
 * stat names in braces and then {0} and {1} through fmt; the order matters because fmt rejects a
 * stat name that is still in the text.
 */
#include <fmt/format.h>

#include <cmath>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/EquipmentTierTitle.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/fighters/EquipmentSkills.h"
#include "config/registry/ConfigDataError.h"
#include "core/DLog.h"
#include "helpers/EnumNames.h"

// The texts that show a relic skill: its title, its description with its
// values, and the shop's preview of a relic that may come in several tiers.

namespace config {
namespace {

using SkillStat = AncientEquipmentConfig::AncientActiveSkillStat;

double RoundAwayFromZero(double value, int32_t digits) {
    // Shifts the wanted decimals in front of the point, rounds to a whole number and shifts back.
    // With 2 digits 0.125 becomes 12.5, then 13, then 0.13, and -0.125 becomes -0.13, since
    // std::round takes halves away from zero.
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}

// The general number form: up to 15 significant digits, no thousands
// separator, no trailing zeros.
std::string NumberText(double value) { return fmt::format("{0:.15g}", value); }

// Takes a fraction, not a percentage: 0.125 becomes 12.5 and reads "12.5", and 1.5 reads "150".
// The percent sign is not added here.
std::string PercentText(double power) { return NumberText(RoundAwayFromZero(power * 100.0, 2)); }

// Rows the texts cannot go without: a missing one is a fault of the tables.
const SkillStat& RequiredRow(const AncientEquipmentConfig& config, int32_t id, int32_t level) {
    const SkillStat* row = AncientUtils::GetActiveSkillStat(config, id, level);
    // Throwing here lets the callers use the row without a null check.
    if (row == nullptr)
        throw ConfigDataError(fmt::format("There is no relic skill row for skill {0} at level {1}", id, level));
    return *row;
}

int32_t CappedEnhancedLevel(const AncientEnhancementConfig& enhancement, const ChargedAncientSkill& skill,
                            const SkillStat& row) {
    // The cap comes from the row passed in, so the same experience can show different levels on
    // different rows: enough for level 12 still gives 10 where maxEnhancedLevel is 10.
    return AncientUtils::GetEnhancedLevel(enhancement, skill, row.maxEnhancedLevel);
}

void ReplaceEvery(std::string& text, const std::string& placeholder, const std::string& value) {
    // The search resumes behind the inserted value, so a value holding the placeholder could not
    // make the loop run forever. In "{A}+{A}" with value "5" the first hit at 0 gives "5+{A}", the
    // search goes on from 1, finds the second at 2 and ends with "5+5".
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// {0} and {1} of the description; a translation that does not take them is
// shown as written, and logged.
std::string FillIn(const std::string& format, const std::string& power, const std::string& cooldown) {
    try {
        // The pattern is known only at run time, so fmt checks it here and throws format_error on
        // a bad one. A placeholder such as {name} that no stat replaced counts as bad too, because
        // only two positional values are passed.
        return fmt::format(fmt::runtime(format), power, cooldown);
    } catch (const fmt::format_error&) {
        core::DLog::LogWarning(fmt::format("The relic skill description '{0}' does not take its values", format));
        return format;
    }
}

std::string DescriptionTemplate(const SkillStat& row) {
    return av::LocalizationText::GetString(row.localizeDescription + "_NEW", true);
}

std::string Title(const SkillStat& row, const std::string& tierPart, int32_t enhancedLevel) {
    return fmt::format("{0} {1} - {2} {3}", av::LocalizationText::GetString(row.localizeName, true), tierPart,
                       av::LocalizationText::GetString("LV", true), enhancedLevel);
}

// One text when both are the same, else "a~b".
std::string RangeText(const std::string& low, const std::string& high) {
    // The formatted texts are compared, not the numbers, so values that differ only beyond the
    // shown decimals collapse into one: 12.341 and 12.342 percent both read "12.34".
    return low == high ? high : low + "~" + high;
}

}  // namespace

double AncientUtils::GetPower(const AncientEnhancementConfig& enhancement, const ChargedAncientSkill& skillData,
                              const SkillStat& skillStat) {
    return RoundAwayFromZero(GetAncientSkillPower(enhancement, skillData, skillStat) * 100.0, 2);
}

double AncientUtils::GetSkillPower(const AncientEquipmentConfig& config, const AncientEnhancementConfig& enhancement,
                                   const ChargedAncientSkill& skillData) {
    return GetPower(enhancement, skillData, RequiredRow(config, skillData.id, skillData.level));
}

std::string AncientUtils::FormatStatValue(const SkillExtraStatConfig& statConfig, double stat, bool hasExtra) {
    // With multiply 100 and roundDigits 1, a stat of 0.125 is shown as 12.5.
    const double shown = RoundAwayFromZero(statConfig.multiply * stat, statConfig.roundDigits);
    return NumberText(shown) + (hasExtra ? statConfig.extra : std::string());
}

std::string AncientUtils::GetSkillFullTitle(const AncientEquipmentConfig& config,
                                            const AncientEnhancementConfig& enhancement,
                                            const ChargedAncientSkill& skillData) {
    const SkillStat& row = RequiredRow(config, skillData.id, skillData.level);
    // The skill level doubles as the tier number, so a skill at level 2 carries the title of the
    // tier whose enum value is 2.
    return Title(row, GetEquipmentTierTitle(static_cast<EquipmentTier>(skillData.level), true),
                 CappedEnhancedLevel(enhancement, skillData, row));
}

std::string AncientUtils::GetSkillDesc(const AncientEquipmentConfig& config,
                                       const AncientEnhancementConfig& enhancement,
                                       const ChargedAncientSkill& skillData, bool) {
    const SkillStat& row = RequiredRow(config, skillData.id, skillData.level);
    const int32_t enhanced = CappedEnhancedLevel(enhancement, skillData, row);
    std::string text = DescriptionTemplate(row);
    // These replacements must be finished before FillIn, which would otherwise meet the named
    // placeholders and give the text back with {0} and {1} unfilled.
    for (const SkillExtraStat& stat : GetAncientSkillExtraStats(row, enhanced)) {
        const std::string name = helpers::EnumToString(stat.Type());
        ReplaceEvery(text, "{" + name + "}", FormatStatValue(config.GetExtraStatConfig(stat.Type()), stat.Value(), false));
    }
    return FillIn(text, PercentText(GetAncientSkillPower(row, enhanced)), NumberText(GetCooldown(row, enhanced)));
}

std::string AncientUtils::GetSkillFullTitleMinMaxTierAtLevel1(const AncientEquipmentConfig& config,
                                                              const AncientEnhancementConfig& enhancement,
                                                              const ChargedAncientSkill& skillData,
                                                              EquipmentTier min, EquipmentTier max) {
    // The name and the level cap come from the row at the skill's own level; min and max change
    // only the tier part. That row must exist even when its level lies outside the range.
    const SkillStat& row = RequiredRow(config, skillData.id, skillData.level);
    const std::string tiers = min == max ? GetEquipmentTierTitle(EquipmentTier::ONE, true)
                                         : GetEquipmentTierTitle(min, true) + "[-]~" + GetEquipmentTierTitle(max, true);
    return Title(row, tiers, CappedEnhancedLevel(enhancement, skillData, row));
}

std::string AncientUtils::GetSkillMinMaxTierAtLevel1Desc(const AncientEquipmentConfig& config,
                                                         const AncientEnhancementConfig& enhancement,
                                                         const ChargedAncientSkill& skillData, EquipmentTier min,
                                                         EquipmentTier max) {
    // Both end tiers need a row, or this throws. The wording is the low tier's alone; the high
    // tier contributes only values.
    const SkillStat& low = RequiredRow(config, skillData.id, static_cast<int32_t>(min));
    const SkillStat& high = RequiredRow(config, skillData.id, static_cast<int32_t>(max));
    std::string text = DescriptionTemplate(low);
    const auto lowStats = GetAncientSkillExtraStats(low, 1);
    const auto highStats = GetAncientSkillExtraStats(high, 1);
    // Stats are paired by position, and the high tier's entry decides the type and the number
    // format, so both rows have to list their stats in the same order. Where the low row has no
    // entry at that position, the high value stands alone.
    for (size_t i = 0; i < highStats.size(); ++i) {
        const SkillExtraStatType type = highStats[i].Type();
        const SkillExtraStatConfig settings = config.GetExtraStatConfig(type);
        const std::string highText = FormatStatValue(settings, highStats[i].Value(), false);
        const std::string value =
            i < lowStats.size() ? RangeText(FormatStatValue(settings, lowStats[i].Value(), false), highText) : highText;
        ReplaceEvery(text, "{" + helpers::EnumToString(type) + "}", value);
    }
    const std::string power = RangeText(PercentText(GetAncientSkillPower(enhancement, skillData, low)),
                                        PercentText(GetAncientSkillPower(enhancement, skillData, high)));
    const std::string cooldown = RangeText(NumberText(GetCooldown(low, 1)), NumberText(GetCooldown(high, 1)));
    return FillIn(text, power, cooldown);
}

}  // namespace config
