#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "config/enums/SkillEnums.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/events/Buff.h"
#include "skills/engine/events/BuffValueKinds.h"

// One record per buff kind that skill data can build. Every constructor takes
// the target mode, duration and success rate first, then the kind's own
// values in the order skill data lists them.
namespace skills {

using BuffTargetModeInfoPtr = std::shared_ptr<const BuffTargetModeInfo>;

class ImmuneBuff : public Buff {
public:
    ImmuneBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, bool playLoopVfx,
               bool physical, bool magical, bool pure, bool playFlashVfx, bool isLifeCycleDependOnParentSkill)
        : Buff(BuffType::Immune, std::move(targetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
          physical(physical),
          magical(magical),
          pure(pure),
          playLoopVfx(playLoopVfx),
          playFlashVfx(playFlashVfx) {}

    bool Physical() const { return physical; }
    bool Magical() const { return magical; }
    bool Pure() const { return pure; }
    bool PlayLoopVfx() const { return playLoopVfx; }
    bool PlayFlashVfx() const { return playFlashVfx; }

private:
    bool physical;
    bool magical;
    bool pure;
    bool playLoopVfx;
    bool playFlashVfx;
};

class MovementSpeedBuff : public Buff {
public:
    MovementSpeedBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float bonus,
                      bool isLifeCycleDependOnParentSkill, bool playVfx)
        : Buff(BuffType::MovementSpeed, std::move(targetModeInfo), duration, successRate,
               isLifeCycleDependOnParentSkill),
          bonus(bonus),
          playVfx(playVfx) {}

    float Bonus() const { return bonus; }
    bool PlayVfx() const { return playVfx; }
    void SetBonus(float value) { bonus = value; }

private:
    float bonus;
    bool playVfx;
};

// The kinds whose only own value is one bonus, factor or rate.
class SingleValueBuff : public Buff {
protected:
    SingleValueBuff(BuffType type, BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate,
                    float value, bool isLifeCycleDependOnParentSkill)
        : Buff(type, std::move(targetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
          value(value) {}

    float value;
};

class AttackBuff : public SingleValueBuff {
public:
    AttackBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float bonus,
               bool isLifeCycleDependOnParentSkill)
        : SingleValueBuff(BuffType::Attack, std::move(targetModeInfo), duration, successRate, bonus,
                          isLifeCycleDependOnParentSkill) {}

    float Bonus() const { return value; }
    void SetBonus(float bonus) { value = bonus; }
};

class DefBuff : public SingleValueBuff {
public:
    DefBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float bonus,
            bool isLifeCycleDependOnParentSkill)
        : SingleValueBuff(BuffType::Def, std::move(targetModeInfo), duration, successRate, bonus,
                          isLifeCycleDependOnParentSkill) {}

    float Bonus() const { return value; }
    void SetBonus(float bonus) { value = bonus; }
};

class BurnBuff : public Buff {
public:
    BurnBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float interval,
             float damageScale, bool playVfx, bool isLifeCycleDependOnParentSkill)
        : Buff(BuffType::Burn, std::move(targetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
          interval(interval),
          damageScale(damageScale),
          playVfx(playVfx) {}

    float Interval() const { return interval; }
    float DamageScale() const { return damageScale; }
    bool PlayVfx() const { return playVfx; }

private:
    float interval;
    float damageScale;
    bool playVfx;
};

class HpBuff : public Buff {
public:
    HpBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float interval, float percent,
           bool isLifeCycleDependOnParentSkill)
        : Buff(BuffType::Hp, std::move(targetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
          interval(interval),
          percent(percent) {}

    float Interval() const { return interval; }
    float Percent() const { return percent; }
    void SetPercent(float value) { percent = value; }

private:
    float interval;
    float percent;
};

class ReduceDamageByDistanceBuff : public Buff {
public:
    ReduceDamageByDistanceBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate,
                               float distance, float from, float to, bool isLifeCycleDependOnParentSkill)
        : Buff(BuffType::ReduceDamageByDistance, std::move(targetModeInfo), duration, successRate,
               isLifeCycleDependOnParentSkill),
          distance(distance),
          from(from),
          to(to) {}

    float Distance() const { return distance; }
    float From() const { return from; }
    float To() const { return to; }

private:
    float distance;
    float from;
    float to;
};

class ReduceDamagePercentageBuff : public SingleValueBuff {
public:
    ReduceDamagePercentageBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate,
                               float reduction, bool isLifeCycleDependOnParentSkill)
        : SingleValueBuff(BuffType::ReduceDamagePercentage, std::move(targetModeInfo), duration, successRate,
                          reduction, isLifeCycleDependOnParentSkill) {}

    float Reduction() const { return value; }
};

class CritDamageBuff : public SingleValueBuff {
public:
    CritDamageBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float damageMultiplier,
                   bool isLifeCycleDependOnParentSkill)
        : SingleValueBuff(BuffType::CritDamageOverride, std::move(targetModeInfo), duration, successRate,
                          damageMultiplier, isLifeCycleDependOnParentSkill) {}

