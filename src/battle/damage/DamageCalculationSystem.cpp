/*
 * Resolves the hits queued on each fighter's health component, after the fighter's own
 * regeneration for the step. A hit is popped, calculated into hit.result, adjusted by the target's
 * modifiers and then applied. Applying it writes the new health first; on-hit modifiers, the
 * caster's heals, events, presentation and death follow and read that value. The calculation, the
 * modifiers and the hit sound all receive the same random source, so moving one of these steps can
 * change the rolls of the others.
 */
#include "battle/damage/DamageCalculationSystem.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "battle/BattleUtils.h"
#include "battle/SpawnedMonsterComponents.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/DamageOnHitModifiers.h"
#include "battle/damage/DamagePresentation.h"
#include "core/ecs/EntityWorld.h"
#include "helpers/PlayerPrefsX.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/modifiers/MitigationModifiers.h"
#include "skills/engine/modifiers/ModifierEntity.h"

namespace battle {

namespace {

bool IsInDeathStatus(const core::Entity& entity) {
    const auto* status = entity.GetComponent<CharacterStatusComponent>();
    return status != nullptr && status->CurStatus != nullptr && status->CurStatus->CharacterStatus() == Status::Death;
}

// The record of the fighter's oldest ongoing modifier of the type, or none.
template <class Info>
const Info* OngoingModifierInfo(const skills::Character& character, skills::ModifierType type) {
    // This test has to come first, because the lookup below returns the modifier itself and has no
    // way to say there is none.
    if (!character.HasOngoingModifierOfType(type)) return nullptr;
    const std::vector<std::any> cookies = character.FindOngoingModifierOfType(type).Cookies();
    if (cookies.empty()) return nullptr;
    // The cast must name the stored type exactly: a cookie holding anything but a const Info
    // pointer gives null, just as an empty list does.
    const auto* info = std::any_cast<const Info*>(&cookies.front());
    return info ? *info : nullptr;
}

}  // namespace

DamageCalculationSystem::DamageCalculationSystem(config::BattleMode battleMode, bool subscribeSimTime,
                                                 Services services)
    : ComponentProcessingSystem(subscribeSimTime),
      battleMode(battleMode),
      services(services),
      heals(services.modifierWorld) {
    // Both options are read once here and kept; a change in the settings takes effect when the
    // matching update method is called again.
    UpdateDisplayDamageText();
    UpdateDisplayDeathEffects();
}

void DamageCalculationSystem::UpdateDisplayDamageText() {
    isDisableDamageText = helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::DISABLE_DAMAGE_TEXT, false);
}

void DamageCalculationSystem::UpdateDisplayDeathEffects() {
    isDisableDeathEffects = helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::DISABLE_DEATH_EFFECTS, false);
}

void DamageCalculationSystem::Process(core::Entity& entity, HealthComponent& health, float deltaTime) {
    // A disabled fighter neither recovers nor takes hits, and its queue waits until it is enabled.
    if (!entity.IsEnabled()) return;
    AutoRecoveryHp(entity, health, deltaTime);
    // Out of line: most fighters take no hit at a given tick.
    if (health.HasPendingDamage()) ResolvePendingDamage(entity, health);
}

void DamageCalculationSystem::ResolvePendingDamage(core::Entity& entity, HealthComponent& health) {
    // The conditions are tested again before each hit, so once one kills, the remaining hits stay
    // in the queue unresolved.
    while (health.HasPendingDamage() && health.IsAlive() && !IsInDeathStatus(entity)) {
        DamageInfo hit = health.PopPendingDamage();
        // The caster may have left the world since the hit was queued. The hit still lands, and
        // the steps below test for null.
        core::Entity* caster = World().GetEntity(hit.casterId);
        // A windbox skips the calculation and keeps the result it was queued with; it changes no
        // health.
        if (!hit.IsWindbox()) Calculate(hit, caster, entity, health);
        PostDamageCalculation(hit, caster, entity, health);
    }
}

void DamageCalculationSystem::AutoRecoveryHp(core::Entity& entity, HealthComponent& health, float deltaTime) {
    battle::AutoRecoveryHp& recovery = health.autoRecoveryHp;
    // At full health the timer stands still rather than resetting, so the next recovery continues
    // from where it stopped.
    if (recovery.point <= 0.0f || health.CurHealth() >= health.MaxHealth()) return;
    // The healing step adds no time of its own. With steps of 0.25 s, four steps bring the timer
    // to 1.0 and the fifth heals and starts again from 0.
    if (recovery.time >= 1.0f) {
        recovery.time = 0.0f;
        heals.Heal(entity.Id(), 0.0f, recovery.point, skills::EffectPathIndex::HpPerSecond, /*playFx=*/false,
                   /*enableHud=*/false);
    } else {
        recovery.time += deltaTime;
    }
}

