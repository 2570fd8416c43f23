#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "config/enums/SkillEnums.h"

namespace config {
struct CharacterActiveSkillStat;
}

// The texts of the skill screen's active panel and rune block, from a skill's
// row, its rune levels and what the worn weapon adds.
namespace features::active_skill_texts {

// Whole percentage points: the row's own power, and what runes and weapon
// add (cut, not rounded).
struct SkillPower {
    int32_t base = 0;
    int32_t bonus = 0;
};

// What the worn weapon adds to the skill: power as a fraction, cooldown in
// seconds; nothing without an enhancing weapon.
struct WeaponBonus {
    double power = 0;
    double cooldownReduction = 0;
};

SkillPower GetPower(const config::CharacterActiveSkillStat& skill, int32_t powerRuneLevel, const WeaponBonus& weapon);
// Seconds taken off the cooldown by the Arcane rune and the weapon.
float GetCooldownReduction(const config::CharacterActiveSkillStat& skill, int32_t arcaneRuneLevel,
                           const WeaponBonus& weapon);

// The format filled with the arguments; a format the arguments do not fit is
// logged and shown as it stands.
std::string FormatOrLog(const std::string& format, double first, double second);

// The skill's description with its power, then its damage kind, power and
// cooldown lines. The ultimates of the holy knight (group 4, 1007) and of the
// arcane hero (group 3, 1008) scale their first (and second) values by the
// given factors.
struct DescriptionFactors {
    double holyValue = 0;
    double arcaneFirst = 0;
    double arcaneSecond = 0;
};
// The description is broken into lines of at most lineLength characters.
std::string Description(const config::CharacterActiveSkillStat& skill, const SkillPower& power, float reduction,
                        const DescriptionFactors& factors, std::size_t lineLength);
// The text broken at spaces into lines of at most that many characters
// (markup tags count for nothing; a longer word stands on a line alone).
std::string WrapWords(const std::string& text, std::size_t lineLength);
// The three lines under the description.
std::string DetailText(const config::CharacterActiveSkillStat& skill, const SkillPower& power, float reduction);

// A rune's gain written for its description: seconds for Arcane (and for
// every rune of the arcane hero's 1008), whole percentage points otherwise.
std::string ParseValueToString(const config::CharacterActiveSkillStat& skill, config::loadout::RuneType runeType,
                               double value);
// What the rune gives at its level over level 0, and at the next level; at
// level 0 "not learned", past the table's end "at its highest level".
std::string CurrentRuneText(const config::CharacterActiveSkillStat& skill, config::loadout::RuneType runeType,
                            int32_t level);
std::string NextRuneText(const config::CharacterActiveSkillStat& skill, config::loadout::RuneType runeType,
                         int32_t level);

// The rune kind's name key and icon sprite; empty for an unknown kind.
std::string RuneNameKey(config::loadout::RuneType runeType);
std::string RuneIcon(config::loadout::RuneType runeType);

// "[b]<level>/<maximum>[/b]" and the remaining points over the total in the
// screen's gold.
std::string LevelProgress(int32_t level, int32_t maxLevel);
std::string PointsOverTotal(int32_t remaining, int32_t total);

}  // namespace features::active_skill_texts
