#include "skills/engine/modifiers/BuffModifiers.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/modifiers/ActionLockModifiers.h"
#include "skills/engine/modifiers/CooldownModifiers.h"
#include "skills/engine/modifiers/DamageOverTimeModifiers.h"
#include "skills/engine/modifiers/DriftModifiers.h"
#include "skills/engine/modifiers/HealingModifiers.h"
#include "skills/engine/modifiers/HoldingModifiers.h"
#include "skills/engine/modifiers/ImmunityModifiers.h"
#include "skills/engine/modifiers/KnockModifiers.h"
#include "skills/engine/modifiers/MaxHealthModifiers.h"
#include "skills/engine/modifiers/MitigationModifiers.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"
#include "skills/engine/modifiers/MovementSpeedModifiers.h"
#include "skills/engine/modifiers/ShoutModifiers.h"
#include "skills/engine/modifiers/StatModifiers.h"

namespace skills {

namespace {

using Adjust = float (ModifierStatsAdjustment::*)(float) const;

// The part every record built on a buff shares: the buff itself, read live.
template <class Record>
class OnBuff {
public:
    explicit OnBuff(std::shared_ptr<const Record> buff) : buff(std::move(buff)) {}

protected:
    std::shared_ptr<const Record> buff;
};

// A value of the buff passed through one of the hero's adjustments.
template <class Record>
class OnAdjustedBuff : public OnBuff<Record> {
public:
    OnAdjustedBuff(std::shared_ptr<const Record> buff, std::shared_ptr<const ModifierStatsAdjustment> adjustment,
                   Adjust adjust)
        : OnBuff<Record>(std::move(buff)), adjustment(std::move(adjustment)), adjust(adjust) {}

protected:
    float Adjusted(float value) const { return ((*adjustment).*adjust)(value); }

private:
    std::shared_ptr<const ModifierStatsAdjustment> adjustment;
    Adjust adjust;
};

class ImmuneFromBuff : public ImmuneModifier::ImmuneInfo, OnBuff<ImmuneBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    bool ShouldPlayLoopVfx() const override { return buff->PlayLoopVfx(); }
    bool ShouldPlayFlashVfx() const override { return buff->PlayFlashVfx(); }
    bool Physical() const override { return buff->Physical(); }
    bool Magical() const override { return buff->Magical(); }
    bool Pure() const override { return buff->Pure(); }
    bool IsLifeCycleDependOnParentSkill() const override { return buff->IsLifeCycleDependOnParentSkill(); }
};

class MovementSpeedFromBuff : public MovementSpeedModifier::MovementSpeedInfo, OnBuff<MovementSpeedBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    float Bonus() const override { return buff->Bonus(); }
    bool ShouldPlayVfx() const override { return buff->PlayVfx(); }
    bool IsLifeCycleDependOnParentSkill() const override { return buff->IsLifeCycleDependOnParentSkill(); }
};

// The attack kinds always show their effect.
template <class Record>
class AttackFromBuff : public AttackModifier::AttackInfo, OnAdjustedBuff<Record> {
public:
    using OnAdjustedBuff<Record>::OnAdjustedBuff;
    float SuccessRate() const override { return this->buff->SuccessRate(); }
    float Duration() const override { return this->buff->Duration(); }
    float Bonus() const override { return this->Adjusted(this->buff->Bonus()); }
    bool ShouldPlayVfx() const override { return true; }
};

class DefFromBuff : public DefModifier::DefInfo, OnBuff<DefBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    float Bonus() const override { return buff->Bonus(); }
};

class BurnFromBuff : public BurnModifier::BurnInfo, OnBuff<BurnBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    float Interval() const override { return buff->Interval(); }
    float DamageScale() const override { return buff->DamageScale(); }
    bool ShouldPlayVfx() const override { return buff->PlayVfx(); }
};

class HpFromBuff : public HpModifier::HpInfo, OnBuff<HpBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    float Interval() const override { return buff->Interval(); }
    float Percent() const override { return buff->Percent(); }
};

class ReduceByDistanceFromBuff : public ReduceDamageByDistanceModifier::ReduceDamageByDistanceInfo,
                                 OnBuff<ReduceDamageByDistanceBuff> {
public:
    using OnBuff::OnBuff;
    float Duration() const override { return buff->Duration(); }
    float Distance() const override { return buff->Distance(); }
    float From() const override { return buff->From(); }
    float To() const override { return buff->To(); }
};