DamageData DamageCalculationSystem::GenerateDamageData(const DamageInfo& hit, core::Entity* caster,
                                                       const HealthComponent& health) const {
    DamageData data;
    data.DamageSource = hit.damageSource;
    data.DamageType = hit.damageType;
    data.rawDamage = hit.damage;
    data.ImmuneTypes = hit.targetImmuneTypes;
    data.isHealer = hit.IsHealer;
    data.isIgnoreDef = hit.isIgnoreDef;
    data.isCcImmune = hit.isCcImmune;
    data.targetBaseDamageReduction = health.CurDamageReduction();
    data.targetDef = health.CurDef();
    data.targetMagicResist = health.CurMagicResist();
    data.targetDamageBlock = health.CurDamageBlockPerAttack();
    data.targetMagicDamageBarrier = health.CurMagicDamageBarrier();
    data.targetDodgeChance = health.DodgeChance();
    data.targetBlockChance = health.blockChance;
    // Without a caster, or without its attack component, these fields keep the defaults of
    // DamageData.
    if (const AttackComponent* attack = caster ? caster->GetComponent<AttackComponent>() : nullptr) {
        data.critRate = attack->CurCritChance();
        data.critDamageMul = attack->CurCritDamageMul();
        data.skillCritRate = attack->CurSkillCritChance();
        data.skillCritDamageMul = attack->CurSkillCritDamageMul();
        data.pvpDamageBonus = attack->CurPvpDamageBonus;
        // This is the attacker's own miss chance, stored in a field named for the target; a
        // negative value counts as 0.
        data.targetMissChance = std::max(attack->originalMissChance, 0.0f);
    }
    data.SetBattleMode(battleMode);
    return data;
}

void DamageCalculationSystem::Calculate(DamageInfo& hit, core::Entity* caster, core::Entity& target,
                                        HealthComponent& health) {
    DamageData data = GenerateDamageData(hit, caster, health);
    DamageCalculateResult result = DamageUtils::GetFinalDamage(data, services.random);
    // The modifiers work on the local result, which must be stored in the hit afterwards; only the
    // effect offset is written to the hit directly.
    AdjustByTargetModifiers(hit, result);
    hit.result = result;
    if (caster != nullptr && caster->Tag() == BattleUtils::BOSS_TAG && !hit.IsHealer) {
        // Applied after the target's modifiers, on what they left. A reduction of 0.3 turns 100
        // into 70, and one above 1 gives 0 rather than negative damage.
        hit.result.damage *= std::max(0.0f, 1.0f - health.bossDamageReduction);
    }
}

// Applies up to three modifiers in a fixed order, each working on what the one before left:
// distance replaces the damage, then the percentage reduction and the limited block scale it. A
// target without a skill character has none of them.
void DamageCalculationSystem::AdjustByTargetModifiers(DamageInfo& hit, DamageCalculateResult& result) {
    skills::Character* target = CharacterOf(hit.targetId);
    if (target == nullptr) return;
    if (const skills::Character* caster = CharacterOf(hit.casterId)) {
        using DistanceInfo = skills::ReduceDamageByDistanceModifier::ReduceDamageByDistanceInfo;
        if (const auto* info =
                OngoingModifierInfo<DistanceInfo>(*target, skills::ModifierType::ReduceDamageByDistance)) {
            const float facing = caster->FacingDirection() < 0.0f ? -1.0f : 1.0f;
            // Distance is measured from the projectile's leading edge, half its width ahead of its
            // centre. Flying right at x 10 with width 2, the edge is at 11, and a target at 15 is
            // 4 away.
            const float colliderFront = hit.collidedProjectilePosition.x + facing * hit.collidedProjectileSize.x * 0.5f;
            const float distance = std::fabs(target->Position().x - colliderFront);
            if (distance > info->Distance()) {
                // Beyond the limit the calculated damage is discarded for a roll between the
                // modifier's two bounds.
                result.damage = services.random.RandomRange(info->From(), info->To());
                // Moves the effect half the distance back towards the projectile: at distance 4
                // that is -2 when the caster faces right and +2 when it faces left.
                hit.beHitVfxOffsetOnXAxis = facing * (distance * -0.5f);
            }
        }
    }
    if (!result.isHealer) {
        using PercentageInfo = skills::ReduceDamagePercentageModifier::Info;
        if (const auto* info =
                OngoingModifierInfo<PercentageInfo>(*target, skills::ModifierType::ReduceDamagePercentage)) {
            // A reduction of 0.25 turns 80 into 60; one above 1 stops at 0.
            result.damage = std::max(0.0f, result.damage - result.damage * info->Reduction());
        }
    }
    if (target->HasOngoingModifierOfType(skills::ModifierType::DamageBlock)) {
        auto* block = dynamic_cast<skills::DamageBlockModifier*>(
            &target->FindOngoingModifierOfType(skills::ModifierType::DamageBlock));
        const auto* info =
            OngoingModifierInfo<skills::DamageBlockModifier::Info>(*target, skills::ModifierType::DamageBlock);
        // With a BlockCount of 3 the block acts while HitCount is 0, 1 or 2. OnBeHit is called
        // only for hits that it reduces.
        if (block != nullptr && info != nullptr && block->HitCount() < info->BlockCount()) {
            block->OnBeHit();
            result.damage -= result.damage * info->ReductionByPercentage();
        }
    }
}