    float DamageMultiplier() const { return value; }
};

class AttackOverrideBuff : public SingleValueBuff {
public:
    AttackOverrideBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float bonus,
                       bool isLifeCycleDependOnParentSkill)
        : SingleValueBuff(BuffType::AttackOverride, std::move(targetModeInfo), duration, successRate, bonus,
                          isLifeCycleDependOnParentSkill) {}

    float Bonus() const { return value; }
};

class CritRateOverrideBuff : public SingleValueBuff {
public:
    CritRateOverrideBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float rate,
                         bool isLifeCycleDependOnParentSkill)
        : SingleValueBuff(BuffType::CritRateOverride, std::move(targetModeInfo), duration, successRate, rate,
                          isLifeCycleDependOnParentSkill) {}

    float Rate() const { return value; }
};

class MaxHpOverrideBuff : public SingleValueBuff {
public:
    MaxHpOverrideBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float percentage,
                      bool isLifeCycleDependOnParentSkill)
        : SingleValueBuff(BuffType::MaxHpOverride, std::move(targetModeInfo), duration, successRate, percentage,
                          isLifeCycleDependOnParentSkill) {}

    float Percentage() const { return value; }
};

class DefOverrideBuff : public SingleValueBuff {
public:
    DefOverrideBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float percentage,
                    bool isLifeCycleDependOnParentSkill)
        : SingleValueBuff(BuffType::DefOverride, std::move(targetModeInfo), duration, successRate, percentage,
                          isLifeCycleDependOnParentSkill) {}

    float Percentage() const { return value; }
};

class MagicResistOverrideBuff : public SingleValueBuff {
public:
    MagicResistOverrideBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate,
                            float percentage, bool isLifeCycleDependOnParentSkill)
        : SingleValueBuff(BuffType::MagicResistOverride, std::move(targetModeInfo), duration, successRate,
                          percentage, isLifeCycleDependOnParentSkill) {}

    float Percentage() const { return value; }
};

class CursedBuff : public Buff {
public:
    CursedBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float attackBonus,
               float movementSpeedBonus, bool isLifeCycleDependOnParentSkill)
        : Buff(BuffType::Cursed, std::move(targetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
          attackBonus(attackBonus),
          movementSpeedBonus(movementSpeedBonus) {}

    float AttackBonus() const { return attackBonus; }
    float MovementSpeedBonus() const { return movementSpeedBonus; }

private:
    float attackBonus;
    float movementSpeedBonus;
};

// The kinds with no values of their own.
class VanishBuff : public Buff {
public:
    VanishBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate,
               bool isLifeCycleDependOnParentSkill)
        : Buff(BuffType::Vanish, std::move(targetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill) {}
};

class DisableJumpBuff : public Buff {
public:
    DisableJumpBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate,
                    bool isLifeCycleDependOnParentSkill)
        : Buff(BuffType::DisableJump, std::move(targetModeInfo), duration, successRate,
               isLifeCycleDependOnParentSkill) {}
};

class DamageImmuneBuff : public Buff {
public:
    DamageImmuneBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate,
                     bool isLifeCycleDependOnParentSkill)
        : Buff(BuffType::DamageImmune, std::move(targetModeInfo), duration, successRate,
               isLifeCycleDependOnParentSkill) {}
};

class BloodBondBuff : public Buff {
public:
    BloodBondBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate,
                  bool isLifeCycleDependOnParentSkill)
        : Buff(BuffType::BloodBond, std::move(targetModeInfo), duration, successRate,
               isLifeCycleDependOnParentSkill) {}
};

