/*
 * Flies copies of the caster's worn weapon and pushes hit targets toward the first copy's
 * destination. Two paths run side by side: the skill's update takes the destination, while a
 * routine started by OnCast calls OnLoop once per rendered frame to plan the trackers and move
 * them. Both paths and the hit handling share the pose stored by TakeDestination, guarded by
 * hasDestination, so whichever comes first fixes it. Finishing or interrupting the skill releases
 * the trackers.
 */
#include "skills/heroes/Character1Skill6.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/DLog.h"
#include "core/routines/RoutineRunner.h"
#include "platform/engine/loop/MainLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/kinds/ModifierInfos.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills {

namespace cs6 = character1_skill6;
using platform::engine::SceneObject;

namespace {

// The frame delta of the copies' routine: one rendered frame per engine tick.
constexpr float kRenderedFrameSeconds = static_cast<float>(platform::engine::MainLoop::kTickSeconds);

// The skill's own tunables; at least one movement entry is needed.
Character1Skill6Info DecodeSkill6Info(const Dependencies& dependencies) {
    auto info = DecodeSkillExtras<Character1Skill6Info>(
        Required(Required(dependencies.SkillData(), "skillData").SkillConfig().get(), "skillConfig").extras);
    // TakeDestination reads the first entry without asking, so an empty list has to be refused
    // here.
    if (info.projectileMovementInfos.empty()) {
        throw core::ArgumentError("Character1Skill6 needs at least one entry in projectileMovementInfos");
    }
    return info;
}

float ClampInsideMap(const skills::Environment& environment, float x) {
    // On a map from -10 to 10, an x of 9.5 becomes 8. The map must be at least 4 units wide, since
    // std::clamp needs its lower bound not to exceed the upper one.
    return std::clamp(x, environment.MostLeftOfMap() + Character1Skill6::kMapMargin,
                      environment.MostRightOfMap() - Character1Skill6::kMapMargin);
}

// The routine holds the skill only while the skill lives.
core::Routine RunLoop(std::weak_ptr<const void> alive, Character1Skill6* skill) {
    co_await core::WaitEndOfFrame{};
    // The token has to be tested first: skill is a bare pointer, and the skill may have been
    // destroyed while the routine was waiting.
    while (!alive.expired() && !skill->IsFinish() && !skill->IsInterrupted()) {
        skill->OnLoop(kRenderedFrameSeconds);
        co_await core::WaitEndOfFrame{};
    }
}

}  // namespace

const platform::json::FieldTable<Character1Skill6Info>& Character1Skill6Info::JsonFields() {
    using I = Character1Skill6Info;
    static const auto table = platform::json::FieldTable<I>("Character1Skill6Info")
                                  .Field("knockbackValueFrom", &I::knockbackValueFrom)
                                  .Field("knockbackValueTo", &I::knockbackValueTo)
                                  .Field("weaponVfxInfos", &I::weaponVfxInfos)
                                  .Field("projectileMovementInfos", &I::projectileMovementInfos);
    return table;
}

// --- Trajectory ---

void Character1Skill6::Character1Skill6Trajectory::Update(float, Projectile& projectile, Vector3 currentPosition) {
    projectile.SetPosition({ClampInsideMap(environment, currentPosition.x), currentPosition.y, currentPosition.z});
}

// --- Tracker ---

Character1Skill6::Tracker::Tracker(skills::Environment& environment, WeaponVfxInfo weaponVfxInfo,
                                   ProjectileMovementInfo projectileMovementInfo, Vector2 casterPos,
                                   int32_t casterFacingDirection, SceneObject* weapon)
    : environment(environment),
      weaponVfxInfo(std::move(weaponVfxInfo)),
      projectileMovementInfo(projectileMovementInfo),
      casterPos(casterPos),
      casterFacingDirection(casterFacingDirection),
      weapon(weapon != nullptr ? weapon->Handle() : platform::engine::ObjectHandle{}) {}

Vector2 Character1Skill6::Tracker::PointFromCaster(Vector2 offset) const {
    // Offsets are written for a caster facing left.
    const Vector2 point = casterPos + Vector2{casterFacingDirection < 0 ? offset.x : -offset.x, offset.y};
    return {ClampInsideMap(environment, point.x), point.y};
}

