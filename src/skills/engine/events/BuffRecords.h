#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "config/enums/SkillEnums.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/events/Buff.h"
#include "skills/engine/events/BuffValueKinds.h"

// One record per buff kind that skill data can build: the kind, the common
// values and the kind's own values, named, so a record reads as
// `HolyBuff(common, {.attackBonus = 0.1f})`. A new kind is one alias here,
// with a value struct of its own where none of those below fits.
namespace skills {

// Shared: see BuffCommon.
using BuffTargetModeInfoPtr = std::shared_ptr<const BuffTargetModeInfo>;

// A buff of one kind and its own values. Whoever holds the record mutably
// (the skill assembly, a trigger relaying its values) changes them through
// Values(); the modifiers built from it read them live.
template <BuffType Kind, class OwnValues>
class BuffRecord : public Buff {
public:
    static constexpr BuffType kType = Kind;
    using ValueSet = OwnValues;

    explicit BuffRecord(BuffCommon common, OwnValues values = {})
        : Buff(Kind, Tied(std::move(common))), values(std::move(values)) {}

    const OwnValues& Values() const { return values; }
    OwnValues& Values() { return values; }

private:
    // A kind whose values say it outlives its skill is never tied to it.
    static BuffCommon Tied(BuffCommon common) {
        if constexpr (requires { OwnValues::kOutlivesItsSkill; }) {
            if (OwnValues::kOutlivesItsSkill) common.isLifeCycleDependOnParentSkill = false;
        }
        return common;
    }