class HardCcImmuneBuff : public Buff {
public:
    HardCcImmuneBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate,
                     bool isLifeCycleDependOnParentSkill)
        : Buff(BuffType::HardCcImmune, std::move(targetModeInfo), duration, successRate,
               isLifeCycleDependOnParentSkill) {}
};

class DamageBlockBuff : public Buff {
public:
    DamageBlockBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, int32_t blockCount,
                    float percentage, bool isLifeCycleDependOnParentSkill)
        : Buff(BuffType::DamageBlock, std::move(targetModeInfo), duration, successRate,
               isLifeCycleDependOnParentSkill),
          blockCount(blockCount),
          percentage(percentage) {}

    int32_t BlockCount() const { return blockCount; }
    float Percentage() const { return percentage; }

private:
    int32_t blockCount;
    float percentage;
};

class KnockbackWeightBuff : public SingleValueBuff {
public:
    KnockbackWeightBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float weight,
                        bool isLifeCycleDependOnParentSkill)
        : SingleValueBuff(BuffType::KnockbackWeight, std::move(targetModeInfo), duration, successRate, weight,
                          isLifeCycleDependOnParentSkill) {}

    float Weight() const { return value; }
};

class KnockdownWeightBuff : public SingleValueBuff {
public:
    KnockdownWeightBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float weight,
                        bool isLifeCycleDependOnParentSkill)
        : SingleValueBuff(BuffType::KnockdownWeight, std::move(targetModeInfo), duration, successRate, weight,
                          isLifeCycleDependOnParentSkill) {}

    float Weight() const { return value; }
};

class SkillCritRateBuff : public SingleValueBuff {
public:
    SkillCritRateBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float rate,
                      bool isLifeCycleDependOnParentSkill)
        : SingleValueBuff(BuffType::SkillCritRate, std::move(targetModeInfo), duration, successRate, rate,
                          isLifeCycleDependOnParentSkill) {}

    float Rate() const { return value; }
};

