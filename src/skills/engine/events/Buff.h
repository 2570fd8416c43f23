#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/Errors.h"
#include "helpers/EnumNames.h"
#include "skills/engine/EngineTypes.h"

namespace skills {

// The status effect a buff frame puts on its targets. Values are fixed: they
// appear in skill data.
enum class BuffType : int32_t {
    Immune = 0,
    MovementSpeed = 1,
    Attack = 2,
    Def = 3,
    Burn = 4,
    Hp = 5,
    ReduceDamageByDistance = 6,
    ReduceDamagePercentage = 7,
    CritDamageOverride = 8,
    AttackOverride = 9,
    CritRateOverride = 10,
    MaxHpOverride = 11,
    DefOverride = 12,
    MagicResistOverride = 13,
    Cursed = 14,
    Freeze = 15,
    Scream = 16,
    Vanish = 17,
    DamageBlock = 18,
    KnockbackWeight = 19,
    KnockdownWeight = 20,
    ColdBurn = 21,
    Shock = 22,
    SkillCritRate = 23,
    Holy = 24,
    Warcry = 25,
    Bless = 26,
    WildHowl = 27,
    Bleed = 28,
    DisableJump = 29,
    DarkArcane = 30,
    CcImmune = 31,
    DamageImmune = 32,
    SkillDamage = 33,
    MagicDamageBlock = 34,
    BloodBond = 35,
    InstantHp = 36,
    Dodge = 37,
    DamageReduction = 38,
    Cooldown = 39,
    HardCcImmune = 40,
    Poison = 41,
    Silent = 42,
    Frost = 43,
    Devour = 44,
    Bubble = 45,
    WarcryFx = 46,
};

constexpr auto EnumNames(BuffType) {
    using enum BuffType;
    return helpers::MakeEnumNames<BuffType>(
        "BuffType",
        {{Immune, "Immune"},
         {MovementSpeed, "MovementSpeed"},
         {Attack, "Attack"},
         {Def, "Def"},
         {Burn, "Burn"},
         {Hp, "Hp"},
         {ReduceDamageByDistance, "ReduceDamageByDistance"},
         {ReduceDamagePercentage, "ReduceDamagePercentage"},
         {CritDamageOverride, "CritDamageOverride"},
         {AttackOverride, "AttackOverride"},
         {CritRateOverride, "CritRateOverride"},
         {MaxHpOverride, "MaxHpOverride"},
         {DefOverride, "DefOverride"},
         {MagicResistOverride, "MagicResistOverride"},
         {Cursed, "Cursed"},
         {Freeze, "Freeze"},
         {Scream, "Scream"},
         {Vanish, "Vanish"},
         {DamageBlock, "DamageBlock"},
         {KnockbackWeight, "KnockbackWeight"},
         {KnockdownWeight, "KnockdownWeight"},
         {ColdBurn, "ColdBurn"},
         {Shock, "Shock"},
         {SkillCritRate, "SkillCritRate"},
         {Holy, "Holy"},
         {Warcry, "Warcry"},
         {Bless, "Bless"},
         {WildHowl, "WildHowl"},
         {Bleed, "Bleed"},
         {DisableJump, "DisableJump"},
         {DarkArcane, "DarkArcane"},
         {CcImmune, "CcImmune"},
         {DamageImmune, "DamageImmune"},
         {SkillDamage, "SkillDamage"},
         {MagicDamageBlock, "MagicDamageBlock"},
         {BloodBond, "BloodBond"},
         {InstantHp, "InstantHp"},
         {Dodge, "Dodge"},
         {DamageReduction, "DamageReduction"},
         {Cooldown, "Cooldown"},
         {HardCcImmune, "HardCcImmune"},
         {Poison, "Poison"},
         {Silent, "Silent"},
         {Frost, "Frost"},
         {Devour, "Devour"},
         {Bubble, "Bubble"},
         {WarcryFx, "WarcryFx"}});
}

// How a buff frame chooses the fighters it affects.
enum class BuffTargetMode : int32_t {
    Self = 0,
    Aoe = 1,
    Ally = 2,
    AllyBox = 3,
    Enemy = 4,
    EnemyBox = 5,
};

constexpr auto EnumNames(BuffTargetMode) {
    using enum BuffTargetMode;
    return helpers::MakeEnumNames<BuffTargetMode>(
        "BuffTargetMode",
        {{Self, "Self"}, {Aoe, "Aoe"}, {Ally, "Ally"}, {AllyBox, "AllyBox"}, {Enemy, "Enemy"}, {EnemyBox, "EnemyBox"}});
}

// Where a buff looks for its targets; one derived record per mode.
class BuffTargetModeInfo {
public:
    explicit BuffTargetModeInfo(BuffTargetMode targetMode) : targetMode(targetMode) {}
    virtual ~BuffTargetModeInfo() = default;