// With appear 0.1, grow 0.2, wait 0.3 and fly 0.5 seconds, the effect is requested at 0.1, the
// turn starts at 0.6 and the flight at 0.65. The steps are separate checks against one clock, not
// exclusive states, so a long dt can pass several of them in one update.
void Character1Skill6::Tracker::Update(float dt) {
    if (isFinish) return;
    const ProjectileMovementInfo& timing = projectileMovementInfo;
    const float appear = timing.AppearTime();
    const float grow = timing.ScaleTime();
    const float wait = timing.StandbyTime();
    const float fly = timing.FlyTime();
    const float turn = ROTATION_DURATION_IN_SECONDS;
    elapsed += dt;
    if (!spawned && elapsed >= appear) {
        spawned = true;
        SpawnVfx();
    }
    growth.Update(dt, elapsed >= appear, objects, timing.scaleFrom, timing.scale, grow);
    // The course starts at spawnPos, which SpawnVfx has set by now because the appear time is part
    // of this sum.
    if (elapsed >= appear + grow + wait && !isRotating && !isFlying) {
        isRotating = true;
        destination = PointFromCaster(timing.flyDestinationOffset);
        direction = cs6::UnitOrZero(destination - spawnPos);
        distance = (destination - spawnPos).Magnitude();
        // A distance of 10 in 0.5 seconds gives 20 units per second. A flight of no length gets
        // speed 0 instead of a division by zero, and the copy is released in the update that
        // starts the flight.
        velocity = fly > 0.0f ? distance / fly : 0.0f;
    }
    if (isRotating && !isFlying) {
        // The turn's clock runs on even while there is no container to rotate, so an effect that
        // arrives late does not hold up the flight.
        elapsedRotation += dt;
        if (SceneObject* container = objects.Container()) {
            const float a = cs6::AngleInDegrees(destination - spawnPos);
            // 180 - a about the back axis is a - 180 about the forward one.
            const float target = casterFacingDirection < 0 ? a - 180.0f : a;
            container->GetTransform().SetLocalRotationZ(
                cs6::TurnAboutZ(container->GetTransform().LocalRotationZ(), target, elapsedRotation / turn));
        }
        if (elapsedRotation >= turn) isRotating = false;
    }
    // The flight starts by the clock, not by the end of the turn; isFlying then shuts both turning
    // steps above.
    if (elapsed >= appear + grow + wait + turn) {
        isFlying = true;
        elapsedFlying += dt;
        objects.MoveBy(direction * (velocity * dt));
        if (elapsedFlying >= fly) {
            objects.Release();
            isFinish = true;
        }
    }
}

void Character1Skill6::Tracker::SpawnVfx() {
    // Where the copy appears, even when its effect is not delivered.
    const Vector2 offset = projectileMovementInfo.appearPositionOffset;
    spawnPos = casterPos + Vector2{casterFacingDirection < 0 ? offset.x : -offset.x, offset.y};
    cs6::RequestEffect(environment, weaponVfxInfo.vfxPrefabPath, alive,
                       [this](SceneObject& vfx) { OnVfxDelivered(vfx); });
}

void Character1Skill6::Tracker::OnVfxDelivered(SceneObject& vfx) {
    // The copy's objects were already released, so nothing would own an effect arriving now; it
    // goes straight back to the pool.
    if (isFinish) {
        environment.RecycleVfx(vfx);
        return;
    }
    const bool facingLeft = casterFacingDirection < 0;
    const Vector3 scale = projectileMovementInfo.scale;
    // The weapon part is looked up from its handle at delivery, which may come well after the
    // cast, instead of being held as a pointer.
    objects.Build(environment, vfx, weapon.Get(), spawnPos, scale, facingLeft ? 90.0f : -90.0f);
    // This weapon look is modelled lying down.
    if (weaponVfxInfo.visualId == 13) objects.Weapon()->GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    objects.AttachEffect(vfx, scale, facingLeft);
    // Comes last: weapon and effect are put together for the full scale, then the container is set
    // to the size from which growth starts.
    objects.Container()->GetTransform().SetLocalScale(projectileMovementInfo.scaleFrom);
}

void Character1Skill6::Tracker::Release() {
    objects.Release();
    // Stops further updates and makes OnVfxDelivered turn away an effect still on its way.
    isFinish = true;
}

// --- Skill ---

Character1Skill6::Character1Skill6(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkill6Info(dependencies)),
      selection("Character1Skill6") {}

void Character1Skill6::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    Required(RoutineRunner(), "routineRunner").StartRoutine(RunLoop(LifetimeToken(), this), true);
}

void Character1Skill6::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    if (!hasDestination) TakeDestination();
}

void Character1Skill6::TakeDestination() {
    const skills::Character& caster = Required(Character(), "character");
    const Vector3 at = caster.Position();
    casterPos = {at.x, at.y};
    casterFacing = caster.FacingDirection() < 0.0f ? -1 : 1;
    // Mirrored and clamped as in Tracker::PointFromCaster, so hits push toward the point where the
    // first copy is heading.
    const Vector2 offset = info.projectileMovementInfos.front().flyDestinationOffset;
    destination = casterPos + Vector2{casterFacing < 0 ? offset.x : -offset.x, offset.y};
    destination.x = ClampInsideMap(Environment(), destination.x);
    hasDestination = true;
}

