/*
 * Turns a skill's row, rune levels and weapon bonus into display strings, without keeping any
 * state. For the panel, GetPower and GetCooldownReduction give the figures that Description places
 * in the localized text, wraps, and follows with the detail lines. Rune texts take another path:
 * the gain over level 0 is written in the rune's own unit and put into the rune's sentence.
 * Localized texts serve as format strings at run time, so one that does not fit is logged and
 * returned unfilled.
 */
#include "features/heroroster/skills/ui/ActiveSkillTexts.h"

#include <cmath>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/heroes/SkillRows.h"
#include "core/DLog.h"
#include "helpers/utils/TextUtils.h"

namespace features::active_skill_texts {

using config::loadout::RuneType;

namespace {

// Group and skill id must both match before a skill gets the special treatment below.
constexpr int32_t kHolyKnightGroup = 4;
constexpr int32_t kArcaneHeroGroup = 3;
constexpr int32_t kHolyUltimate = 1007;
constexpr int32_t kArcaneUltimate = 1008;

std::string Text(const char* key) { return av::LocalizationText::GetString(key, true); }

bool IsSkill(const config::CharacterActiveSkillStat& skill, int32_t groupId, int32_t skillId) {
    return skill.groupId == groupId && skill.skillId == skillId;
}

// The gain at a level over level 0, as the screens write it: in thousandths,
// so table steps such as 1.1 - 1.0 come out whole.
double GainOverBase(const config::CharacterActiveSkillStat& skill, RuneType runeType, int32_t level) {
    // The absolute value lets tables that fall with the level share this path: a cooldown going
    // from 10 to 8.5 is a gain of 1.5.
    return std::abs(skill.GetValue(runeType, level) * 1000.0 - skill.GetValue(runeType, 0) * 1000.0) / 1000.0;
}

std::string RuneText(const config::CharacterActiveSkillStat& skill, RuneType runeType, int32_t level) {
    const std::string format = skill.GetRunDescription(runeType);
    try {
        // The value is passed as a string, so a numeric specifier such as {:.1f} in the text
        // throws and ends in the catch.
        return fmt::format(fmt::runtime(format), ParseValueToString(skill, runeType, GainOverBase(skill, runeType, level)));
    } catch (const fmt::format_error& error) {
        core::DLog::LogError(fmt::format("The rune text \"{}\" does not take its value: {}", format, error.what()));
        return format;
    }
}

}  // namespace

SkillPower GetPower(const config::CharacterActiveSkillStat& skill, int32_t powerRuneLevel, const WeaponBonus& weapon) {
    SkillPower power;
    power.base = static_cast<int32_t>(std::trunc(skill.scalePower * 100.0));
    // The Power table holds the full scale at a level, not the increase, so the row's own scale is
    // taken off.
    const double runeBonus = skill.GetValue(RuneType::Power, powerRuneLevel) - skill.scalePower;
    // Rune and weapon are added before the cut, so their fractions can make up a whole point. With
    // scale 1.5, a rune value of 1.625 and a weapon power of 0.125, the sum 0.25 gives 25, where
    // cutting each first would give 12 + 12 = 24.
    power.bonus = static_cast<int32_t>(std::trunc(static_cast<float>(runeBonus + weapon.power) * 100.0f));
    return power;
}

float GetCooldownReduction(const config::CharacterActiveSkillStat& skill, int32_t arcaneRuneLevel,
                           const WeaponBonus& weapon) {
    // The Arcane table holds the resulting cooldown: 12 seconds in the row, 10.5 at the level and
    // 0.5 from the weapon give a reduction of 2.
    const double runeReduction = skill.cooldown - skill.GetValue(RuneType::Arcane, arcaneRuneLevel);
    return static_cast<float>(runeReduction + weapon.cooldownReduction);
}

std::string FormatOrLog(const std::string& format, double first, double second) {
    try {
        // Arguments the text does not use are ignored by fmt, so a description with a single
        // placeholder can be passed both values.
        return fmt::format(fmt::runtime(format), first, second);
    } catch (const fmt::format_error& error) {
        core::DLog::LogError(fmt::format("The skill text \"{}\" does not take its values: {}", format, error.what()));
        return format;
    }
}

std::string DetailText(const config::CharacterActiveSkillStat& skill, const SkillPower& power, float reduction) {
    std::string damage;
    switch (skill.damageType) {
        case 0: damage = Text("ACTIVE_SKILL_DESC_DAMAGE_PHYSICAL"); break;
        case 1: damage = Text("ACTIVE_SKILL_DESC_DAMAGE_MAGICAL"); break;
        case 2: damage = Text("ACTIVE_SKILL_DESC_DAMAGE_PURE"); break;
        // An unknown damage type leaves its line empty, but the line break stays.
        default: break;
    }
    // A bonus below 1 is left out altogether. Without the colour tags, base 150 and bonus 25 read
    // "150(+25)%".
    const std::string bonus = power.bonus >= 1 ? fmt::format("[57B02CFF](+{})[-]", power.bonus) : std::string();
    const std::string powerLine = Text("SKILL_POWER") + fmt::format(" [F1AD4DFF]{}{}%", power.base, bonus);
    const std::string cut = reduction > 0.0f ? fmt::format("[57B02CFF](-{})[-]", reduction) : std::string();
    // The row's full cooldown is printed with the cut beside it, not subtracted. Casting to float
    // keeps the digits short: 9.6 held as a float prints as 9.6, without the long tail it would
    // show as a double.
    const std::string cooldownLine = Text("SKILL_COOLDOWN") +
                                     fmt::format(" [F1AD4DFF]{}{}", static_cast<float>(skill.cooldown), cut) +
                                     helpers::Utils::LowerCase(Text("SECOND_SHORT")) + "[-]";
    return fmt::format("\n\n[FFFFFFFF]{}\n[FFFFFFFF]{}\n[FFFFFFFF]{}", damage, powerLine, cooldownLine);
}

// Fills each line greedily and keeps the text's own line breaks. Runs of spaces shrink to one, and
// spaces at either end of a line disappear. With length 10, "power of fire" breaks before "fire",
// since 8 + 1 + 4 is 13.
std::string WrapWords(const std::string& text, std::size_t lineLength) {
    std::string wrapped;
    std::size_t lineChars = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '\n') {
            wrapped += '\n';
            lineChars = 0;
            ++at;
            continue;
        }
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t end = at;
        std::size_t visible = 0;
        while (end < text.size() && text[end] != ' ' && text[end] != '\n') {
            if (text[end] == '[') {
                const std::size_t close = text.find(']', end);
                // A bracket counts as a tag only if it closes before the next space or line break;
                // otherwise it is an ordinary visible character. "[b]Fire[/b]" thus has a width of
                // 4. When no break follows, the search returns npos, which is larger than any
                // position, so the test still holds.
                if (close != std::string::npos && text.find_first_of(" \n", end) > close) {
                    end = close + 1;
                    continue;
                }
            }
            // A UTF-8 continuation byte is part of the character before it.
            if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) ++visible;
            ++end;
        }
        // The extra 1 is the joining space. Requiring a non-empty line keeps an overlong first
        // word from leaving a blank line above it.
        if (lineChars > 0 && lineChars + 1 + visible > lineLength) {
            wrapped += '\n';
            lineChars = 0;
        } else if (lineChars > 0) {
            wrapped += ' ';
            ++lineChars;
        }
        wrapped.append(text, at, end - at);
        lineChars += visible;
        // The word holds at least one byte, because spaces and line breaks were handled above, so
        // the loop moves on each time.
        at = end;
    }
    return wrapped;
}

