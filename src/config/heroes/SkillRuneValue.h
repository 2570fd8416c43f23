#pragma once

#include <cstdint>

namespace userdata {
class SkillEquippedData;
}

namespace config {

class AbsHeroData;
class HeroConfig;

// The three rune values of one active skill for a hero's loadout, computed
// once at construction: the hero's active-skill row of that skill number
// (for the hero data's group and sub-id) at the loadout's Power, Arcane and
// Tactic rune levels. A failing lookup is logged with its stack trace and
// leaves the values 0.
class SkillRuneValue {
public:
    SkillRuneValue(int32_t skillId, const HeroConfig& heroConfig, userdata::SkillEquippedData& characterSkillData,
                   const AbsHeroData& heroData);

    double Power() const { return powerRuneValue; }
    // The skill's cooldown with its arcane rune.
    double Arcane() const { return arcaneRuneValue; }
    double Tactic() const { return tacticRuneValue; }

private:
    double powerRuneValue = 0;
    double arcaneRuneValue = 0;
    double tacticRuneValue = 0;
};

}  // namespace config
