/*
 * Turns buff records into timed changes of a fighter's stats. OnAttach works out an amount once,
 * from a share of a stat or as an absolute value, and puts it on through a StatChange; being
 * replaced or detached gives it back. Modifiers with an effect also start it at attach, keep it
 * going in Update and end it before the stat is restored. The adapters further down let a modifier
 * read its parameters from a buff, in most cases through a hero's adjustment, and
 * RegisterStatBuffs ties each buff kind to the modifier built for it.
 */
#include "skills/engine/modifiers/StatModifiers.h"

#include "skills/engine/Character.h"
#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/modifiers/BuffModifiers.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

// --- The shared conduct -----------------------------------------------------------------

void SingleStatModifier::Apply(float amount) { change.Apply(target.Stats(), stat, amount); }

// Does nothing when no change is held, so a second ending call has no further effect on the stat.
void SingleStatModifier::GiveBack() { change.GiveBack(target.Stats()); }

// Includes a change this modifier itself still holds, so a share has to be taken before its own
// amount goes on.
float SingleStatModifier::CurrentStat() const { return target.Stats().Current(stat); }

// --- Attack -------------------------------------------------------------------------------

AttackModifier::AttackModifier(std::unique_ptr<const AttackInfo> info, ModifierEntity& target)
    : AttackModifier(std::move(info), target, true) {}

AttackModifier::AttackModifier(std::unique_ptr<const AttackInfo> attackInfo, ModifierEntity& target, bool showsEffect)
    : SingleStatModifier(target, FighterStat::Attack),
      info(Required(std::move(attackInfo), "info")),
      showsEffect(showsEffect),
      vfx(target) {}

float AttackModifier::Duration() const { return info->Duration(); }

// A bonus of exactly 0 counts as a buff.
bool AttackModifier::IsBuff() const { return info->Bonus() >= 0.0f; }

void AttackModifier::OnAttach(Character& character) {
    // An attack of 200 with a bonus of -0.25 gives -50. That amount stays fixed while the modifier
    // is on, even if other modifiers later move the attack.
    Apply(CurrentStat() * info->Bonus());
    // Both switches must agree. The override form turns showsEffect off, so it stays without an
    // effect even though its buff adapter answers true to ShouldPlayVfx.
    if (!showsEffect || !info->ShouldPlayVfx()) return;
    // The base keeps its target private, so derived classes reach it through the accessor.
    ModifierEntity& target = Target();
    vfx.Play(EffectPathOf(target, IsBuff() ? EffectPathIndex::AttackUpLoop : EffectPathIndex::AttackDownLoop),
             target.HeadPivotPosition());
}

void AttackModifier::Update(float dt) {
    TimedModifier::Update(dt);
    // Also runs when OnAttach played nothing, so MoveTo, like Return at the end, has to accept an
    // effect that was never started.
    vfx.MoveTo(Target().HeadPivotPosition());
}

void AttackModifier::OnBeReplaced(Character& character) {
    vfx.Return();
    // The base call is what gives the attack back; an override that left it out would leave the
    // bonus in force.
    SingleStatModifier::OnBeReplaced(character);
}

void AttackModifier::OnDetach(Character& character) {
    vfx.Return();
    SingleStatModifier::OnDetach(character);
}

std::vector<std::any> AttackModifier::Cookies() const { return {info.get()}; }

// --- Prayer ---------------------------------------------------------------------------------

PrayModifier::PrayModifier(std::unique_ptr<const PrayInfo> prayInfo, ModifierEntity& target)
    : info(Required(std::move(prayInfo), "info")), target(target), vfx(target) {}

float PrayModifier::Duration() const { return info->Duration(); }

// The amounts are absolute, so neither depends on the current stats or on the order of the two
// calls. Each stat needs its own StatChange because one holds a single change. The health bonus of
// the record is not applied here.
void PrayModifier::OnAttach(Character& character) {
    attackBonus.Apply(target.Stats(), FighterStat::Attack, info->AttackBonus());
    defBonus.Apply(target.Stats(), FighterStat::Def, info->DefenseBonus());
    vfx.Play(EffectPathOf(target, EffectPathIndex::PrayModifier), target.HeadPivotPosition());
}