std::string Description(const config::CharacterActiveSkillStat& skill, const SkillPower& power, float reduction,
                        const DescriptionFactors& factors, std::size_t lineLength) {
    const float total = static_cast<float>(power.base + power.bonus);
    // Both placeholders get the total unless a special skill replaces them: base 150 and bonus 25
    // give 175. The factors default to 0, so for those two skills the caller has to fill them in
    // or the figures read 0.
    double first = total;
    double second = total;
    if (IsSkill(skill, kHolyKnightGroup, kHolyUltimate)) {
        first = total * factors.holyValue;
    } else if (IsSkill(skill, kArcaneHeroGroup, kArcaneUltimate)) {
        first = static_cast<double>(total) * factors.arcaneFirst;
        second = static_cast<double>(total) * factors.arcaneSecond;
    }
    const std::string description = skill.GetLocalizedDescription();
    // Wrapping comes after filling, so the width of the real numbers is counted. The detail lines
    // are added afterwards and are not limited by lineLength.
    return WrapWords(FormatOrLog(description, first, second), lineLength) + DetailText(skill, power, reduction);
}

// A value of 1.5 stays "1.5" when written as it is, while 0.25 on the percentage path becomes
// "25", cut towards zero.
std::string ParseValueToString(const config::CharacterActiveSkillStat& skill, RuneType runeType, double value) {
    if (runeType == RuneType::Arcane || IsSkill(skill, kArcaneHeroGroup, kArcaneUltimate)) return fmt::format("{}", value);
    return std::to_string(static_cast<int64_t>(std::trunc(value * 100.0)));
}

std::string CurrentRuneText(const config::CharacterActiveSkillStat& skill, RuneType runeType, int32_t level) {
    return level == 0 ? Text("UNINVESTED_SKILL") : RuneText(skill, runeType, level);
}

// The maximum is checked first, so level + 1 is not looked up past the last level. The gain is
// counted from level 0, not from the current level: with values 1.5, 1.75 and 2.0, level 1
// announces 50 for the next level, not 25.
std::string NextRuneText(const config::CharacterActiveSkillStat& skill, RuneType runeType, int32_t level) {
    return skill.IsMaxRuneLevel(runeType, level) ? Text("RUNE_MAX_LEVEL") : RuneText(skill, runeType, level + 1);
}

std::string RuneNameKey(RuneType runeType) {
    switch (runeType) {
        case RuneType::Power: return "POWER_RUNE";
        case RuneType::Arcane: return "ARCANE_RUNE";
        case RuneType::Tactic: return "TACTIC_RUNE";
    }
    // Reached only by a number cast to the enum that matches none of its kinds.
    return {};
}

std::string RuneIcon(RuneType runeType) {
    switch (runeType) {
        case RuneType::Power: return "power_rune";
        case RuneType::Arcane: return "arcane_rune";
        case RuneType::Tactic: return "tactic_rune";
    }
    return {};
}

std::string LevelProgress(int32_t level, int32_t maxLevel) { return fmt::format("[b]{}/{}[/b]", level, maxLevel); }

std::string PointsOverTotal(int32_t remaining, int32_t total) {
    return fmt::format("[F2CB7EFF][b]{}/{}[/b][-]", remaining, total);
}

}  // namespace features::active_skill_texts
