/*
 * Slows a fighter for a time and, depending on the kind, adds damage to the hits it takes or
 * changes its attack. Both modifiers apply their changes in OnAttach, keep their effect on the
 * moving target in Update and undo everything in one Release, which replacement and detachment
 * share. The change objects remember what was applied, so Release needs no amounts.
 */
#include "skills/engine/modifiers/HinderingModifiers.h"

#include "skills/engine/modifiers/DamageInfo.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/modifiers/ModifierSupport.h"

namespace skills {

// --- Shock ------------------------------------------------------------------------

ShockModifier::ShockModifier(std::unique_ptr<const ShockInfo> shockInfo, const ModifierEntity& caster,
                             ModifierEntity& target)
    : info(Required(std::move(shockInfo), "shockInfo")), target(target), casterId(caster.Id()), vfx(target) {}

float ShockModifier::Duration() const { return info->Duration(); }

void ShockModifier::OnAttach(Character& character) {
    runSpeed.Apply(target, character, info->MovementSpeedBonus());
    vfx.Play(EffectPathOf(target, EffectPathIndex::Shock), target.BodyPosition());
}

void ShockModifier::Update(float dt) {
    TimedModifier::Update(dt);
    vfx.MoveTo(target.BodyPosition());
}

void ShockModifier::OnTargetTakingDamage(float damage) {
    DamageInfo hit;
    hit.damageSource = DamageSource::Skill;
    hit.damageType = config::DamageType::Pure;
    // The added hit counts for whoever cast the shock, not for the dealer of the hit that set it
    // off. Only the id is kept, so the caster need not outlive the shock. With an amplifier of
    // 0.3, a hit of 200 adds 60.
    hit.casterId = casterId;
    hit.targetId = target.Id();
    hit.damage = info->AdditionalDamageAmplifier() * damage;
    hit.hitPosition = target.Position();
    hit.playBeHitVfx = true;
    target.ReceiveDamage(hit);
}

void ShockModifier::Release(Character& character) {
    vfx.Return();
    runSpeed.GiveBack(target, character);
}

void ShockModifier::OnBeReplaced(Character& character) { Release(character); }

void ShockModifier::OnDetach(Character& character) { Release(character); }

std::vector<std::any> ShockModifier::Cookies() const { return {info.get()}; }

// --- Curse ----------------------------------------------------------------------------

CurseModifier::CurseModifier(std::unique_ptr<const Info> curseInfo, ModifierEntity& target)
    : info(Required(std::move(curseInfo), "info")), target(target), vfx(target) {}

float CurseModifier::Duration() const { return info->Duration(); }

void CurseModifier::OnAttach(Character& character) {
    runSpeed.Apply(target, character, info->MovementSpeedBonus());
    FighterStats& stats = target.Stats();
    // The share is taken once, from the attack with other changes already in it, and stays fixed:
    // at a current attack of 80, a bonus of -0.25 asks for a change of -20, whatever happens to
    // the attack later.
    attackBonus.Apply(stats, FighterStat::Attack, stats.Current(FighterStat::Attack) * info->AttackBonus());
    if (info->ShouldPlayVfx()) vfx.Play(EffectPathOf(target, EffectPathIndex::Cursed), target.HeadPivotPosition());
    SwitchMaterials(target, MaterialLook::Cursed);
}

void CurseModifier::Update(float dt) {
    if (IsFinish()) return;
    TimedModifier::Update(dt);
    vfx.MoveTo(target.HeadPivotPosition());
}

void CurseModifier::Release(Character& character) {
    vfx.Return();
    SwitchMaterials(target, MaterialLook::Original);
    runSpeed.GiveBack(target, character);
    // Giving the change back here lets a curse attached afterwards take its share of an attack
    // without this one.
    attackBonus.GiveBack(target.Stats());
}

void CurseModifier::OnBeReplaced(Character& character) { Release(character); }

void CurseModifier::OnDetach(Character& character) { Release(character); }

std::vector<std::any> CurseModifier::Cookies() const { return {info.get()}; }

}  // namespace skills