class ReducePercentageFromBuff : public ReduceDamagePercentageModifier::Info,
                                 OnAdjustedBuff<ReduceDamagePercentageBuff> {
public:
    using OnAdjustedBuff::OnAdjustedBuff;
    float Duration() const override { return buff->Duration(); }
    float Reduction() const override { return Adjusted(buff->Reduction()); }
};

class CritDamageFromBuff : public CritDamageModifier::Info, OnAdjustedBuff<CritDamageBuff> {
public:
    using OnAdjustedBuff::OnAdjustedBuff;
    float Duration() const override { return buff->Duration(); }
    float DamageMultiplier() const override { return Adjusted(buff->DamageMultiplier()); }
};

template <class Record>
class RateFromBuff : public CritRateModifier::Info, OnAdjustedBuff<Record> {
public:
    using OnAdjustedBuff<Record>::OnAdjustedBuff;
    float Duration() const override { return this->buff->Duration(); }
    float Rate() const override { return this->Adjusted(this->buff->Rate()); }
};

template <class Record>
class ShareFromBuff : public PercentageOverrideModifier::Info, OnAdjustedBuff<Record> {
public:
    using OnAdjustedBuff<Record>::OnAdjustedBuff;
    float Duration() const override { return this->buff->Duration(); }
    float Percentage() const override { return this->Adjusted(this->buff->Percentage()); }
};

class VanishFromBuff : public VanishModifier::Info, OnBuff<VanishBuff> {
public:
    using OnBuff::OnBuff;
    float Duration() const override { return buff->Duration(); }
};

class DamageBlockFromBuff : public DamageBlockModifier::Info, OnBuff<DamageBlockBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    int32_t BlockCount() const override { return buff->BlockCount(); }
    float ReductionByPercentage() const override { return buff->Percentage(); }
};

template <class Record>
class WeightFromBuff : public KnockWeightModifier::Info, OnBuff<Record> {
public:
    using OnBuff<Record>::OnBuff;
    float SuccessRate() const override { return this->buff->SuccessRate(); }
    float Duration() const override { return this->buff->Duration(); }
    float Weight() const override { return this->buff->Weight(); }
};

// The shouts and blessings also carry the casting skill's power.
template <class Record>
class ScaledOnBuff : public OnBuff<Record> {
public:
    ScaledOnBuff(std::shared_ptr<const Record> buff, float scalePower)
        : OnBuff<Record>(std::move(buff)), scalePower(scalePower) {}

protected:
    float scalePower;
};

class HolyFromBuff : public HolyModifier::Info, ScaledOnBuff<HolyBuff> {
public:
    using ScaledOnBuff::ScaledOnBuff;
    float DamageReduction() const override { return buff->DamageReduction(); }
    float AttackBonus() const override { return buff->AttackBonus(); }
    float InstantHp() const override { return buff->InstantHp(); }
    float Duration() const override { return buff->Duration(); }
    float ScalePower() const override { return scalePower; }
};

class WarcryFromBuff : public WarcryModifier::Info, ScaledOnBuff<WarcryBuff> {
public:
    using ScaledOnBuff::ScaledOnBuff;
    float DefBonus() const override { return buff->DefBonus(); }
    float AtkBonus() const override { return buff->AttackBonus(); }
    float Duration() const override { return buff->Duration(); }
    float ScalePower() const override { return scalePower; }
};

class WarcryFxFromBuff : public WarcryFxModifier::Info, ScaledOnBuff<WarcryFxBuff> {
public:
    using ScaledOnBuff::ScaledOnBuff;
    float DefBonus() const override { return buff->DefBonus(); }
    float AtkBonus() const override { return buff->AttackBonus(); }
    float Duration() const override { return buff->Duration(); }
    float ScalePower() const override { return scalePower; }
    std::string StartupFxPath() const override { return buff->StartupFxPath(); }
    std::string ActiveFxPath() const override { return buff->ActiveFxPath(); }
    Vector3 Offset() const override { return buff->Offset(); }
    Vector3 Scale() const override { return buff->Scale(); }
};

class BlessFromBuff : public BlessModifier::Info, ScaledOnBuff<BlessBuff> {
public:
    using ScaledOnBuff::ScaledOnBuff;
    float AtkBonus() const override { return buff->AttackBonus(); }
    float DefBonus() const override { return buff->DefBonus(); }
    float HealBonus() const override { return buff->Heal(); }
    float ScalePower() const override { return scalePower; }
    float Duration() const override { return buff->Duration(); }
};

