/*
 * Gives each new shard a DelayedTrajectory that moves it and a Tracker that aims it. While a shard
 * hovers, OnUpdate renews its velocity through Track and Aim; after that the trajectory flies on
 * with the last velocity it got. The projectile owns the trajectory and the tracker has a bare
 * pointer to it, so the weak pointer to the projectile must be checked before that pointer is
 * used. projectileCount picks the hover time and runs on until RestartCast.
 */
#include "skills/monsters/Monster75001/Monster75001Skill1.h"

#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/view/CachingComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/monsters/EffectTurning.h"

namespace skills::Monster75001 {

void DelayedTrajectory::Update(float dt, Projectile& projectile, Vector3) {
    if (elapsed == 0.0f) previousPosition = startPosition;
    elapsed += dt;
    // With a delay of 0.5 and steps of 0.2 the shard is held at 0.2 and 0.4 and makes its first
    // full step at 0.6. A delay of 0 lets it move on its first update.
    if (delayDuration > elapsed) {
        projectile.SetPosition(startPosition);
        return;
    }
    previousPosition = {previousPosition.x + velocity.x * dt, previousPosition.y + velocity.y * dt, 0.0f};
    projectile.SetPosition(previousPosition);
}

const platform::json::FieldTable<Monster75001Skill1::Info>& Monster75001Skill1::Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Monster75001Skill1.Info")
                                  .Field("floatingDuration1", &Info::floatingDuration1)
                                  .Field("floatingDuration2", &Info::floatingDuration2)
                                  .Field("floatingDuration3", &Info::floatingDuration3);
    return table;
}

Monster75001Skill1::Monster75001Skill1(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Monster75001Skill1::ReleaseCast() {
    // No tracker, with its bare trajectory pointer, is carried over into the next cast.
    trackers.clear();
    DefaultRangerSkill::ReleaseCast();
}

void Monster75001Skill1::RestartCast(const Dependencies& d) {
    DefaultRangerSkill::RestartCast(d);
    DecodeSkillExtrasInto(info, Required(SkillData().SkillConfig().get(), "skillConfig").extras);
    // OnCast does not reset the count, so without this the next cast's first shard would miss
    // floatingDuration1.
    projectileCount = 0;
    defaultTargetPosition = Vector3();
}

void Monster75001Skill1::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    // Fixed at the cast, so later moves of the caster do not shift it. A caster at x 10 with a
    // facing of -1 gets x 5.
    defaultTargetPosition = caster.Position() + Vector3{kDefaultAimDistance * caster.FacingDirection(), 0.0f, 0.0f};
}

void Monster75001Skill1::OnUpdate(float dt) {
    DefaultRangerSkill::OnUpdate(dt);
    for (Tracker& tracker : trackers) Track(tracker, dt);
}

Vector3 Monster75001Skill1::OverrideProjectilePositionForRangerProjectileTowardTarget(EventFrame& ef, Vector3) {
    const Vector2 offset = Required(ef.Damage(), "Damage").GetSpawnPosition();
    return CharacterPosition() + Vector3{offset.x, offset.y, 0.0f};
}

void Monster75001Skill1::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    const float hover[] = {info.floatingDuration1, info.floatingDuration2, info.floatingDuration3};
    // The count is still that of the shards made before: the first reads index 0, the fourth finds
    // 3 and gets no hover.
    const float duration = projectileCount < 3 ? hover[projectileCount] : 0.0f;
    ++projectileCount;
    auto delayed = std::make_unique<DelayedTrajectory>(duration, projectile.Position());
    Tracker tracker;
    tracker.projectile = projectile.weak_from_this();
    tracker.duration = duration;
    // Taken before the trajectory is moved into the projectile below, as delayed is empty after
    // that.
    tracker.delayedTrajectory = delayed.get();
    const auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>();
    if (platform::engine::SceneObject* view = mediator != nullptr ? mediator->GetSceneObject() : nullptr) {
        tracker.go = view->Handle();
    }
    const auto* ranged = dynamic_cast<const RangerDamage*>(SkillUtils::GetEventFrameOfProjectile(projectile).Damage());
    // Without ranged damage the speed is 0, and the shard stays where it was made even after its
    // hover.
    tracker.speed = ranged != nullptr ? ranged->Speed() : 0.0f;
    // The id is kept, not the pointer, so each aim looks the enemy up again and can find it gone.
    // The choice itself stays: another enemy coming nearer does not draw the shard away.
    if (const skills::Character* nearest = FindNearestTarget()) tracker.nearestTarget = nearest->Id();
    tracker.projectilePos = projectile.Position();
    projectile.SetTrajectory(std::move(delayed));
    // Aimed once as it is made, so that a shard without a hover flies at
    // once instead of standing still.
    Aim(tracker);
    trackers.push_back(tracker);
}

Vector3 Monster75001Skill1::TargetBodypartPosition(int32_t targetId) const {
    core::Entity* entity = EntityWorld() != nullptr ? EntityWorld()->GetEntity(targetId) : nullptr;
    const auto* view = entity != nullptr ? entity->GetComponent<battle::CachingComponent>() : nullptr;
    return view != nullptr ? view->GetBodyPosition() : defaultTargetPosition;
}

std::optional<Vector2> Monster75001Skill1::TrackedVelocity(const Projectile& projectile) const {
    for (const Tracker& tracker : trackers) {
        // The tracker of a destroyed shard locks to null and cannot match, so its trajectory
        // pointer is not followed.
        if (tracker.projectile.lock().get() == &projectile) return tracker.delayedTrajectory->Velocity();
    }
    return std::nullopt;
}

void Monster75001Skill1::Track(Tracker& tracker, float dt) {
    // The tracker keeps its own clock beside the trajectory's. With a hover of 0.5 and steps of
    // 0.2 it aims at 0.2, 0.4 and 0.6, then leaves the velocity alone.
    if (tracker.elapsed >= tracker.duration) return;
    // The trajectory lives as long as its shard.
    if (tracker.projectile.expired()) return;
    tracker.elapsed += dt;
    Aim(tracker);
}

void Monster75001Skill1::Aim(Tracker& tracker) {
    Vector3 aim;
    if (tracker.nearestTarget) {
        aim = TargetBodypartPosition(*tracker.nearestTarget);
    } else {
        const skills::Character& caster = *Caster();
        // Worked out from the caster as it stands now, so a hovering shard without a target
        // follows the caster's moves and turns.
        aim = Environment().ClampPositionToGround(
            caster.Position() + Vector3{kDefaultAimDistance * caster.FacingDirection(), 0.0f, 0.0f});
    }
    // Measured from the point of creation, where the shard hovers. The depth is taken out before
    // normalising, so the whole speed goes into x and y.
    Vector3 toAim = aim - tracker.projectilePos;
    toAim.z = 0.0f;
    const Vector3 v = toAim.Normalized() * tracker.speed;
    // The shard's up points back along its flight.
    if (platform::engine::SceneObject* view = tracker.go.Get()) TurnUpAxisAlong(*view, {-v.x, -v.y});
    tracker.delayedTrajectory->SetVelocity({v.x, v.y});
}

}  // namespace skills::Monster75001
