/*
 * Runs a two-phase move, a smash down and a return, steered by how many times a direction has been
 * requested. The cast looks up the movement component that the first request needs, so it must
 * come before it. Launched hit boxes register debug boxes in the shared shape holder, and each
 * update moves those along.
 */
#include "skills/kinds/StoneFormSkill.h"

#include <exception>

#include "battle/movement/MovementComponent.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/PresentationPayloads.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/StraightMeleeHits.h"

namespace skills {

StoneFormSkill::StoneFormSkill(const Dependencies& dependencies)
    : DefaultSkill(dependencies), gizmosDrawRequestByProjectiles(EntityWorld()) {}

void StoneFormSkill::OnCast(skills::Character& caster) {
    DefaultSkill::OnCast(caster);
    caster.PlayAnimation(Required(SkillData().SkillConfig().get(), "skillConfig").animationName);
    core::Entity& me = Required(Required(EntityWorld(), "entityWorld").GetEntity(caster.Id()), "caster entity");
    movementComponent = &Required(me.GetComponent<battle::MovementComponent>(), "MovementComponent");
}

void StoneFormSkill::PlayVfx(EventFrame& ef) {
    // The effect is only decoration, so a missing template or object is logged here and does not
    // stop the skill.
    try {
        const skills::Character& caster = Required(Character(), "character");
        const ObjectTemplate& effectTemplate = Required(Required(ef.Vfx(), "Vfx").VfxTemplate().get(), "Vfx template");
        platform::engine::SceneObject& effect =
            Required(Environment().InstantiateSceneObject(effectTemplate), "Vfx object");
        effect.GetTransform().SetPosition(caster.Position());
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

Vector3 StoneFormSkill::DirectionTowardTarget(bool) {
    const skills::Character& caster = Required(Character(), "character");
    ++directionRequestCount;
    Vector3 goal = positionAtStartOfSmashing;
    // The count is only ever raised, so the smash branch runs once in the life of the skill
    // object. The start must be stored now, before the caster moves, because later requests aim at
    // it. With level ground at height 0, a caster at (4, 6) gets (0, -1, 0), and a later request
    // from (4, 0) gets (0, 1, 0).
    if (directionRequestCount == 1) {
        positionAtStartOfSmashing = caster.Position();
        goal = Environment().ClampPositionToGround(caster.Position());
        Required(movementComponent, "MovementComponent").velocity.x = 0.0f;
    }
    direction = (goal - caster.Position()).Normalized();
    return direction;
}

void StoneFormSkill::OnUpdate(float) { gizmosDrawRequestByProjectiles.Follow(); }

battle::DamageInfo StoneFormSkill::ConstructDamageInfo(EventFrame& eventFrame, int32_t hitTargetId,
                                                       Projectile& projectile) {
    return StraightHitDamageInfo(*this, FrameDamageOn(eventFrame, hitTargetId), hitTargetId, projectile);
}

std::vector<std::shared_ptr<Projectile>> StoneFormSkill::OnLaunchProjectiles(EventFrame& ef) {
    // A hit box that lives 0.5 seconds gets a debug box of 1.5 seconds.
    const float shapeDuration = Required(ef.Damage(), "Damage").TimeToLive() + kDebugShapeExtraSeconds;
    return LaunchHitboxesWithDebugShapes(*this, ef, gizmosDrawRequestByProjectiles, shapeDuration);
}

}  // namespace skills
