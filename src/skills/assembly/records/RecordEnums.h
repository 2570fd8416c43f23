/*
 * Fixes the numbers of enumerations used by skill records and pairs their values with the names
 * skill data spells out. Each EnumNames overload ignores the value it is given and uses only its
 * type, to select the right table. The overloads stand in the namespace of their enumeration,
 * where argument-dependent lookup finds them. Because ModifierConfig stores its kind as a bare
 * integer and casts it on reading, the ModifierType numbers are part of the data format, not an
 * internal detail.
 */
#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"
#include "skills/engine/projectiles/Damage.h"

namespace skills {

// How the hit of a damage frame is delivered.
enum class ActionType : int32_t {
    // The values are written out so that moving a line cannot renumber a member.
    CastMeleeProjectile = 0,
    CastRangerProjectile = 1,
    CastFallingProjectile = 2,
    CastBoomerangProjectile = 3,
    CastRangerProjectileTowardTarget = 4,
    CastRangerProjectileCrossingMap = 5,
    // A separate kind from CastRangerProjectileTowardTarget (4), with its own number and name; the
    // two cannot be swapped for one another.
    CastRangerProjectileTowardTarget2 = 6,
    CastRangerPenetrateProjectile = 7,
    CastMeleeSphereProjectile = 8,
};

// `using enum` lets the pairs below use bare member names, and its effect ends with the function,
// so those names do not spill into the namespace. A member added to the enumeration needs a pair
// here as well.
constexpr auto EnumNames(ActionType) {
    using enum ActionType;
    return helpers::MakeEnumNames<ActionType>("ActionType",
                                              {{CastMeleeProjectile, "CastMeleeProjectile"},
                                               {CastRangerProjectile, "CastRangerProjectile"},
                                               {CastFallingProjectile, "CastFallingProjectile"},
                                               {CastBoomerangProjectile, "CastBoomerangProjectile"},
                                               {CastRangerProjectileTowardTarget, "CastRangerProjectileTowardTarget"},
                                               {CastRangerProjectileCrossingMap, "CastRangerProjectileCrossingMap"},
                                               {CastRangerProjectileTowardTarget2, "CastRangerProjectileTowardTarget2"},
                                               {CastRangerPenetrateProjectile, "CastRangerPenetrateProjectile"},
                                               {CastMeleeSphereProjectile, "CastMeleeSphereProjectile"}});
}

constexpr auto EnumNames(RangerProjectileDirectionSpread) {
    using enum RangerProjectileDirectionSpread;
    // The pairs use the enumerators themselves, so the numbers behind them are not repeated here
    // and cannot drift from the enumeration's declaration.
    return helpers::MakeEnumNames<RangerProjectileDirectionSpread>(
        "RangerProjectileDirectionSpread", {{Single, "Single"}, {Multiple, "Multiple"}, {ThreeSixty, "ThreeSixty"}});
}

// Whether a rule sets a value or adds to it.
enum class ModifyValueMode : int32_t { Set = 0, Add = 1 };

constexpr auto EnumNames(ModifyValueMode) {
    // Set has the value 0, so EnumValueOfName, which returns E{} for an empty name, reads a
    // missing mode name as Set rather than as an error.
    return helpers::MakeEnumNames<ModifyValueMode>("ModifyValueMode",
                                                   {{ModifyValueMode::Set, "Set"}, {ModifyValueMode::Add, "Add"}});
}

namespace records {

// What a trigger rule of a skill record applies. These are the kinds skill
// data names; the skill engine's modifier kinds are another enumeration.
// The misspelt members are the names skill data uses.
enum class ModifierType : int32_t {
    // ModifierConfig::modifierType starts at 0, so a rule whose kind was never set counts as
    // Knockback. This kind and the next three take their parameters from plain fields of
    // ModifierConfig, not from a JSON text.
    Knockback = 0,
    Knockdown = 1,
    Stun = 2,
    Shackle = 3,
    MovementSpeed = 4,
    Attack = 5,
    Def = 6,
    Burn = 7,
    CameraFxShake = 8,
    CameraFxSlowMotion = 9,
    CameraFxZoomToTarget = 10,
    Cursed = 11,
    Freeze = 12,
    Scream = 13,
    SoundFx = 14,
    CastSkill = 15,
    PlayVfx = 16,
    // For this kind and the next three, 17 to 20, ModifierConfig::GetPassiveSkillConfig gives the
    // object of the kind's own text; for the others it gives weaponPassiveSkillConfig.
    HpDropAttackBuff = 17,
    CastBlastWave = 18,
    HpDropUsePotion = 19,
    CastShockwave = 20,
    SoundFxRandomly = 21,
    ColdBurn = 22,
    Shock = 23,
    Bleed = 24,
    HitTargetAttackBuff = 25,
    HitTargetDealDamage = 26,
    HpDropMultipleAttackBuff = 27,
    BeCritDmgReductionBuff = 28,
    BeHitDefBuff = 29,
    HpDropImmuneBuff = 30,
    HpDropHpBuff = 31,
    HpDropAllIn = 32,
    DashSpeedBuff = 33,
    // Names are matched exactly as spelt, so respelling the string in the name table would make
    // EnumValueOfName throw core::FormatError for data that uses this one.
    CaskSkillDamageBuff = 34,
    CastReflectAttack = 35,
    EnterRaidBuff = 36,
    CastMagicDamageBlockBuff = 37,
    BuffByPetStats = 38,
    BloodBond = 39,
    Silent = 40,
    DamageReduction = 41,
    Poison = 42,
    Frost = 43,
    Devour = 44,
    CastProjectile = 45,
    AdjustTimeFrame = 46,
    CastSpawnMonster = 47,
    Bubble = 48,
    HP = 49,
    HitTargetInstantKill = 50,
    HitTargetCastSkill = 51,
};

// One more than the last value, HitTargetCastSkill = 51, which equals the number of kinds only
// because the values run from 0 without a gap. Nothing ties it to the enumeration: a new kind
// numbered 52 means raising this to 53.
inline constexpr int kModifierTypeCount = 52;

constexpr auto EnumNames(ModifierType) {
    using enum ModifierType;
    // Holds one pair for each of the 52 kinds. ModifierTypeValue casts without a range check, so a
    // stored 60 becomes a ModifierType that has no pair here.
    return helpers::MakeEnumNames<ModifierType>(
        "ModifierType",
        {{Knockback, "Knockback"},
         {Knockdown, "Knockdown"},
         {Stun, "Stun"},
         {Shackle, "Shackle"},
         {MovementSpeed, "MovementSpeed"},
         {Attack, "Attack"},
         {Def, "Def"},
         {Burn, "Burn"},
         {CameraFxShake, "CameraFxShake"},
         {CameraFxSlowMotion, "CameraFxSlowMotion"},
         {CameraFxZoomToTarget, "CameraFxZoomToTarget"},
         {Cursed, "Cursed"},
         {Freeze, "Freeze"},
         {Scream, "Scream"},
         {SoundFx, "SoundFx"},
         {CastSkill, "CastSkill"},
         {PlayVfx, "PlayVfx"},
         {HpDropAttackBuff, "HpDropAttackBuff"},
         {CastBlastWave, "CastBlastWave"},
         {HpDropUsePotion, "HpDropUsePotion"},
         {CastShockwave, "CastShockwave"},
         {SoundFxRandomly, "SoundFxRandomly"},
         {ColdBurn, "ColdBurn"},
         {Shock, "Shock"},
         {Bleed, "Bleed"},
         {HitTargetAttackBuff, "HitTargetAttackBuff"},
         {HitTargetDealDamage, "HitTargetDealDamage"},
         {HpDropMultipleAttackBuff, "HpDropMultipleAttackBuff"},
         {BeCritDmgReductionBuff, "BeCritDmgReductionBuff"},
         {BeHitDefBuff, "BeHitDefBuff"},
         {HpDropImmuneBuff, "HpDropImmuneBuff"},
         {HpDropHpBuff, "HpDropHpBuff"},
         {HpDropAllIn, "HpDropAllIn"},
         {DashSpeedBuff, "DashSpeedBuff"},
         {CaskSkillDamageBuff, "CaskSkillDamageBuff"},
         {CastReflectAttack, "CastReflectAttack"},
         {EnterRaidBuff, "EnterRaidBuff"},
         {CastMagicDamageBlockBuff, "CastMagicDamageBlockBuff"},
         {BuffByPetStats, "BuffByPetStats"},
         {BloodBond, "BloodBond"},
         {Silent, "Silent"},
         {DamageReduction, "DamageReduction"},
         {Poison, "Poison"},
         {Frost, "Frost"},
         {Devour, "Devour"},
         {CastProjectile, "CastProjectile"},
         {AdjustTimeFrame, "AdjustTimeFrame"},
         {CastSpawnMonster, "CastSpawnMonster"},
         {Bubble, "Bubble"},
         {HP, "HP"},
         {HitTargetInstantKill, "HitTargetInstantKill"},
         {HitTargetCastSkill, "HitTargetCastSkill"}});
}

}  // namespace records
}  // namespace skills