void PrayModifier::Update(float dt) {
    TimedModifier::Update(dt);
    vfx.MoveTo(target.Position());
}

// The one way out for replacement and detach alike; anything OnAttach comes to put on has to be
// undone here too.
void PrayModifier::Release() {
    vfx.Return();
    attackBonus.GiveBack(target.Stats());
    defBonus.GiveBack(target.Stats());
}

void PrayModifier::OnBeReplaced(Character& character) { Release(); }

void PrayModifier::OnDetach(Character& character) { Release(); }

std::vector<std::any> PrayModifier::Cookies() const { return {info.get()}; }

// --- Defence ----------------------------------------------------------------------------------

DefModifier::DefModifier(std::unique_ptr<const DefInfo> defInfo, ModifierEntity& target)
    : SingleStatModifier(target, FighterStat::Def), info(Required(std::move(defInfo), "info")), vfx(target) {}

std::string DefModifier::Name() const { return ModifierTypeMethods::Name(ModifierType::Def); }

float DefModifier::Duration() const { return info->Duration(); }

bool DefModifier::IsBuff() const { return info->Bonus() >= 0.0f; }

void DefModifier::OnAttach(Character& character) {
    // A defence of 80 with a bonus of 0.25 gains 20. Unlike attack, there is no switch for the
    // effect: it starts at each attach.
    Apply(CurrentStat() * info->Bonus());
    ModifierEntity& target = Target();
    vfx.Play(EffectPathOf(target, IsBuff() ? EffectPathIndex::DefUpLoop : EffectPathIndex::DefDownLoop),
             target.HeadPivotPosition());
}

void DefModifier::Update(float dt) {
    TimedModifier::Update(dt);
    vfx.MoveTo(Target().HeadPivotPosition());
}

void DefModifier::OnBeReplaced(Character& character) {
    vfx.Return();
    SingleStatModifier::OnBeReplaced(character);
}

void DefModifier::OnDetach(Character& character) {
    vfx.Return();
    SingleStatModifier::OnDetach(character);
}

std::vector<std::any> DefModifier::Cookies() const { return {info.get()}; }

// --- Overrides by a share ---------------------------------------------------------------------

PercentageOverrideModifier::PercentageOverrideModifier(std::unique_ptr<const Info> overrideInfo,
                                                       ModifierEntity& target, FighterStat stat)
    : SingleStatModifier(target, stat), info(Required(std::move(overrideInfo), "info")) {}

float PercentageOverrideModifier::Duration() const { return info->Duration(); }

bool PercentageOverrideModifier::IsBuff() const { return info->Percentage() >= 1.0f; }

// The share is added on top of the stat and does not take its place: a magic resistance of 40 with
// a share of 0.5 gains 20 and reads 60.
void PercentageOverrideModifier::OnAttach(Character& character) { Apply(CurrentStat() * info->Percentage()); }

std::vector<std::any> PercentageOverrideModifier::Cookies() const { return {info.get()}; }

// --- Critical hits -------------------------------------------------------------------------------

CritDamageModifier::CritDamageModifier(std::unique_ptr<const Info> critInfo, ModifierEntity& target)
    : SingleStatModifier(target, FighterStat::CritDamageMultiplier), info(Required(std::move(critInfo), "info")) {}

float CritDamageModifier::Duration() const { return info->Duration(); }

bool CritDamageModifier::IsBuff() const { return info->DamageMultiplier() >= 0.0f; }

// The multiplier is added as it is and not scaled by the current stat: 0.5 on a stat of 1.5 makes
// 2.0.
void CritDamageModifier::OnAttach(Character& character) { Apply(info->DamageMultiplier()); }

std::vector<std::any> CritDamageModifier::Cookies() const { return {info.get()}; }

