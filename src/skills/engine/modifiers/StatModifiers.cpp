#include "skills/engine/modifiers/StatModifiers.h"

#include "skills/engine/Character.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

// --- The shared conduct -----------------------------------------------------------------

void SingleStatModifier::Apply(float amount) { change.Apply(target.Stats(), stat, amount); }

void SingleStatModifier::GiveBack() { change.GiveBack(target.Stats()); }

float SingleStatModifier::CurrentStat() const { return target.Stats().Current(stat); }

// --- Attack -------------------------------------------------------------------------------

AttackModifier::AttackModifier(std::shared_ptr<const AttackInfo> info, ModifierEntity& target)
    : AttackModifier(std::move(info), target, true) {}

AttackModifier::AttackModifier(std::shared_ptr<const AttackInfo> attackInfo, ModifierEntity& target, bool showsEffect)
    : SingleStatModifier(target, FighterStat::Attack),
      info(Required(std::move(attackInfo), "info")),
      showsEffect(showsEffect),
      vfx(target) {}

float AttackModifier::Duration() const { return info->Duration(); }

bool AttackModifier::IsBuff() const { return info->Bonus() >= 0.0f; }

void AttackModifier::OnAttach(Character& character) {
    Apply(CurrentStat() * info->Bonus());
    if (!showsEffect || !info->ShouldPlayVfx()) return;
    ModifierEntity& target = Target();
    vfx.Play(EffectPathOf(target, IsBuff() ? EffectPathIndex::AttackUpLoop : EffectPathIndex::AttackDownLoop),
             target.HeadPivotPosition());
}

void AttackModifier::Update(float dt) {
    TimedModifier::Update(dt);
    vfx.MoveTo(Target().HeadPivotPosition());
}

void AttackModifier::OnBeReplaced(Character& character) {
    vfx.Return();
    SingleStatModifier::OnBeReplaced(character);
}

void AttackModifier::OnDetach(Character& character) {
    vfx.Return();
    SingleStatModifier::OnDetach(character);
}

std::vector<std::any> AttackModifier::Cookies() const { return {info}; }

// --- Prayer ---------------------------------------------------------------------------------

PrayModifier::PrayModifier(std::shared_ptr<const PrayInfo> prayInfo, ModifierEntity& target)
    : info(Required(std::move(prayInfo), "info")), target(target), vfx(target) {}

float PrayModifier::Duration() const { return info->Duration(); }

void PrayModifier::OnAttach(Character& character) {
    attackBonus.Apply(target.Stats(), FighterStat::Attack, info->AttackBonus());
    defBonus.Apply(target.Stats(), FighterStat::Def, info->DefenseBonus());
    vfx.Play(EffectPathOf(target, EffectPathIndex::PrayModifier), target.HeadPivotPosition());
}

void PrayModifier::Update(float dt) {
    TimedModifier::Update(dt);
    vfx.MoveTo(target.Position());
}

void PrayModifier::Release() {
    vfx.Return();
    attackBonus.GiveBack(target.Stats());
    defBonus.GiveBack(target.Stats());
}

void PrayModifier::OnBeReplaced(Character& character) { Release(); }

void PrayModifier::OnDetach(Character& character) { Release(); }

std::vector<std::any> PrayModifier::Cookies() const { return {info}; }

// --- Defence ----------------------------------------------------------------------------------

DefModifier::DefModifier(std::shared_ptr<const DefInfo> defInfo, ModifierEntity& target)
    : SingleStatModifier(target, FighterStat::Def), info(Required(std::move(defInfo), "info")), vfx(target) {}

std::string DefModifier::Name() const { return ModifierTypeMethods::Name(ModifierType::Def); }

float DefModifier::Duration() const { return info->Duration(); }

bool DefModifier::IsBuff() const { return info->Bonus() >= 0.0f; }

void DefModifier::OnAttach(Character& character) {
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

std::vector<std::any> DefModifier::Cookies() const { return {info}; }

// --- Overrides by a share ---------------------------------------------------------------------

PercentageOverrideModifier::PercentageOverrideModifier(std::shared_ptr<const Info> overrideInfo,
                                                       ModifierEntity& target, FighterStat stat)
    : SingleStatModifier(target, stat), info(Required(std::move(overrideInfo), "info")) {}

float PercentageOverrideModifier::Duration() const { return info->Duration(); }

bool PercentageOverrideModifier::IsBuff() const { return info->Percentage() >= 1.0f; }

void PercentageOverrideModifier::OnAttach(Character& character) { Apply(CurrentStat() * info->Percentage()); }

std::vector<std::any> PercentageOverrideModifier::Cookies() const { return {info}; }

// --- Critical hits -------------------------------------------------------------------------------

CritDamageModifier::CritDamageModifier(std::shared_ptr<const Info> critInfo, ModifierEntity& target)
    : SingleStatModifier(target, FighterStat::CritDamageMultiplier), info(Required(std::move(critInfo), "info")) {}

float CritDamageModifier::Duration() const { return info->Duration(); }

bool CritDamageModifier::IsBuff() const { return info->DamageMultiplier() >= 0.0f; }

void CritDamageModifier::OnAttach(Character& character) { Apply(info->DamageMultiplier()); }

std::vector<std::any> CritDamageModifier::Cookies() const { return {info}; }

CritRateModifier::CritRateModifier(std::shared_ptr<const Info> rateInfo, ModifierEntity& target, FighterStat stat)
    : SingleStatModifier(target, stat), info(Required(std::move(rateInfo), "info")) {}

float CritRateModifier::Duration() const { return info->Duration(); }

bool CritRateModifier::IsBuff() const { return info->Rate() >= 0.0f; }

void CritRateModifier::OnAttach(Character& character) { Apply(info->Rate()); }

std::vector<std::any> CritRateModifier::Cookies() const { return {info}; }

// --- Skill damage ---------------------------------------------------------------------------------

SkillDamageModifier::SkillDamageModifier(std::shared_ptr<const Info> skillInfo, ModifierEntity& target)
    : SingleStatModifier(target, FighterStat::SkillDamage),
      info(Required(std::move(skillInfo), "info")),
      vfxManager(target, target.World().EffectTable()) {}

float SkillDamageModifier::Duration() const { return info->Duration(); }

bool SkillDamageModifier::IsBuff() const { return info->Bonus() >= 0.0f; }

void SkillDamageModifier::OnAttach(Character& character) {
    Apply(Target().Stats().Base(FighterStat::Attack) * info->Bonus());
    if (info->ShouldPlayVfx()) {
        vfxManager.AddVfx(IsBuff() ? EffectPathIndex::SkillDamageUp : EffectPathIndex::SkillDamageDown);
    }
}

void SkillDamageModifier::Update(float dt) {
    TimedModifier::Update(dt);
    vfxManager.Update(dt);
}

void SkillDamageModifier::OnBeReplaced(Character& character) {
    vfxManager.End();
    SingleStatModifier::OnBeReplaced(character);
}

void SkillDamageModifier::OnDetach(Character& character) {
    vfxManager.End();
    SingleStatModifier::OnDetach(character);
}

std::vector<std::any> SkillDamageModifier::Cookies() const { return {info}; }

}  // namespace skills
