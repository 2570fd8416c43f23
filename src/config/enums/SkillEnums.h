#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace config {

// How a skill's damage is resisted; skill rows store it as a number.
enum class DamageType : int32_t { Physical = 0, Magical = 1, Pure = 2 };

constexpr auto EnumNames(DamageType) {
    using E = DamageType;
    return helpers::MakeEnumNames<E>("DamageType", {
        {E::Physical, "Physical"},
        {E::Magical, "Magical"},
        {E::Pure, "Pure"},
    });
}

// The casting conditions an active skill row can name.
enum class ConditionName : int32_t { OnGround = 0 };

constexpr auto EnumNames(ConditionName) {
    using E = ConditionName;
    return helpers::MakeEnumNames<E>("ConditionName", {
        {E::OnGround, "OnGround"},
    });
}

// The categories of signature moves.
enum class SignatureSkillCategory : int32_t { Attack = 0, Dash = 1, Aerial = 2, Jump = 3 };

constexpr auto EnumNames(SignatureSkillCategory) {
    using E = SignatureSkillCategory;
    return helpers::MakeEnumNames<E>("SignatureSkillCategory", {
        {E::Attack, "Attack"},
        {E::Dash, "Dash"},
        {E::Aerial, "Aerial"},
        {E::Jump, "Jump"},
    });
}

// The kinds of hero passive skills; a passive row's name is one of them.
enum class PassiveSkillCode : int32_t {
    IncreaseAttack = 0,
    IncreaseHp = 1,
    IncreaseDef = 2,
    IncreaseMagicResist = 3,
    IncreaseDmgReduction = 4,
    IncreaseCritRate = 5,
    IncreaseCritDmg = 6,
    BonusItemDropRate = 7,
    BonusExpGain = 8,
    BonusSoulGain = 9,
    ReflectionDmg = 10,
    TriggerOnDealDamage = 11,
    TriggerOnReceivedDmg = 12,
    ArcaneFlameBurn = 13,
};

constexpr auto EnumNames(PassiveSkillCode) {
    using E = PassiveSkillCode;
    return helpers::MakeEnumNames<E>("PassiveSkillCode", {
        {E::IncreaseAttack, "IncreaseAttack"},
        {E::IncreaseHp, "IncreaseHp"},
        {E::IncreaseDef, "IncreaseDef"},
        {E::IncreaseMagicResist, "IncreaseMagicResist"},
        {E::IncreaseDmgReduction, "IncreaseDmgReduction"},
        {E::IncreaseCritRate, "IncreaseCritRate"},
        {E::IncreaseCritDmg, "IncreaseCritDmg"},
        {E::BonusItemDropRate, "BonusItemDropRate"},
        {E::BonusExpGain, "BonusExpGain"},
        {E::BonusSoulGain, "BonusSoulGain"},
        {E::ReflectionDmg, "ReflectionDmg"},
        {E::TriggerOnDealDamage, "TriggerOnDealDamage"},
        {E::TriggerOnReceivedDmg, "TriggerOnReceivedDmg"},
        {E::ArcaneFlameBurn, "ArcaneFlameBurn"},
    });
}

// The three rune kinds of a hero's active skills (the skill loadouts' runes,
// not the rune items of the rune feature nor the arena runes).
namespace loadout {

enum class RuneType : int32_t { Power = 0, Arcane = 1, Tactic = 2 };

constexpr auto EnumNames(RuneType) {
    using E = RuneType;
    return helpers::MakeEnumNames<E>("RuneType", {
        {E::Power, "Power"},
        {E::Arcane, "Arcane"},
        {E::Tactic, "Tactic"},
    });
}

}  // namespace loadout

}  // namespace config
