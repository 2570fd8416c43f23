/*
 * Defines plain data records, one class per buff kind. Each pairs a compile-time kind tag with
 * public value fields and a static field table that maps them to JSON. An object is either
 * default-constructed, taking the defaults written beside the fields, or built in one step by the
 * full constructor. Every full constructor begins with the same three arguments (target info,
 * duration, success rate) and continues with the values of its own kind. The records only hold
 * values; no stat arithmetic is declared here.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/json/JsonFwd.h"
#include "skills/assembly/records/buffs/BuffConfig.h"
#include "skills/engine/events/BuffValueKinds.h"

// Buffs that change one of the target's stats or how it takes hits. Each class adds its own fields after the common
// ones of BuffConfig; its full constructor sets `type` to its own kind.
namespace skills {

class MovementSpeedBuffConfig : public BuffConfig {
public:
    // Being static constexpr, the tag can be read without an object, for example in a template or
    // a switch that selects the class for a kind.
    static constexpr BuffType kBuffType = BuffType::MovementSpeed;

    // Passes no kind to the base, so `type` keeps whatever default BuffConfig gives it; kBuffType
    // is not applied on this path.
    MovementSpeedBuffConfig() = default;
    // The target info is a unique_ptr taken by value, so the caller must move it in and gives up
    // ownership. One info object therefore cannot be shared between two buffs.
    MovementSpeedBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                            float successRate, float bonus, bool playVfx);

    float bonus = 0.0f;
    // Starts as true here, while the same-named field in the damage reduction and cooldown records
    // starts as false. Do not assume a common default when moving code between them.
    bool playVfx = true;

    static const platform::json::FieldTable<MovementSpeedBuffConfig>& JsonFields();
};

class AttackBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Attack;

    AttackBuffConfig() = default;
    AttackBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                     float bonus);

    // Zero until set; the field carries no unit, so whether it is a ratio or a flat amount is up
    // to the code that applies the buff.
    float bonus = 0.0f;

    static const platform::json::FieldTable<AttackBuffConfig>& JsonFields();
};

class DefBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Def;

    DefBuffConfig() = default;
    // Takes the same argument types as AttackBuffConfig, so only the class name at the call site
    // decides which stat is meant.
    DefBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                  float bonus);

    float bonus = 0.0f;

    static const platform::json::FieldTable<DefBuffConfig>& JsonFields();
};

class ReduceDamageByDistanceBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::ReduceDamageByDistance;

    ReduceDamageByDistanceBuffConfig() = default;
    // The last three floats are distance, from, to. All are the same type, so swapped arguments
    // still compile: (..., 10, 0.5, 0.2) stores distance 10, from 0.5 and to 0.2.
    ReduceDamageByDistanceBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                     float successRate, float distance, float from, float to);

    float distance = 0.0f;
    float from = 0.0f;
    float to = 0.0f;

    static const platform::json::FieldTable<ReduceDamageByDistanceBuffConfig>& JsonFields();
};

class ReduceDamagePercentageBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::ReduceDamagePercentage;

    ReduceDamagePercentageBuffConfig() = default;
    ReduceDamagePercentageBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                     float successRate, float reduction);

    // A single value regardless of range, in contrast to the record above, which carries a
    // distance and two end values.
    float reduction = 0.0f;

    static const platform::json::FieldTable<ReduceDamagePercentageBuffConfig>& JsonFields();
};

class CritDamageBuffConfig : public BuffConfig {
public:
    // The kind is CritDamageOverride although the class name lacks "Override". Search for both
    // names when tracing this buff.
    static constexpr BuffType kBuffType = BuffType::CritDamageOverride;

    CritDamageBuffConfig() = default;
    CritDamageBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                         float successRate, float damageMultiplier);

    // Defaults to 0, not to a neutral multiplier of 1, so set it explicitly on a
    // default-constructed object.
    float damageMultiplier = 0.0f;

    static const platform::json::FieldTable<CritDamageBuffConfig>& JsonFields();
};

class AttackOverrideBuffConfig : public BuffConfig {
public:
    // AttackBuffConfig has the same field and constructor shape; this tag is what separates the
    // two kinds, so they must not be interchanged.
    static constexpr BuffType kBuffType = BuffType::AttackOverride;

    AttackOverrideBuffConfig() = default;
    AttackOverrideBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                             float successRate, float bonus);

    float bonus = 0.0f;

    static const platform::json::FieldTable<AttackOverrideBuffConfig>& JsonFields();
};

class CritRateOverrideBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::CritRateOverride;

    CritRateOverrideBuffConfig() = default;
    CritRateOverrideBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                               float successRate, float rate);

    // SkillCritRateBuffConfig also has a `rate`, under a different kind; a change to the meaning
    // of one does not carry over to the other.
    float rate = 0.0f;

    static const platform::json::FieldTable<CritRateOverrideBuffConfig>& JsonFields();
};

class MaxHpOverrideBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::MaxHpOverride;

    MaxHpOverrideBuffConfig() = default;
    MaxHpOverrideBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                            float successRate, float percentage);

    // This record and the two that follow name their value `percentage`, not `bonus`. The JSON
    // tables are declared per class, so generic code cannot expect one shared field name.
    float percentage = 0.0f;

    static const platform::json::FieldTable<MaxHpOverrideBuffConfig>& JsonFields();
};

class DefOverrideBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::DefOverride;

    DefOverrideBuffConfig() = default;
    // Differs from DefBuffConfig only in the kind and the field name; the argument list has the
    // same types in the same order.
    DefOverrideBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                          float successRate, float percentage);

    float percentage = 0.0f;

    static const platform::json::FieldTable<DefOverrideBuffConfig>& JsonFields();
};

class MagicResistOverrideBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::MagicResistOverride;

    MagicResistOverrideBuffConfig() = default;
    MagicResistOverrideBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                                  float successRate, float percentage);

    float percentage = 0.0f;

    static const platform::json::FieldTable<MagicResistOverrideBuffConfig>& JsonFields();
};

class DamageBlockBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::DamageBlock;

    DamageBlockBuffConfig() = default;
    // The count comes before the percentage. Number types convert implicitly in a parenthesised
    // call, so swapped arguments (..., 0.5f, 3) would give blockCount 0 and percentage 3.0.
    DamageBlockBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                          float successRate, int32_t blockCount, float percentage);

    // The only integer value among these records. It starts at 0, so a default-constructed record
    // holds no blocks.
    int32_t blockCount = 0;
    float percentage = 0.0f;

    static const platform::json::FieldTable<DamageBlockBuffConfig>& JsonFields();
};

class KnockbackWeightBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::KnockbackWeight;

    KnockbackWeightBuffConfig() = default;
    // Identical in shape to the knockdown constructor below; the two weights are separate buffs
    // with separate kinds, so setting one leaves the other alone.
    KnockbackWeightBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                              float successRate, float weight);

    float weight = 0.0f;

    static const platform::json::FieldTable<KnockbackWeightBuffConfig>& JsonFields();
};

class KnockdownWeightBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::KnockdownWeight;

    KnockdownWeightBuffConfig() = default;
    KnockdownWeightBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                              float successRate, float weight);

    float weight = 0.0f;

    static const platform::json::FieldTable<KnockdownWeightBuffConfig>& JsonFields();
};

class SkillCritRateBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::SkillCritRate;

    SkillCritRateBuffConfig() = default;
    // The third and fourth arguments, successRate and rate, are adjacent floats: the first belongs
    // to the common part of the buff, the second is this record's own value.
    SkillCritRateBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                            float successRate, float rate);

    float rate = 0.0f;

    static const platform::json::FieldTable<SkillCritRateBuffConfig>& JsonFields();
};

class SkillDamageBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::SkillDamage;

    SkillDamageBuffConfig() = default;
    // The trailing flag has no member in this class; it belongs to the common part held by
    // BuffConfig, so look for it there.
    SkillDamageBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                          float successRate, float bonus, bool isLifeCycleDependOnParentSkill);

    float bonus = 0.0f;

    static const platform::json::FieldTable<SkillDamageBuffConfig>& JsonFields();
};

class MagicDamageBlockBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::MagicDamageBlock;

    MagicDamageBlockBuffConfig() = default;
    MagicDamageBlockBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                               float successRate, float bonus, bool isLifeCycleDependOnParentSkill);

    // Unlike DamageBlockBuffConfig, this record has no block count, just one value.
    float bonus = 0.0f;

    static const platform::json::FieldTable<MagicDamageBlockBuffConfig>& JsonFields();
};

class DodgeBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Dodge;

    DodgeBuffConfig() = default;
    // Passes bonus before rawBonus, both floats, so a swap compiles. With (..., 0.2, 15, true),
    // bonus is 0.2, rawBonus is 15 and the lifecycle flag is true.
    DodgeBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                    float bonus, float rawBonus, bool isLifeCycleDependOnParentSkill);

    float bonus = 0.0f;
    // Kept apart from `bonus` so both can be set on one buff; neither is derived from the other
    // here.
    float rawBonus = 0.0f;

    static const platform::json::FieldTable<DodgeBuffConfig>& JsonFields();
};

class DamageReductionBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::DamageReduction;

    DamageReductionBuffConfig() = default;
    // Ends in two adjacent bools, playVfx and then the lifecycle flag. Check their order at call
    // sites, because the compiler cannot detect a swap.
    DamageReductionBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
                              float successRate, float bonus, float rawBonus, bool playVfx,
                              bool isLifeCycleDependOnParentSkill);

    float bonus = 0.0f;
    float rawBonus = 0.0f;
    bool playVfx = false;

    static const platform::json::FieldTable<DamageReductionBuffConfig>& JsonFields();
};

class CooldownBuffConfig : public BuffConfig {
public:
    static constexpr BuffType kBuffType = BuffType::Cooldown;

    CooldownBuffConfig() = default;
    // The mode sits between the two bools, and it has no default argument, so every caller must
    // choose one.
    CooldownBuffConfig(std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration, float successRate,
                       float bonus, float rawBonus, bool playVfx, CooldownModifierMode mode,
                       bool isLifeCycleDependOnParentSkill);

    float bonus = 0.0f;
    float rawBonus = 0.0f;
    bool playVfx = false;
    // A default-constructed record uses Percentage. The mode has to be considered whenever the
    // values above are interpreted.
    CooldownModifierMode mode = CooldownModifierMode::Percentage;

    static const platform::json::FieldTable<CooldownBuffConfig>& JsonFields();
};

}  // namespace skills
