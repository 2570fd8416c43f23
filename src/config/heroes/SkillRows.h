#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/enums/SkillEnums.h"
#include "config/heroes/ISkillStat.h"
#include "config/registry/TableMaps.h"

namespace config {

// A value of a levelled array: `baseValue` for a level below 1 or past the
// end of `values`, else the element at level - 1.
double GetRuneValue(int32_t level, double baseValue, const std::vector<double>& values);

// An active skill, cast from a skill button and improved by three rune kinds.
struct CharacterActiveSkillStat : ISkillStat {
    int32_t cooldownCharge = 0;
    std::vector<double> arcaneRunes;
    std::vector<double> powerRunes;
    std::vector<double> tacticRunes;
    std::string arcaneRuneDescription;
    std::string powerRuneDescription;
    std::string tacticRuneDescription;
    // The modifier stat the tactic rune changes.
    std::string tacticRuneStatsType;
    std::vector<std::string> castingConditions;

    CharacterActiveSkillStat() = default;
    CharacterActiveSkillStat(const CharacterActiveSkillStat&) = default;
    CharacterActiveSkillStat& operator=(const CharacterActiveSkillStat&) = default;

    static const FieldTable<CharacterActiveSkillStat>& JsonFields();

    // Power: over powerRunes from scalePower; Arcane: over arcaneRunes from
    // cooldown; Tactic: over tacticRunes from 0.
    double GetValue(loadout::RuneType runeType, int32_t runeLevel) const;
    // The localised text of that rune kind's description key.
    std::string GetRunDescription(loadout::RuneType runeType) const;
    bool IsMaxRuneLevel(loadout::RuneType runeType, int32_t runeLevel) const;
    int32_t GetRuneMaxLevel(loadout::RuneType runeType) const;
    // The casting conditions by exact member name; an unknown name throws.
    std::vector<ConditionName> CastingConditionNames() const;

private:
    const std::vector<double>* Runes(loadout::RuneType runeType) const;
};

// A move every hero has (combo steps, dash, jumps), levelled by skill points.
struct CharacterSignatureSkillStat : ISkillStat {
    double multiplierOnVisual = 0;
    // A SignatureSkillCategory member name.
    std::string category;
    std::vector<double> value;

    CharacterSignatureSkillStat() = default;
    CharacterSignatureSkillStat(const CharacterSignatureSkillStat&) = default;
    CharacterSignatureSkillStat& operator=(const CharacterSignatureSkillStat&) = default;

    static const FieldTable<CharacterSignatureSkillStat>& JsonFields();

    double GetValue(int32_t level) const { return GetRuneValue(level, scalePower, value); }
    bool IsMaxLevel(int32_t level) const { return level >= static_cast<int32_t>(value.size()); }
    // The category by exact member name; an unknown name throws.
    SignatureSkillCategory GetSkillCategory() const;
};

// A permanent bonus levelled by skill points; its name is a PassiveSkillCode.
struct CharacterPassiveSkillStat : ISkillStat {
    std::vector<double> value;
    double multiplierOnVisual = 0;

    CharacterPassiveSkillStat() = default;
    CharacterPassiveSkillStat(const CharacterPassiveSkillStat&) = default;
    CharacterPassiveSkillStat& operator=(const CharacterPassiveSkillStat&) = default;

    static const FieldTable<CharacterPassiveSkillStat>& JsonFields();

    double GetValue(int32_t level) const { return GetRuneValue(level, 0.0, value); }
    bool IsMaxLevel(int32_t level) const { return level >= static_cast<int32_t>(value.size()); }
    // The code by exact member name; an unknown name throws.
    PassiveSkillCode GetPassiveSkillCode() const;
};

}  // namespace config