    OwnValues values;
};

// The kinds with no values of their own.
struct NoValues {};

// The kinds whose only own value is one bonus, rate, share or weight.
struct BonusValue {
    float bonus = 0.0f;
};
struct RateValue {
    float rate = 0.0f;
};
struct PercentageValue {
    float percentage = 0.0f;
};
struct WeightValue {
    float weight = 0.0f;
};

// The kinds that carry a proportional and a raw bonus.
struct TwoBonusValues {
    float bonus = 0.0f;
    float rawBonus = 0.0f;
};

struct ImmuneValues {
    bool playLoopVfx = false;
    bool physical = false;
    bool magical = false;
    bool pure = false;
    bool playFlashVfx = false;
};

struct MovementSpeedValues {
    float bonus = 0.0f;
    bool playVfx = false;
};

struct BurnValues {
    float interval = 0.0f;
    float damageScale = 0.0f;
    bool playVfx = false;
};

struct HpValues {
    float interval = 0.0f;
    float percent = 0.0f;
};

struct ReduceDamageByDistanceValues {
    float distance = 0.0f;
    float from = 0.0f;
    float to = 0.0f;
};

struct ReductionValue {
    float reduction = 0.0f;
};

struct DamageMultiplierValue {
    float damageMultiplier = 0.0f;
};

struct CursedValues {
    float attackBonus = 0.0f;
    float movementSpeedBonus = 0.0f;
};

struct DamageBlockValues {
    int32_t blockCount = 0;
    float percentage = 0.0f;
};

struct HolyValues {
    float damageReduction = 0.0f;
    float attackBonus = 0.0f;
    float instantHp = 0.0f;
};

struct WarcryValues {
    float defBonus = 0.0f;
    float attackBonus = 0.0f;
};

struct BlessValues {
    float defBonus = 0.0f;
    float attackBonus = 0.0f;
    float heal = 0.0f;
};

struct AtkBonusValue {
    float atkBonus = 0.0f;
};

struct BleedValues {
    float damageScale = 0.0f;
    config::DamageType damageType = config::DamageType::Physical;
    float interval = 0.0f;
};

struct DarkArcaneValues {
    float skillDurationExtensionPerKill = 0.0f;
};

struct CcImmuneValues {
    bool isPurification = false;
    bool enableVfx = false;
};

struct InstantHpValues {
    float point = 0.0f;
    float percent = 0.0f;
    bool isShowDamage = false;
    bool playVfx = false;
};

struct CooldownValues {
    float bonus = 0.0f;
    float rawBonus = 0.0f;
    bool playVfx = false;
    CooldownModifierMode mode = CooldownModifierMode::Percentage;
    // Which skill the bonus comes from; empty until a skill sets it.
    std::string source{};
};

struct PoisonValues {
    float movementSpeedBonus = 0.0f;
    float damageInterval = 0.0f;
    float damageScale = 0.0f;
    bool playVfx = false;
    std::string fxPath{};
    config::DamageType damageType = config::DamageType::Physical;
};

struct PlayVfxValue {
    bool playVfx = false;
};

struct DevourValues {
    // A devour never ends with its skill.
    static constexpr bool kOutlivesItsSkill = true;
    Vector2 runValue{};
    Vector2 dashValue{};
    Vector2 jumpValue{};
    DevourDirectionMode directionMode = DevourDirectionMode::Global;
};

struct WarcryFxValues {
    float defBonus = 0.0f;
    float attackBonus = 0.0f;
    std::string startupFxPath{};
    std::string activeFxPath{};
    Vector3 offset{};
    Vector3 scale{};
};

using ImmuneBuff = BuffRecord<BuffType::Immune, ImmuneValues>;
using MovementSpeedBuff = BuffRecord<BuffType::MovementSpeed, MovementSpeedValues>;
using AttackBuff = BuffRecord<BuffType::Attack, BonusValue>;
using DefBuff = BuffRecord<BuffType::Def, BonusValue>;
using BurnBuff = BuffRecord<BuffType::Burn, BurnValues>;
using HpBuff = BuffRecord<BuffType::Hp, HpValues>;
using ReduceDamageByDistanceBuff = BuffRecord<BuffType::ReduceDamageByDistance, ReduceDamageByDistanceValues>;
using ReduceDamagePercentageBuff = BuffRecord<BuffType::ReduceDamagePercentage, ReductionValue>;
using CritDamageBuff = BuffRecord<BuffType::CritDamageOverride, DamageMultiplierValue>;
using AttackOverrideBuff = BuffRecord<BuffType::AttackOverride, BonusValue>;
using CritRateOverrideBuff = BuffRecord<BuffType::CritRateOverride, RateValue>;
using MaxHpOverrideBuff = BuffRecord<BuffType::MaxHpOverride, PercentageValue>;
using DefOverrideBuff = BuffRecord<BuffType::DefOverride, PercentageValue>;
using MagicResistOverrideBuff = BuffRecord<BuffType::MagicResistOverride, PercentageValue>;
using CursedBuff = BuffRecord<BuffType::Cursed, CursedValues>;
using VanishBuff = BuffRecord<BuffType::Vanish, NoValues>;
using DamageBlockBuff = BuffRecord<BuffType::DamageBlock, DamageBlockValues>;
using KnockbackWeightBuff = BuffRecord<BuffType::KnockbackWeight, WeightValue>;
using KnockdownWeightBuff = BuffRecord<BuffType::KnockdownWeight, WeightValue>;
using SkillCritRateBuff = BuffRecord<BuffType::SkillCritRate, RateValue>;
using HolyBuff = BuffRecord<BuffType::Holy, HolyValues>;
using WarcryBuff = BuffRecord<BuffType::Warcry, WarcryValues>;
using BlessBuff = BuffRecord<BuffType::Bless, BlessValues>;
using WildHowlBuff = BuffRecord<BuffType::WildHowl, AtkBonusValue>;
using BleedBuff = BuffRecord<BuffType::Bleed, BleedValues>;
using DisableJumpBuff = BuffRecord<BuffType::DisableJump, NoValues>;
using DarkArcaneBuff = BuffRecord<BuffType::DarkArcane, DarkArcaneValues>;
using CcImmuneBuff = BuffRecord<BuffType::CcImmune, CcImmuneValues>;
using DamageImmuneBuff = BuffRecord<BuffType::DamageImmune, NoValues>;
using SkillDamageBuff = BuffRecord<BuffType::SkillDamage, BonusValue>;
using MagicDamageBlockBuff = BuffRecord<BuffType::MagicDamageBlock, BonusValue>;
using BloodBondBuff = BuffRecord<BuffType::BloodBond, NoValues>;
using InstantHpBuff = BuffRecord<BuffType::InstantHp, InstantHpValues>;
using DodgeBuff = BuffRecord<BuffType::Dodge, TwoBonusValues>;
using DamageReductionBuff = BuffRecord<BuffType::DamageReduction, TwoBonusValues>;
using CooldownBuff = BuffRecord<BuffType::Cooldown, CooldownValues>;
using HardCcImmuneBuff = BuffRecord<BuffType::HardCcImmune, NoValues>;
using PoisonBuff = BuffRecord<BuffType::Poison, PoisonValues>;
using SilentBuff = BuffRecord<BuffType::Silent, PlayVfxValue>;
using DevourBuff = BuffRecord<BuffType::Devour, DevourValues>;
using WarcryFxBuff = BuffRecord<BuffType::WarcryFx, WarcryFxValues>;

}  // namespace skills