void DamageCalculationSystem::PostDamageCalculation(DamageInfo& hit, core::Entity* caster, core::Entity& target,
                                                    HealthComponent& health) {
    const float change = hit.IsWindbox() ? 0.0f : hit.GetFinalHealthChange();
    const float before = health.CurHealth();
    // The change is subtracted, so a positive one is a loss and a negative one a gain. Health 30
    // with a change of 50 ends at 0; health 90 of 100 with a change of -20 ends at 100.
    health.SetCurHealth(std::clamp(before - change, 0.0f, health.MaxHealth()));
    const bool alive = health.IsAlive();

    const AttackComponent* casterAttack = caster ? caster->GetComponent<AttackComponent>() : nullptr;
    // The resolving loop takes hits only while the target lives, so a target that is dead here was
    // killed by this hit.
    if (change > 0.0f && !alive && casterAttack != nullptr && casterAttack->originalHpPercentPerKill > 0.0f) {
        heals.Heal(caster->Id(), casterAttack->originalHpPercentPerKill, 0.0f, skills::EffectPathIndex::HpPerKill,
                   /*playFx=*/true, /*enableHud=*/true);
    }
    const bool landed = hit.result.IsDamageDealtSuccessfully();
    // The callback gets the health really lost after clamping, with a gain as a negative number.
    // It is not called for a killing hit.
    if (!hit.IsWindbox() && alive && landed && hit.onDamageDealt) hit.onDamageDealt(before - health.CurHealth());
    // A windbox takes no health yet still brings its modifiers, while another hit must have taken
    // some. A target that died or is immune to crowd control gets none.
    if ((change > 0.0f || hit.IsWindbox()) && alive && landed && !hit.result.isCcImmune) {
        ApplyOnHitModifiers(hit, services.random, services.modifierWorld);
    }
    OnCasterPostDamageCalculation(hit, caster);
    OnAfterTakingHpChange(hit, caster, target, health, change);
}

void DamageCalculationSystem::OnCasterPostDamageCalculation(const DamageInfo& hit, core::Entity* caster) {
    // Heals, windboxes and hits on oneself earn the caster nothing.
    if (caster == nullptr || hit.IsHealer || hit.IsWindbox()) return;
    const AttackComponent* attack = caster->GetComponent<AttackComponent>();
    if (attack == nullptr || hit.casterId == hit.targetId) return;
    if (const float hpPerHit = attack->CurHpPerHit(); hpPerHit > 0.0f) {
        heals.Heal(caster->Id(), 0.0f, hpPerHit, skills::EffectPathIndex::HpPerHit, /*playFx=*/true,
                   /*enableHud=*/true);
    }
    if (const float lifeSteal = attack->CurLifeSteal(); lifeSteal > 0.0f) {
        // The share is taken from the calculated damage, not from the health really lost: with a
        // life steal of 0.2, a hit of 50 returns 10 even when the target had only 5 left.
        heals.Heal(caster->Id(), 0.0f, lifeSteal * hit.result.damage, skills::EffectPathIndex::LifeSteal,
                   /*playFx=*/true, /*enableHud=*/false);
    }
}

