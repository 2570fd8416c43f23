/*
 * Steers the caster at an enemy and ends both caster and skill on the first contact. Three paths
 * lead to the same death routine: a hit on targets, a hit on an obstacle, and landing after an
 * airborne cast. The cast must come first, because it stores the components the direction request
 * needs and whether the caster was in the air. Interrupting and finishing both end the debug
 * boxes.
 */
#include "skills/kinds/SuicideMeleeSkill.h"

#include <exception>

#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/StraightMeleeHits.h"

namespace skills {

SuicideMeleeSkill::SuicideMeleeSkill(const Dependencies& dependencies)
    : DefaultSkill(dependencies), gizmosDrawRequestByProjectiles(EntityWorld()) {}

void SuicideMeleeSkill::OnCast(skills::Character& caster) {
    DefaultSkill::OnCast(caster);
    // Only the animation is guarded, so a failure in it still lets the components below be stored.
    // Without them the direction request would fail.
    try {
        caster.PlayAnimation(Required(SkillData().SkillConfig().get(), "skillConfig").animationName);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
    core::Entity& me = Required(Required(EntityWorld(), "entityWorld").GetEntity(caster.Id()), "caster entity");
    movementComponent = &Required(me.GetComponent<battle::MovementComponent>(), "MovementComponent");
    characterMediatorComponent =
        &Required(me.GetComponent<battle::CharacterMediatorComponent>(), "CharacterMediatorComponent");
    // Taken once at the cast, so a caster that starts on the ground and leaves it later does not
    // die on landing.
    isFlying = !caster.IsOnGround();
}

void SuicideMeleeSkill::OnFinish(skills::Character&) { gizmosDrawRequestByProjectiles.End(); }

void SuicideMeleeSkill::OnProjectileHitTargets(Projectile& projectile,
                                               std::span<skills::Character* const> hitTargets) {
    // The default handling must come first so that the hit is dealt before the caster dies and the
    // skill is interrupted. An empty target list does not kill.
    DefaultSkill::OnProjectileHitTargets(projectile, hitTargets);
    if (!hitTargets.empty()) Suicide();
}

void SuicideMeleeSkill::OnProjectileHitObstacles(Projectile&, std::span<Obstacle* const>) { Suicide(); }

void SuicideMeleeSkill::Interrupt() {
    DefaultSkill::Interrupt();
    gizmosDrawRequestByProjectiles.End();
}

Vector3 SuicideMeleeSkill::DirectionTowardTarget(bool) {
    const skills::Character& caster = Required(Character(), "character");
    const skills::Character* nearest = FindNearestTarget();
    Required(movementComponent, "MovementComponent").velocity.x = 0.0f;
    // A facing of exactly 0 counts as right, as does a direction without a horizontal part in the
    // update below. An enemy 3 to the left and 4 up gives (-0.6, 0.8, 0), and the caster faces
    // left.
    direction = nearest != nullptr ? (nearest->Position() - caster.Position()).Normalized()
                                   : Vector3{caster.FacingDirection() < 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f};
    Required(characterMediatorComponent, "CharacterMediatorComponent")
        .UpdateDirection(direction.x < 0.0f ? battle::Direction::Left : battle::Direction::Right);
    return direction;
}

void SuicideMeleeSkill::OnUpdate(float) {
    const skills::Character* caster = Character();
    if (isFlying && caster != nullptr && caster->IsOnGround()) {
        Suicide();
        // The interruption has already ended the debug boxes, so there is nothing left to follow.
        return;
    }
    gizmosDrawRequestByProjectiles.Follow();
}

void SuicideMeleeSkill::Suicide() {
    // A caster, world, entity or health that is gone is passed over instead of failing, and the
    // skill is still interrupted below.
    if (const skills::Character* caster = Character(); caster != nullptr && EntityWorld() != nullptr) {
        if (core::Entity* me = EntityWorld()->GetEntity(caster->Id())) {
            if (auto* health = me->GetComponent<battle::HealthComponent>()) {
                health->ChangeToDeath(battle::DeathReason::InstantKill);
            }
        }
    }
    // Several hit boxes may touch something one after another, so a skill that is already
    // interrupted is not interrupted again.
    if (!IsInterrupted()) Interrupt();
}

battle::DamageInfo SuicideMeleeSkill::ConstructDamageInfo(EventFrame& eventFrame, int32_t hitTargetId,
                                                          Projectile& projectile) {
    return StraightHitDamageInfo(*this, FrameDamageOn(eventFrame, hitTargetId), hitTargetId, projectile);
}

std::vector<std::shared_ptr<Projectile>> SuicideMeleeSkill::OnLaunchProjectiles(EventFrame& ef) {
    const skills::Damage& damage = Required(ef.Damage(), "Damage");
    const auto* melee = dynamic_cast<const MeleeDamage*>(&damage);
    const float ttl = damage.TimeToLive();
    float shapeDuration = ttl + kDebugShapeExtraSeconds;
    // With a time to live of 0.2 the box shows for 1.2 seconds, or for 0.2 when the true length is
    // asked for. With a time to live of 0 the true length becomes 0.03. A damage that is not melee
    // passes here and is refused by the launch below.
    if (melee != nullptr && melee->ShowTrueGizmo()) shapeDuration = ttl > 0.0f ? ttl : ttl + kTrueDebugShapeMinimumSeconds;
    return LaunchHitboxesWithDebugShapes(*this, ef, gizmosDrawRequestByProjectiles, shapeDuration);
}

}  // namespace skills
