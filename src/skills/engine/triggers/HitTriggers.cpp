/*
 * Answers the hits the holder deals, with a stacking attack bonus, an extra hit, a kill or a
 * forced cast. The first two read a weapon configuration found in OnBind and rely on their updates
 * to bind. The other two are given their configuration when made, and bind at the hit itself.
 * Extra damage goes out as a TriggerHit through the world.
 */
#include "skills/engine/triggers/HitTriggers.h"

#include <algorithm>
#include <exception>
#include <ranges>

#include "core/DLog.h"
#include "core/Errors.h"
#include "skills/engine/Character.h"
#include "skills/engine/status/ModifierType.h"

namespace skills {

void HitTargetAttackBuffEventTrigger::OnBind() {
    config = FindWeaponConfig(TriggerType::OnHitTarget, ModifierConfigType::HitTargetAttackBuff);
    MakeEffectManager();
    FindIcon(ModifierVisualType::InnateFighter);
}

void HitTargetAttackBuffEventTrigger::OnUpdate(float dt) {
    if (!Bind() || !config) return;
    UpdateEffects(dt);
    if (!bonus.Running()) return;
    if (bonus.CountDown(dt)) {
        OnEnd();
        EndEffects();
        return;
    }
    ShowRemaining(bonus.Remaining());
}

void HitTargetAttackBuffEventTrigger::OnHitTarget(Character&, DamageSource) {
    // A failed draw changes nothing: it adds no stack and does not prolong a running bonus.
    if (!IsBound() || !config || !Chance(config->successRate)) return;
    bonus.Start(config->duration);
    if (stack >= config->stack || !stats) return;
    stack += 1;
    // With base attack 200 and scalePower 0.05 a stack adds 10, however many are already held.
    AddStat(attackStacks, FighterStat::Attack, Base(FighterStat::Attack) * config->scalePower);
    if (stack == 1) PlayEffect(EffectPathIndex::InnateFighterFx);
}

void HitTargetAttackBuffEventTrigger::OnEnd() {
    attackStacks.RemoveAll();
    // Cleared with the stat changes, so that the next run can stack from 0 again.
    stack = 0;
    bonus.Stop();
}

void HitTargetDealDamageEventTrigger::OnBind() {
    config = FindWeaponConfig(TriggerType::OnHitTarget, ModifierConfigType::HitTargetDealDamage);
}

void HitTargetDealDamageEventTrigger::OnHitTarget(Character& target, DamageSource) {
    if (!IsBound() || !config || !Chance(config->successRate)) return;
    target.OnBeHit(holder, false);
    // Immunity stops the damage only; the hit notice above and the effect below still happen.
    if (!target.HasOngoingModifierOfType(ModifierType::DamageImmune)) {
        TriggerHit hit;
        hit.caster = holder;
        hit.damage = config->scalePower * Current(FighterStat::Attack);
        hit.playBeHitVfx = false;
        hit.ignoreDef = true;
        world.ReceiveDamage(target, hit);
    }
    // A failure to find or spawn the effect is logged and goes no further, as the damage has
    // already been dealt.
    try {
        const EffectEditorInfo& weakness = world.Effects().GetEffectEditorInfo(EffectPathIndex::WeaknessFx);
        if (!weakness.path.empty()) world.SpawnEffect(weakness.path, world.AnchorPosition(target, weakness.effectPos));
    } catch (const std::exception& error) {
        core::DLog::LogError(core::DescribeException(error));
    }
}

void HitTargetInstantKillEventTrigger::OnHitTarget(Character& target, DamageSource) {
    if (!Bind()) return;
    // The chance is drawn for any target.
    if (!Chance(config.successRate) || world.MonsterIdOf(target) != config.targetId) return;
    TriggerHit hit;
    hit.source = DamageSource::BasicAttack;
    hit.caster = holder;
    // The kill is a very large hit sent through the ordinary damage path, not a direct change of
    // health.
    hit.damage = killingDamage;
    hit.enableHud = false;
    world.ReceiveDamage(target, hit);
}

void HitTargetCastKillEventTrigger::OnHitTarget(Character& target, DamageSource) {
    if (!Bind() || !hitTargetCastKillConfig) return;
    if (std::ranges::find(firedOn, target.Id()) != firedOn.end()) return;
    const HitTargetCastSkillConfig& config = *hitTargetCastKillConfig;
    if (world.MonsterIdOf(target) != config.targetId) return;
    const std::string skillId = world.ActiveEquippedSkillId(target, config.skillOrder);
    for (const std::string& running : target.OngoingSkills()) {
        // Leaves before the target is recorded, so a monster already running this skill can still
        // be made to cast it by a later hit.
        if (running == skillId) return;
    }
    // Recorded before the interrupt and the cast, so another hit during either of them finds the
    // target listed and stops.
    firedOn.push_back(target.Id());
    if (!config.dontInterruptCurrentSkill) {
        // An empty id means that nothing is being channelled, so there is nothing to interrupt.
        const std::string channelling = target.ShowChannelingSkillId();
        if (!channelling.empty()) target.InterruptSkill(channelling);
    }
    world.CastSkillInput(target, config.skillOrder, skillId);
}

}  // namespace skills