void Character1Skill6::OnLoop(float dt) {
    // The clock stays at 0 until planning succeeds, because the return for a missing entry skips
    // the addition below. That is what repeats the pass, and the copies' appear times count from
    // the pass that succeeds.
    if (elapsed == 0.0f) {
        if (!hasDestination) TakeDestination();
        // Keeps a pass with a dt of 0, which leaves the clock at 0, from planning the copies
        // twice.
        if (trackers.empty()) {
            skills::Character& caster = Required(Character(), "character");
            const int32_t visualId = cs6::WornWeaponVisualId(EntityWorld(), caster.Id());
            const WeaponVfxInfo* entry = cs6::FindWeaponVfxInfo(info.weaponVfxInfos, visualId);
            if (entry == nullptr) {
                // Once per cast; the pass comes back next frame, in case the
                // hero's weapon changes.
                if (!missingWeaponVfxReported) {
                    core::DLog::LogError("Character1Skill6: Missing weapon vfx info of visual id: '" +
                                         std::to_string(visualId) + "'");
                    missingWeaponVfxReported = true;
                }
                return;
            }
            SceneObject* weapon = cs6::CasterPart(caster.SceneObject(), "weapon");
            for (const ProjectileMovementInfo& movement : info.projectileMovementInfos) {
                // Trackers get the stored pose, so a delayed planning still starts the copies from
                // where the caster stood when the destination was taken.
                trackers.push_back(
                    std::make_unique<Tracker>(Environment(), *entry, movement, casterPos, casterFacing, weapon));
            }
        }
    }
    elapsed += dt;
    for (const auto& tracker : trackers) tracker->Update(dt);
}

std::vector<std::shared_ptr<Projectile>> Character1Skill6::OnLaunchProjectiles(EventFrame& ef) {
    // The frame is noted before the base launch, so its position is known by the time its hits
    // reach PostModifierInfoAddition.
    selection.Remember(ef);
    return DefaultMeleeSkill::OnLaunchProjectiles(ef);
}

void Character1Skill6::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    DefaultMeleeSkill::PostModifierInfoAddition(ef, damageInfo);
    // OnUpdate runs the melee update before it takes the destination, so a hit handled during that
    // first update has to take it here.
    if (!hasDestination) TakeDestination();
    const skills::Character* target = Environment().FindCharacter(damageInfo.targetId);
    if (target != nullptr) {
        // One draw serves all knockbacks of the hit. It is made for every target found, even when
        // the hit carries no knockback, so the random sequence does not depend on that.
        const float extra = Environment().BattleRandom().RandomRange(info.knockbackValueFrom, info.knockbackValueTo);
        // A destination at x 12, a target at 9 and an extra of 0.5 give 3.5. This is a length
        // along x without a sign.
        const float push = std::abs(destination.x - target->Position().x) + extra;
        for (std::size_t i = 0; i < damageInfo.knockbackInfos.size(); ++i) {
            // Knockbacks of other kinds keep their own distance; matching ones are replaced in
            // place by an altered copy, so the indices stay valid.
            const auto* made = dynamic_cast<const DefaultKnockBackInfo*>(damageInfo.knockbackInfos[i].get());
            if (made != nullptr) damageInfo.ReplaceKnockbackInfoAt(i, made->WithDashDistance(push));
        }
    }
    selection.KeepModifierOfFrame(ef, damageInfo);
}

void Character1Skill6::OnProjectileCreated(Projectile& projectile) {
    projectile.SetTrajectory(std::make_unique<Character1Skill6Trajectory>(Environment()));
}

void Character1Skill6::OnVfxPlayed(EventFrame&, int32_t, SceneObject& vfx) {
    if (vfx.ChildCount() == 0) return;
    const float c = vfx.GetChild(0)->GetTransform().Position().x;
    const Vector3 at = vfx.GetTransform().Position();
    // The parent moves by the child's correction: with the right edge at 10 and the child at 9.5,
    // the child belongs at 8, so the whole effect shifts by -1.5.
    vfx.GetTransform().SetPosition({at.x + ClampInsideMap(Environment(), c) - c, at.y, at.z});
}

void Character1Skill6::OnFinish(skills::Character& caster) {
    ReleaseTrackers();
    DefaultMeleeSkill::OnFinish(caster);
}

void Character1Skill6::Interrupt() {
    ReleaseTrackers();
    DefaultMeleeSkill::Interrupt();
}

void Character1Skill6::ReleaseTrackers() {
    // Released trackers stay in the list, so a late effect still finds its tracker and is
    // recycled.
    for (const auto& tracker : trackers) tracker->Release();
}

}  // namespace skills