CritRateModifier::CritRateModifier(std::unique_ptr<const Info> rateInfo, ModifierEntity& target, FighterStat stat)
    : SingleStatModifier(target, stat), info(Required(std::move(rateInfo), "info")) {}

float CritRateModifier::Duration() const { return info->Duration(); }

bool CritRateModifier::IsBuff() const { return info->Rate() >= 0.0f; }

void CritRateModifier::OnAttach(Character& character) { Apply(info->Rate()); }

std::vector<std::any> CritRateModifier::Cookies() const { return {info.get()}; }

// --- Skill damage ---------------------------------------------------------------------------------

SkillDamageModifier::SkillDamageModifier(std::unique_ptr<const Info> skillInfo, ModifierEntity& target)
    : SingleStatModifier(target, FighterStat::SkillDamage),
      info(Required(std::move(skillInfo), "info")),
      vfxManager(target, target.World().EffectTable()) {}

float SkillDamageModifier::Duration() const { return info->Duration(); }

bool SkillDamageModifier::IsBuff() const { return info->Bonus() >= 0.0f; }

void SkillDamageModifier::OnAttach(Character& character) {
    // The share is taken from the base attack but lands on the skill damage stat. With a base
    // attack of 100, a current attack of 150 and a bonus of 0.3 the amount is 30, so attack buffs
    // do not enlarge it.
    Apply(Target().Stats().Base(FighterStat::Attack) * info->Bonus());
    if (info->ShouldPlayVfx()) {
        // The sign of the bonus picks the effect, by the same test that decides whether this is a
        // buff.
        vfxManager.AddVfx(IsBuff() ? EffectPathIndex::SkillDamageUp : EffectPathIndex::SkillDamageDown);
    }
}

void SkillDamageModifier::Update(float dt) {
    TimedModifier::Update(dt);
    vfxManager.Update(dt);
}

void SkillDamageModifier::OnBeReplaced(Character& character) {
    // Ends the effects only; the stat is given back by the base call that follows.
    vfxManager.End();
    SingleStatModifier::OnBeReplaced(character);
}

void SkillDamageModifier::OnDetach(Character& character) {
    vfxManager.End();
    SingleStatModifier::OnDetach(character);
}

std::vector<std::any> SkillDamageModifier::Cookies() const { return {info.get()}; }

namespace {

// The attack kinds always show their effect. The rate of a plain attack
// buff passes through the hero's attack-bonus rate; an attack override keeps
// its configured rate.
template <class Record, BuffValueAdjust adjustRate>
class AttackFromBuff : public AttackModifier::AttackInfo, OnAdjustedBuff<Record> {
public:
    using OnAdjustedBuff<Record>::OnAdjustedBuff;
    float SuccessRate() const override {
        const float rate = this->buff->SuccessRate();
        // Decided at compile time, so the call through the member pointer is not even instantiated
        // when the pointer is null.
        if constexpr (adjustRate == nullptr) {
            return rate;
        } else {
            return (this->Adjustment().*adjustRate)(rate);
        }
    }
    float Duration() const override { return this->buff->Duration(); }
    // Goes through the adjustment handed to the constructor, which is separate from the adjustRate
    // of the template: one shapes the bonus, the other the success rate.
    float Bonus() const override { return this->Adjusted(this->buff->Values().bonus); }
    bool ShouldPlayVfx() const override { return true; }
};

// Reads the buff unchanged: no adjustment of the hero enters, so a bonus of 0.2 in the record is
// the bonus applied.
class DefFromBuff : public DefModifier::DefInfo, OnBuff<DefBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    float Bonus() const override { return buff->Values().bonus; }
};

class CritDamageFromBuff : public CritDamageModifier::Info, OnAdjustedBuff<CritDamageBuff> {
public:
    using OnAdjustedBuff::OnAdjustedBuff;
    float Duration() const override { return buff->Duration(); }
    // The adjusted value also decides IsBuff, so the sign that counts is the one after the
    // adjustment.
    float DamageMultiplier() const override { return Adjusted(buff->Values().damageMultiplier); }
};