    BuffTargetMode TargetMode() const { return targetMode; }

private:
    BuffTargetMode targetMode;
};

class SelfBuffTargetModeInfo : public BuffTargetModeInfo {
public:
    SelfBuffTargetModeInfo() : BuffTargetModeInfo(BuffTargetMode::Self) {}
};

// The modes that search a circle around caster position + offset.
class RadiusBuffTargetModeInfo : public BuffTargetModeInfo {
public:
    Vector2 RelativePositionToCaster() const { return relativePositionToCaster; }
    float Radius() const { return radius; }

protected:
    RadiusBuffTargetModeInfo(BuffTargetMode mode, Vector2 relativePositionToCaster, float radius)
        : BuffTargetModeInfo(mode), relativePositionToCaster(relativePositionToCaster), radius(radius) {}

private:
    Vector2 relativePositionToCaster;
    float radius;
};

// The modes that search a box centred on caster position + offset.
class BoxBuffTargetModeInfo : public BuffTargetModeInfo {
public:
    Vector2 RelativePositionToCaster() const { return relativePositionToCaster; }
    Vector2 Size() const { return size; }

protected:
    BoxBuffTargetModeInfo(BuffTargetMode mode, Vector2 relativePositionToCaster,
                          Vector2 size)
        : BuffTargetModeInfo(mode), relativePositionToCaster(relativePositionToCaster), size(size) {}

private:
    Vector2 relativePositionToCaster;
    Vector2 size;
};

class AoeBuffTargetModeInfo : public RadiusBuffTargetModeInfo {
public:
    AoeBuffTargetModeInfo(Vector2 relativePositionToCaster, float radius)
        : RadiusBuffTargetModeInfo(BuffTargetMode::Aoe, relativePositionToCaster, radius) {}
};

class AllyBuffTargetModeInfo : public RadiusBuffTargetModeInfo {
public:
    AllyBuffTargetModeInfo(Vector2 relativePositionToCaster, float radius)
        : RadiusBuffTargetModeInfo(BuffTargetMode::Ally, relativePositionToCaster, radius) {}
};

class EnemyBuffTargetModeInfo : public RadiusBuffTargetModeInfo {
public:
    EnemyBuffTargetModeInfo(Vector2 relativePositionToCaster, float radius)
        : RadiusBuffTargetModeInfo(BuffTargetMode::Enemy, relativePositionToCaster, radius) {}
};

class AllyBoxBuffTargetModeInfo : public BoxBuffTargetModeInfo {
public:
    AllyBoxBuffTargetModeInfo(Vector2 relativePositionToCaster, Vector2 size)
        : BoxBuffTargetModeInfo(BuffTargetMode::AllyBox, relativePositionToCaster, size) {}
};

class EnemyBoxBuffTargetModeInfo : public BoxBuffTargetModeInfo {
public:
    EnemyBoxBuffTargetModeInfo(Vector2 relativePositionToCaster, Vector2 size)
        : BoxBuffTargetModeInfo(BuffTargetMode::EnemyBox, relativePositionToCaster, size) {}
};

// The values every buff record starts with: how targets are chosen, how long
// the effect lasts, the chance it lands and whether it ends with the skill
// that gave it.
struct BuffCommon {
    // Shared: the clones of a buff frame choose their targets alike.
    std::shared_ptr<const skills::BuffTargetModeInfo> targetModeInfo;
    float duration = 0.0f;
    float successRate = 1.0f;
    bool isLifeCycleDependOnParentSkill = false;
};

// The common part of every buff record, with its kind. A record is shared by
// a buff frame, its clones and the modifiers built from it (each reads it
// live); its setters change what every later reader sees.
class Buff {
public:
    Buff(BuffType type, BuffCommon common) : type(type), common(std::move(common)) {
        if (!this->common.targetModeInfo) throw core::NullReferenceError("buffTargetModeInfo is null");
    }
    virtual ~Buff() = default;
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;

    BuffType Type() const { return type; }
    const skills::BuffTargetModeInfo& BuffTargetModeInfo() const { return *common.targetModeInfo; }
    float Duration() const { return common.duration; }
    float SuccessRate() const { return common.successRate; }
    bool IsLifeCycleDependOnParentSkill() const { return common.isLifeCycleDependOnParentSkill; }

    void SetDuration(float value) { common.duration = value; }
    void SetSuccessRate(float rate) { common.successRate = rate; }

private:
    BuffType type;
    BuffCommon common;
};

}  // namespace skills