class WildHowlFromBuff : public WildHowlModifier::Info, ScaledOnBuff<WildHowlBuff> {
public:
    using ScaledOnBuff::ScaledOnBuff;
    float AtkBonus() const override { return buff->AtkBonus(); }
    float Duration() const override { return buff->Duration(); }
    float ScalePower() const override { return scalePower; }
};

// Skill damage, dodge and damage reduction always show their effect.
class SkillDamageFromBuff : public SkillDamageModifier::Info, OnBuff<SkillDamageBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    float Bonus() const override { return buff->Bonus(); }
    bool ShouldPlayVfx() const override { return true; }
};

class MagicDamageBlockFromBuff : public MagicDamageBlockModifier::Info, OnBuff<MagicDamageBlockBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    float Bonus() const override { return buff->Bonus(); }
};

class InstantHpFromBuff : public InstantHpModifierWithText::Info, OnBuff<InstantHpBuff> {
public:
    InstantHpFromBuff(std::shared_ptr<const InstantHpBuff> buff, std::string effectPath)
        : OnBuff(std::move(buff)), effectPath(std::move(effectPath)) {}
    float Percentage() const override { return buff->Percent(); }
    float Point() const override { return buff->Point(); }
    std::string EffectPath() const override { return effectPath; }

private:
    std::string effectPath;
};

template <class Info>
class TwoBonusFromBuff : public Info, OnBuff<TwoBonusBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    float Bonus() const override { return buff->Bonus(); }
    float RawBonus() const override { return buff->RawBonus(); }
    bool ShouldPlayVfx() const override { return true; }
};

class CooldownFromBuff : public CooldownModifier::Info, OnBuff<CooldownBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    CooldownModifier::Mode Mode() const override { return buff->Mode(); }
    float Percentage() const override { return buff->Bonus(); }
    float RawValue() const override { return buff->RawBonus(); }
    bool ShouldPlayVfx() const override { return buff->PlayVfx(); }
    std::string Source() const override { return buff->Source(); }
};

class PoisonFromBuff : public PoisonModifier::Info, OnBuff<PoisonBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    float MovementSpeedBonus() const override { return buff->MovementSpeedBonus(); }
    float DamageInterval() const override { return buff->DamageInterval(); }
    float DamageScale() const override { return buff->DamageScale(); }
    bool ShouldPlayVfx() const override { return buff->PlayVfx(); }
    std::string FxPath() const override { return buff->FxPath(); }
    config::DamageType DamageType() const override { return buff->DamageType(); }
};

class SilentFromBuff : public SilentModifier::Info, OnBuff<SilentBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    bool PlayVfx() const override { return buff->PlayVfx(); }
};

class DevourFromBuff : public DevourModifier::Info, OnBuff<DevourBuff> {
public:
    using OnBuff::OnBuff;
    float Duration() const override { return buff->Duration(); }
    Vector2 RunValue() const override { return buff->RunValue(); }
    Vector2 DashValue() const override { return buff->DashValue(); }
    Vector2 JumpValue() const override { return buff->JumpValue(); }
    DevourModifier::DirectionMode DirectionMode() const override { return buff->DirectionMode(); }
};

template <class Record>
std::shared_ptr<const Record> As(const std::shared_ptr<const Buff>& buff) {
    auto record = std::dynamic_pointer_cast<const Record>(buff);
    if (!record) {
        throw core::ArgumentError(
            fmt::format("The record of a buff of type '{0}' is not of its type's class", helpers::EnumToString(buff->Type())));
    }
    return record;
}

}  // namespace