template <class Record>
class RateFromBuff : public CritRateModifier::Info, OnAdjustedBuff<Record> {
public:
    using OnAdjustedBuff<Record>::OnAdjustedBuff;
    float Duration() const override { return this->buff->Duration(); }
    // Serves both the critical and the skill critical chance; the record type and the adjustment
    // given at registration tell them apart.
    float Rate() const override { return this->Adjusted(this->buff->Values().rate); }
};

// Skill damage always shows its effect.
class SkillDamageFromBuff : public SkillDamageModifier::Info, OnBuff<SkillDamageBuff> {
public:
    using OnBuff::OnBuff;
    float SuccessRate() const override { return buff->SuccessRate(); }
    float Duration() const override { return buff->Duration(); }
    float Bonus() const override { return buff->Values().bonus; }
    bool ShouldPlayVfx() const override { return true; }
};

// A modifier of the kind on a record that reads the buff through one of the
// hero's adjustments.
template <class Modifier, class Info, BuffValueAdjust adjust>
auto AdjustedMaker() {
    // The adjustment is a template argument, so the lambda captures nothing. The buff moves into
    // the record and the record into the modifier, which keeps a reference to the target; the
    // target must therefore outlive it.
    return [](auto buff, const BuffModifierSources& s) {
        return std::make_shared<Modifier>(std::make_unique<Info>(std::move(buff), s.adjustment, adjust), s.target);
    };
}

}  // namespace

void RegisterStatBuffs(BuffMakers& makers) {
    using A = ModifierStatsAdjustment;
    // Attack is the one kind here with two adjustments: the template argument shapes the success
    // rate, the last argument the bonus.
    makers.Add<AttackBuff>(AdjustedMaker<AttackModifier, AttackFromBuff<AttackBuff, &A::AdjustAttackBonusSuccessRate>,
                                         &A::AdjustAttackBonus>());
    // Written out because this record takes the buff alone, while AdjustedMaker also passes an
    // adjustment to the constructor. Skill damage below does the same.
    makers.Add<DefBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<DefModifier>(std::make_unique<DefFromBuff>(std::move(buff)), s.target);
    });
    makers.Add<CritDamageBuff>(
        AdjustedMaker<CritDamageModifier, CritDamageFromBuff, &A::AdjustCritDamageOverrideMultiplier>());
    // The null pointer leaves the success rate as configured, while the bonus is still adjusted.
    makers.Add<AttackOverrideBuff>(
        AdjustedMaker<AttackOverrideModifier, AttackFromBuff<AttackOverrideBuff, nullptr>,
                      &A::AdjustAttackOverrideBonus>());
    makers.Add<CritRateOverrideBuff>(
        AdjustedMaker<CritRateOverrideModifier, RateFromBuff<CritRateOverrideBuff>, &A::AdjustCritRateOverride>());
    // Defence and magic resistance share one adapter and differ in record, modifier and
    // adjustment. These three must match, since the adapter would take another hero adjustment of
    // the same signature without complaint.
    makers.Add<DefOverrideBuff>(
        AdjustedMaker<DefOverrideModifier, ShareFromBuff<DefOverrideBuff>, &A::AdjustDefOverride>());
    makers.Add<MagicResistOverrideBuff>(
        AdjustedMaker<MagicResistOverrideModifier, ShareFromBuff<MagicResistOverrideBuff>, &A::AdjustMagicResistOverride>());
    makers.Add<SkillCritRateBuff>(
        AdjustedMaker<SkillCritRateModifier, RateFromBuff<SkillCritRateBuff>, &A::AdjustSkillCritRate>());
    makers.Add<SkillDamageBuff>([](auto buff, const BuffModifierSources& s) {
        return std::make_shared<SkillDamageModifier>(std::make_unique<SkillDamageFromBuff>(std::move(buff)), s.target);
    });
}

}  // namespace skills