void DamageCalculationSystem::OnAfterTakingHpChange(const DamageInfo& hit, core::Entity* caster, core::Entity& target,
                                                    HealthComponent& health, float change) {
    // Listeners run after the new health is written but before EntityDie, so a killing hit reaches
    // them ahead of the death events. Heals raise this event but not the two damage events below.
    if (!hit.IsWindbox()) events.onEntityTakeHpChange.Raise(hit);
    if (!hit.IsHealer && !hit.IsWindbox()) {
        events.On_EntityBeDealDamage.Raise(hit.targetId, hit.casterId, change, hit.damageSource);
        events.On_EntityDealDamage.Raise(hit.casterId, change);
    }
    PlayHitEffects(hit);
    if (hit.enableHud && !hit.IsWindbox()) SetHUDIndicator(hit, health);
    // Only a survivor flashes; a killing hit goes on to EntityDie instead.
    if (change > 0.0f && health.IsAlive()) services.presentation.SetHitFlash(target, hit.damageType);
    if (!health.IsAlive()) EntityDie(caster, &target);
    if (hit.result.isCrit) services.presentation.ShakeCamera();
    if (target.Tag() == BattleUtils::MAIN_CHARACTER_TAG) {
        events.updateMainCharacterHealth.Raise(health.CurHealth() / health.MaxHealth());
    }
}

void DamageCalculationSystem::PlayHitEffects(const DamageInfo& hit) {
    DamagePresentation& presentation = services.presentation;
    // Healing has one sound and no hit effect, so it leaves before the result flags are looked at.
    if (hit.IsHealer) {
        presentation.PlaySfx(av::UISfx::HP_RECOVERY);
        return;
    }
    if (hit.IsWindbox()) return;
    const DamageCalculateResult& result = hit.result;
    if (result.isImmune) {
        presentation.PlayVfx(hit, skills::EffectPathIndex::BeHitImmune);
        presentation.PlaySfx(av::UISfx::BEHIT_IMMUNE);
    } else if (result.isDodge) {
        presentation.PlayVfx(hit, skills::EffectPathIndex::Dodge);
        presentation.PlaySfx(av::UISfx::DODGE);
    } else if (!isDisableDeathEffects) {
        // The death-effects option governs ordinary hits too: while it is set, neither this branch
        // nor the next runs, but immune and dodge above still show.
        if (result.isBlock) {
            // A block that leaves no damage is heard but not seen.
            if (result.damage > 0.0f) presentation.PlayBeHitEffect(hit, /*blocked=*/true);
            presentation.PlaySfx(av::UISfx::DAMAGE_BLOCKED);
        } else {
            if (hit.playBeHitVfx && result.damage > 0.0f) presentation.PlayBeHitEffect(hit, /*blocked=*/false);
            // The sound always takes its draw, listed state sounds or not.
            services.random.RandomHit(1.0f);
            presentation.PlayBeHitSoundFx(hit, services.random);
        }
    }
}

// Immune, dodge and miss are tested in that order and show one text without touching the health
// bar; all other results go to the bar.
void DamageCalculationSystem::SetHUDIndicator(const DamageInfo& hit, const HealthComponent& health) {
    const DamageCalculateResult& result = hit.result;
    if (result.isImmune) {
        services.presentation.ShowStatusText(hit, HitStatusText::Immune);
    } else if (result.isDodge) {
        services.presentation.ShowStatusText(hit, HitStatusText::Dodge);
    } else if (result.isMiss) {
        services.presentation.ShowStatusText(hit, HitStatusText::Miss);
    } else {
        services.presentation.ChangeHp(hit, health.CurHealth(), health.MaxHpForDisplay(), !isDisableDamageText);
    }
}

void DamageCalculationSystem::EntityDie(core::Entity* attacker, core::Entity* defender) {
    if (defender == nullptr) return;
    if (HealthComponent* health = defender->GetComponent<HealthComponent>()) {
        // The main character is not put into the death status here; only its last attacker is
        // recorded. Other fighters change to the death status at once.
        if (defender->Tag() != BattleUtils::MAIN_CHARACTER_TAG) {
            health->ChangeToDeath(DeathReason::Normally);
        } else {
            // The word stays when there is no attacker or the attacker has no monster id.
            health->LastAttacker = "null";
            if (attacker != nullptr) {
                if (const auto* monsterId = attacker->GetComponent<MonsterIdEntityComponent>()) {
                    health->LastAttacker = monsterId->ConfigId();
                }
            }
        }
    }
    // Raised for the main character as well, and after the status change, so listeners find other
    // fighters already marked as dead.
    events.entityDeathEvent.Raise(*defender);
    if (attacker != nullptr && !events.onEntityDeathByAttacker.Empty()) {
        // Either pointer may be null when that side has no skill character, so listeners must test
        // both.
        events.onEntityDeathByAttacker.Raise(CharacterOf(attacker->Id()), CharacterOf(defender->Id()));
    }
}

skills::Character* DamageCalculationSystem::CharacterOf(int32_t entityId) const {
    skills::ModifierEntity* entity = services.modifierWorld.GetEntity(entityId);
    return entity ? entity->SkillCharacter() : nullptr;
}

}  // namespace battle