std::shared_ptr<Modifier> CreateModifierOfBuff(const std::shared_ptr<const Buff>& buff,
                                               const BuffModifierSources& sources) {
    core::NotNullReference::Check(buff, "buff");
    core::NotNullReference::Check(sources.adjustment, "adjustment");
    const auto& adjustment = sources.adjustment;
    ModifierEntity& target = sources.target;
    const ModifierEntity& caster = sources.caster;
    const float duration = buff->Duration();
    const bool tied = buff->IsLifeCycleDependOnParentSkill();

    switch (buff->Type()) {
        case BuffType::Immune:
            return std::make_shared<ImmuneModifier>(std::make_shared<ImmuneFromBuff>(As<ImmuneBuff>(buff)), target);
        case BuffType::MovementSpeed:
            return std::make_shared<MovementSpeedModifier>(
                std::make_shared<MovementSpeedFromBuff>(As<MovementSpeedBuff>(buff)), target);
        case BuffType::Attack:
            return std::make_shared<AttackModifier>(
                std::make_shared<AttackFromBuff<AttackBuff>>(As<AttackBuff>(buff), adjustment,
                                                             &ModifierStatsAdjustment::AdjustAttackBonus),
                target);
        case BuffType::Def:
            return std::make_shared<DefModifier>(std::make_shared<DefFromBuff>(As<DefBuff>(buff)), target);
        case BuffType::Burn:
            return std::make_shared<BurnModifier>(std::make_shared<BurnFromBuff>(As<BurnBuff>(buff)), caster, target);
        case BuffType::Hp:
            return std::make_shared<HpModifier>(std::make_shared<HpFromBuff>(As<HpBuff>(buff)), target);
        case BuffType::ReduceDamageByDistance:
            return std::make_shared<ReduceDamageByDistanceModifier>(
                std::make_shared<ReduceByDistanceFromBuff>(As<ReduceDamageByDistanceBuff>(buff)));
        case BuffType::ReduceDamagePercentage:
            return std::make_shared<ReduceDamagePercentageModifier>(
                std::make_shared<ReducePercentageFromBuff>(
                    As<ReduceDamagePercentageBuff>(buff), adjustment,
                    &ModifierStatsAdjustment::AdjustReduceDamagePercentageReduction),
                target.World());
        case BuffType::CritDamageOverride:
            return std::make_shared<CritDamageModifier>(
                std::make_shared<CritDamageFromBuff>(As<CritDamageBuff>(buff), adjustment,
                                                     &ModifierStatsAdjustment::AdjustCritDamageOverrideMultiplier),
                target);
        case BuffType::AttackOverride:
            return std::make_shared<AttackOverrideModifier>(
                std::make_shared<AttackFromBuff<AttackOverrideBuff>>(As<AttackOverrideBuff>(buff), adjustment,
                                                                     &ModifierStatsAdjustment::AdjustAttackOverrideBonus),
                target);
        case BuffType::CritRateOverride:
            return std::make_shared<CritRateOverrideModifier>(
                std::make_shared<RateFromBuff<CritRateOverrideBuff>>(As<CritRateOverrideBuff>(buff), adjustment,
                                                                     &ModifierStatsAdjustment::AdjustCritRateOverride),
                target);
        case BuffType::MaxHpOverride:
            return std::make_shared<MaxHpOverrideModifier>(
                std::make_shared<ShareFromBuff<MaxHpOverrideBuff>>(As<MaxHpOverrideBuff>(buff), adjustment,
                                                                   &ModifierStatsAdjustment::AdjustMaxHpOverride),
                target, adjustment->AutoRecoveryHpAfterAdjust());
        case BuffType::DefOverride:
            return std::make_shared<DefOverrideModifier>(
                std::make_shared<ShareFromBuff<DefOverrideBuff>>(As<DefOverrideBuff>(buff), adjustment,
                                                                 &ModifierStatsAdjustment::AdjustDefOverride),
                target);
        case BuffType::MagicResistOverride:
            return std::make_shared<MagicResistOverrideModifier>(
                std::make_shared<ShareFromBuff<MagicResistOverrideBuff>>(
                    As<MagicResistOverrideBuff>(buff), adjustment, &ModifierStatsAdjustment::AdjustMagicResistOverride),
                target);
        case BuffType::Vanish:
            return std::make_shared<VanishModifier>(std::make_shared<VanishFromBuff>(As<VanishBuff>(buff)));
        case BuffType::DamageBlock:
            return std::make_shared<DamageBlockModifier>(std::make_shared<DamageBlockFromBuff>(As<DamageBlockBuff>(buff)),
                                                         target);
        case BuffType::KnockbackWeight:
            return std::make_shared<KnockbackWeightModifier>(
                std::make_shared<WeightFromBuff<KnockbackWeightBuff>>(As<KnockbackWeightBuff>(buff)), target);
        case BuffType::KnockdownWeight:
            return std::make_shared<KnockdownWeightModifier>(
                std::make_shared<WeightFromBuff<KnockdownWeightBuff>>(As<KnockdownWeightBuff>(buff)), target);
        case BuffType::SkillCritRate:
            return std::make_shared<SkillCritRateModifier>(
                std::make_shared<RateFromBuff<SkillCritRateBuff>>(As<SkillCritRateBuff>(buff), adjustment,
                                                                  &ModifierStatsAdjustment::AdjustSkillCritRate),
                target);
        case BuffType::Holy:
            return std::make_shared<HolyModifier>(std::make_shared<HolyFromBuff>(As<HolyBuff>(buff), sources.scalePower),
                                                  target);
        case BuffType::Warcry:
            return std::make_shared<WarcryModifier>(
                std::make_shared<WarcryFromBuff>(As<WarcryBuff>(buff), sources.scalePower), target);
        case BuffType::Bless:
            return std::make_shared<BlessModifier>(
                std::make_shared<BlessFromBuff>(As<BlessBuff>(buff), sources.scalePower), target);
        case BuffType::WildHowl:
            return std::make_shared<WildHowlModifier>(
                std::make_shared<WildHowlFromBuff>(As<WildHowlBuff>(buff), sources.scalePower), target);
        case BuffType::DisableJump:
            return std::make_shared<DisableJumpModifier>(std::make_shared<DisableJumpModifier::Info>(duration, tied));
        case BuffType::DarkArcane:
            return std::make_shared<DarkArcaneModifier>(std::make_shared<DarkArcaneModifier::Info>(
                duration, tied,
                adjustment->AdjustDarkArcaneDurationExtension(As<DarkArcaneBuff>(buff)->SkillDurationExtensionPerKill())));
        case BuffType::CcImmune: {
            const auto record = As<CcImmuneBuff>(buff);
            return std::make_shared<CcImmuneModifier>(
                std::make_shared<CcImmuneModifier::Info>(duration, tied, record->IsPurification(), record->EnableVfx()),
                target);
        }
        case BuffType::DamageImmune:
            return std::make_shared<DamageImmuneModifier>(std::make_shared<DamageImmuneModifier::Info>(duration, tied));
        case BuffType::SkillDamage:
            return std::make_shared<SkillDamageModifier>(std::make_shared<SkillDamageFromBuff>(As<SkillDamageBuff>(buff)),
                                                         target);
        case BuffType::MagicDamageBlock:
            return std::make_shared<MagicDamageBlockModifier>(
                std::make_shared<MagicDamageBlockFromBuff>(As<MagicDamageBlockBuff>(buff)), target);
        case BuffType::InstantHp: {
            const auto record = As<InstantHpBuff>(buff);
            return std::make_shared<InstantHpModifierWithText>(
                std::make_shared<InstantHpFromBuff>(record, EffectPathOf(target, EffectPathIndex::HpLoop)), target,
                record->PlayVfx(), record->IsShowDamage());
        }
        case BuffType::Dodge:
            return std::make_shared<DodgeModifier>(
                std::make_shared<TwoBonusFromBuff<DodgeModifier::Info>>(As<DodgeBuff>(buff)), target);
        case BuffType::DamageReduction:
            return std::make_shared<DamageReductionModifier>(
                std::make_shared<TwoBonusFromBuff<DamageReductionModifier::Info>>(As<DamageReductionBuff>(buff)),
                target);
        case BuffType::Cooldown:
            return std::make_shared<CooldownModifier>(std::make_shared<CooldownFromBuff>(As<CooldownBuff>(buff)), target);
        case BuffType::HardCcImmune:
            return std::make_shared<HardCcImmuneModifier>(std::make_shared<HardCcImmuneModifier::Info>(duration, tied));
        case BuffType::Poison:
            return std::make_shared<PoisonModifier>(std::make_shared<PoisonFromBuff>(As<PoisonBuff>(buff)), caster,
                                                    target);
        case BuffType::Silent:
            return std::make_shared<SilentModifier>(std::make_shared<SilentFromBuff>(As<SilentBuff>(buff)), target);
        case BuffType::Devour: {
            // The caster pushes: its place stands for the projectile, its facing
            // for the projectile's velocity.
            const Vector3 casterPosition = caster.Position();
            const Vector3 push{static_cast<float>(caster.FacingDirection()), 0.0f, 0.0f};
            return std::make_shared<DevourModifier>(std::make_shared<DevourFromBuff>(As<DevourBuff>(buff)), caster,
                                                    target, casterPosition, push);
        }
        case BuffType::WarcryFx:
            return std::make_shared<WarcryFxModifier>(
                std::make_shared<WarcryFxFromBuff>(As<WarcryFxBuff>(buff), sources.scalePower), target);
        case BuffType::Cursed:
        case BuffType::Freeze:
        case BuffType::Scream:
        case BuffType::ColdBurn:
        case BuffType::Shock:
        case BuffType::Bleed:
        case BuffType::BloodBond:
        case BuffType::Frost:
        case BuffType::Bubble:
            break;
    }
    throw core::ArgumentError("Cannot create buff of type: " + helpers::EnumToString(buff->Type()));
}

}  // namespace skills
