/*
 * Answers each basic-attack hit of the hero with a second hit, sent straight to the target's
 * HealthComponent instead of through an event frame. The damage is worked out at the moment of the
 * hit, and the weakness effect is played only after it was sent.
 */
#include "skills/heroes/Ancient/Ancient7002Skill.h"

#include <exception>
#include <optional>

#include "battle/damage/AttackComponent.h"
#include "battle/damage/DamageInfo.h"
#include "battle/damage/HealthComponent.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "skills/assembly/SkillData.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/heroes/Ancient/RelicEffects.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Ancient {

void Ancient7002Skill::OnHitTargetEvent(skills::Character& target, DamageSource damageSource) {
    DefaultMeleeSkill::OnHitTargetEvent(target, damageSource);
    skills::Character* hero = Character();
    // The added hit carries DamageSource::Skill, so this test would also stop it from triggering
    // another one if it were reported here.
    if (damageSource != DamageSource::BasicAttack || hero == nullptr || EntityWorld() == nullptr) return;
    target.OnBeHit(hero, false);
    if (SkillUtils::IsCharacterDamageImmune(target)) return;
    core::Entity* heroEntity = EntityWorld()->GetEntity(hero->Id());
    core::Entity* targetEntity = EntityWorld()->GetEntity(target.Id());
    const auto* attack = heroEntity != nullptr ? heroEntity->GetComponent<battle::AttackComponent>() : nullptr;
    auto* health = targetEntity != nullptr ? targetEntity->GetComponent<battle::HealthComponent>() : nullptr;
    if (attack == nullptr || health == nullptr) return;
    // The stat is a factor on the current attack, so changes to the hero's attack during the skill
    // count: 200 attack with a stat of 0.3 adds 60.
    const float amount =
        attack->CurAttackDamage() * SkillData().GetExtraStat(config::SkillExtraStatType::additionalDmg);
    health->ReceiveDamage(battle::DamageInfo(DamageSource::Skill, SkillData().DamageType(), hero->Id(), target.Id(),
                                             amount, false, false));
    PlayWeaknessFx(*targetEntity);
}

void Ancient7002Skill::PlayWeaknessFx(const core::Entity& target) {
    // The damage has already been dealt here, so a failing effect is caught and cannot break off
    // the handling of the hit.
    try {
        HackToolsForEffector* paths = Environment().EffectPaths();
        if (paths == nullptr) return;
        const EffectEditorInfo& entry = paths->GetEffectEditorInfo(EffectPathIndex::WeaknessFx);
        if (entry.path.empty()) return;
        const std::optional<Vector3> at = BodyPoint(target, entry.effectPos);
        // A target without a body point for this layer shows no mark.
        if (at) SpawnEffectAt(Environment(), entry.path, *at);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

}  // namespace skills::Ancient