class HolyBuff : public Buff {
public:
    HolyBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float damageReduction,
             float attackBonus, float instantHp, bool isLifeCycleDependOnParentSkill)
        : Buff(BuffType::Holy, std::move(targetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
          damageReduction(damageReduction),
          attackBonus(attackBonus),
          instantHp(instantHp) {}

    float DamageReduction() const { return damageReduction; }
    float AttackBonus() const { return attackBonus; }
    float InstantHp() const { return instantHp; }

private:
    float damageReduction;
    float attackBonus;
    float instantHp;
};

class WarcryBuff : public Buff {
public:
    WarcryBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float defBonus,
               float attackBonus, bool isLifeCycleDependOnParentSkill)
        : Buff(BuffType::Warcry, std::move(targetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
          defBonus(defBonus),
          attackBonus(attackBonus) {}

    float DefBonus() const { return defBonus; }
    float AttackBonus() const { return attackBonus; }
    void SetDefBonus(float value) { defBonus = value; }
    void SetAttackBonus(float value) { attackBonus = value; }

private:
    float defBonus;
    float attackBonus;
};

class BlessBuff : public Buff {
public:
    BlessBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float defBonus,
              float attackBonus, float heal, bool isLifeCycleDependOnParentSkill)
        : Buff(BuffType::Bless, std::move(targetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
          defBonus(defBonus),
          attackBonus(attackBonus),
          heal(heal) {}

    float DefBonus() const { return defBonus; }
    float AttackBonus() const { return attackBonus; }
    float Heal() const { return heal; }

private:
    float defBonus;
    float attackBonus;
    float heal;
};

class WildHowlBuff : public SingleValueBuff {
public:
    WildHowlBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float atkBonus,
                 bool isLifeCycleDependOnParentSkill)
        : SingleValueBuff(BuffType::WildHowl, std::move(targetModeInfo), duration, successRate, atkBonus,
                          isLifeCycleDependOnParentSkill) {}

    float AtkBonus() const { return value; }
};

class BleedBuff : public Buff {
public:
    BleedBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float damageScale,
              config::DamageType damageType, float interval, bool isLifeCycleDependOnParentSkill)
        : Buff(BuffType::Bleed, std::move(targetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
          damageScale(damageScale),
          damageType(damageType),
          interval(interval) {}

    float DamageScale() const { return damageScale; }
    config::DamageType DamageType() const { return damageType; }
    float Interval() const { return interval; }

private:
    float damageScale;
    config::DamageType damageType;
    float interval;
};

class DarkArcaneBuff : public Buff {
public:
    DarkArcaneBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate,
                   bool isLifeCycleDependOnParentSkill, float skillDurationExtensionPerKill)
        : Buff(BuffType::DarkArcane, std::move(targetModeInfo), duration, successRate,
               isLifeCycleDependOnParentSkill),
          skillDurationExtensionPerKill(skillDurationExtensionPerKill) {}

    float SkillDurationExtensionPerKill() const { return skillDurationExtensionPerKill; }

private:
    float skillDurationExtensionPerKill;
};

class CcImmuneBuff : public Buff {
public:
    CcImmuneBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate,
                 bool isLifeCycleDependOnParentSkill, bool isPurification, bool enableVfx)
        : Buff(BuffType::CcImmune, std::move(targetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
          isPurification(isPurification),
          enableVfx(enableVfx) {}

    bool IsPurification() const { return isPurification; }
    bool EnableVfx() const { return enableVfx; }

private:
    bool isPurification;
    bool enableVfx;
};

class SkillDamageBuff : public SingleValueBuff {
public:
    SkillDamageBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float bonus,
                    bool isLifeCycleDependOnParentSkill)
        : SingleValueBuff(BuffType::SkillDamage, std::move(targetModeInfo), duration, successRate, bonus,
                          isLifeCycleDependOnParentSkill) {}

    float Bonus() const { return value; }
    void SetBonus(float bonus) { value = bonus; }
};

class MagicDamageBlockBuff : public SingleValueBuff {
public:
    MagicDamageBlockBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float bonus,
                         bool isLifeCycleDependOnParentSkill)
        : SingleValueBuff(BuffType::MagicDamageBlock, std::move(targetModeInfo), duration, successRate, bonus,
                          isLifeCycleDependOnParentSkill) {}

    float Bonus() const { return value; }
    void SetBonus(float bonus) { value = bonus; }
};

class InstantHpBuff : public Buff {
public:
    InstantHpBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float point,
                  float percent, bool isShowDamage, bool playVfx, bool isLifeCycleDependOnParentSkill)
        : Buff(BuffType::InstantHp, std::move(targetModeInfo), duration, successRate,
               isLifeCycleDependOnParentSkill),
          point(point),
          percent(percent),
          isShowDamage(isShowDamage),
          playVfx(playVfx) {}

    float Point() const { return point; }
    float Percent() const { return percent; }
    bool IsShowDamage() const { return isShowDamage; }
    bool PlayVfx() const { return playVfx; }
    void SetPoint(float value) { point = value; }
    void SetPercent(float value) { percent = value; }

private:
    float point;
    float percent;
    bool isShowDamage;
    bool playVfx;
};

// The kinds that carry a proportional and a raw bonus.
class TwoBonusBuff : public Buff {
public:
    float Bonus() const { return bonus; }
    float RawBonus() const { return rawBonus; }
    void SetBonus(float value) { bonus = value; }
    void SetRawBonus(float value) { rawBonus = value; }

protected:
    TwoBonusBuff(BuffType type, BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate,
                 float bonus, float rawBonus, bool isLifeCycleDependOnParentSkill)
        : Buff(type, std::move(targetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
          bonus(bonus),
          rawBonus(rawBonus) {}

private:
    float bonus;
    float rawBonus;
};

class DodgeBuff : public TwoBonusBuff {
public:
    DodgeBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float bonus, float rawBonus,
              bool isLifeCycleDependOnParentSkill)
        : TwoBonusBuff(BuffType::Dodge, std::move(targetModeInfo), duration, successRate, bonus, rawBonus,
                       isLifeCycleDependOnParentSkill) {}
};

class DamageReductionBuff : public TwoBonusBuff {
public:
    DamageReductionBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float bonus,
                        float rawBonus, bool isLifeCycleDependOnParentSkill)
        : TwoBonusBuff(BuffType::DamageReduction, std::move(targetModeInfo), duration, successRate, bonus, rawBonus,
                       isLifeCycleDependOnParentSkill) {}
};

class CooldownBuff : public TwoBonusBuff {
public:
    CooldownBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float bonus,
                 float rawBonus, bool playVfx, CooldownModifierMode mode, bool isLifeCycleDependOnParentSkill)
        : TwoBonusBuff(BuffType::Cooldown, std::move(targetModeInfo), duration, successRate, bonus, rawBonus,
                       isLifeCycleDependOnParentSkill),
          playVfx(playVfx),
          mode(mode) {}

    bool PlayVfx() const { return playVfx; }
    CooldownModifierMode Mode() const { return mode; }
    // Which skill the bonus comes from; empty until a skill sets it.
    const std::string& Source() const { return source; }
    void SetSource(std::string value) { source = std::move(value); }

private:
    bool playVfx;
    CooldownModifierMode mode;
    std::string source;
};

class PoisonBuff : public Buff {
public:
    PoisonBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate,
               bool isLifeCycleDependOnParentSkill, float movementSpeedBonus, float damageInterval, float damageScale,
               bool playVfx, std::string fxPath, config::DamageType damageType)
        : Buff(BuffType::Poison, std::move(targetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
          movementSpeedBonus(movementSpeedBonus),
          damageInterval(damageInterval),
          damageScale(damageScale),
          playVfx(playVfx),
          fxPath(std::move(fxPath)),
          damageType(damageType) {}

    float MovementSpeedBonus() const { return movementSpeedBonus; }
    float DamageInterval() const { return damageInterval; }
    float DamageScale() const { return damageScale; }
    bool PlayVfx() const { return playVfx; }
    const std::string& FxPath() const { return fxPath; }
    config::DamageType DamageType() const { return damageType; }

private:
    float movementSpeedBonus;
    float damageInterval;
    float damageScale;
    bool playVfx;
    std::string fxPath;
    config::DamageType damageType;
};

class SilentBuff : public Buff {
public:
    SilentBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate,
               bool isLifeCycleDependOnParentSkill, bool playVfx)
        : Buff(BuffType::Silent, std::move(targetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
          playVfx(playVfx) {}

    bool PlayVfx() const { return playVfx; }

private:
    bool playVfx;
};

// A devour never ends with its skill: the life-cycle flag is always false.
class DevourBuff : public Buff {
public:
    DevourBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate,
               Vector2 runValue, Vector2 dashValue,
               Vector2 jumpValue, DevourDirectionMode directionMode)
        : Buff(BuffType::Devour, std::move(targetModeInfo), duration, successRate, false),
          runValue(runValue),
          dashValue(dashValue),
          jumpValue(jumpValue),
          directionMode(directionMode) {}

    Vector2 RunValue() const { return runValue; }
    Vector2 DashValue() const { return dashValue; }
    Vector2 JumpValue() const { return jumpValue; }
    DevourDirectionMode DirectionMode() const { return directionMode; }

private:
    Vector2 runValue;
    Vector2 dashValue;
    Vector2 jumpValue;
    DevourDirectionMode directionMode;
};

class WarcryFxBuff : public Buff {
public:
    WarcryFxBuff(BuffTargetModeInfoPtr targetModeInfo, float duration, float successRate, float defBonus,
                 float attackBonus, bool isLifeCycleDependOnParentSkill, std::string startupFxPath,
                 std::string activeFxPath, Vector3 offset, Vector3 scale)
        : Buff(BuffType::WarcryFx, std::move(targetModeInfo), duration, successRate, isLifeCycleDependOnParentSkill),
          defBonus(defBonus),
          attackBonus(attackBonus),
          startupFxPath(std::move(startupFxPath)),
          activeFxPath(std::move(activeFxPath)),
          offset(offset),
          scale(scale) {}

    float DefBonus() const { return defBonus; }
    float AttackBonus() const { return attackBonus; }
    const std::string& StartupFxPath() const { return startupFxPath; }
    const std::string& ActiveFxPath() const { return activeFxPath; }
    Vector3 Offset() const { return offset; }
    Vector3 Scale() const { return scale; }
    void SetDefBonus(float value) { defBonus = value; }
    void SetAttackBonus(float value) { attackBonus = value; }

private:
    float defBonus;
    float attackBonus;
    std::string startupFxPath;
    std::string activeFxPath;
    Vector3 offset;
    Vector3 scale;
};

}  // namespace skills
