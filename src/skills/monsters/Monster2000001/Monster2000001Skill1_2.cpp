/*
 * Makes the fan's shots drag the fighters they hit, stop at obstacles, and apply one of two
 * modifiers. SetTrajectory gives a shot a DragTrajectory and notes it weakly under the shot's
 * address; the hit callbacks look it up there to stop it or hand it targets, and its Update then
 * moves those fighters. shackledTargets records which flight holds a fighter, so a later hit takes
 * the fighter over from the earlier shot.
 */
#include "skills/monsters/Monster2000001/Monster2000001Skill1_2.h"

#include <algorithm>
#include <utility>

#include "battle/damage/DamageInfo.h"
#include "skills/assembly/SkillData.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/monsters/NotAutoSpawnMarker.h"

namespace skills::Monster2000001 {

namespace {

// The modifier of a hit on a fighter in the air, and on the ground.
constexpr std::size_t kAirborneModifier = 0;
constexpr std::size_t kGroundedModifier = 1;

}  // namespace

// --- DragTrajectory ---

void Monster2000001Skill1_2::DragTrajectory::Update(float dt, Projectile& projectile, Vector3 currentPosition) {
    HoldInPlaceTrajectory::Update(dt, projectile, currentPosition);
    if (isStopped) projectile.SetPosition(stopPos);
    if (dragDuration > 0.0f) dragDuration -= dt;
    // The pull starts as the fighter's offset from the shot at the hit and shrinks with the time
    // left: an offset 2 long is 1 long when half of DEFAULT_DURATION remains.
    const Vector3 pull = offset * (offsetLength * dragDuration / DEFAULT_DURATION);
    for (int32_t id : targets) {
        skills::Character* target = environment.FindCharacter(id);
        if (target == nullptr) continue;
        // A fighter under neither effect is left alone but stays in targets, so a new shackle or
        // stun lets the drag move it again.
        if (!SkillUtils::IsTargetHasCC(*target, ModifierType::Shackle) &&
            !SkillUtils::IsTargetHasCC(*target, ModifierType::Stun)) {
            continue;
        }
        // The body offset puts the torso on the shot: with the torso 1 above Position, the shot at
        // height 3 and no pull left, Position becomes 2.
        Vector3 at = projectile.Position() + GetTargetBodyOffset(*target) + pull;
        // A grounded fighter keeps its height and slides horizontally.
        if (target->IsOnGround()) at.y = target->Position().y;
        target->SetPosition(at);
    }
}

// The offset and the time belong to the flight, not to one target, so a new target restarts the
// pull for those already held.
void Monster2000001Skill1_2::DragTrajectory::AddTarget(int32_t targetId, Vector3 fromShot) {
    targets.push_back(targetId);
    offsetLength = fromShot.Magnitude();
    offset = fromShot.Normalized();
    dragDuration = DEFAULT_DURATION;
}

void Monster2000001Skill1_2::DragTrajectory::RemoveTarget(int32_t targetId) { std::erase(targets, targetId); }

void Monster2000001Skill1_2::DragTrajectory::Stop(Vector3 position) {
    isStopped = true;
    stopPos = position;
}

Vector3 Monster2000001Skill1_2::DragTrajectory::GetTargetBodyOffset(const skills::Character& target) {
    return target.Position() - target.TorsoPosition();
}

// --- Skill ---

Monster2000001Skill1_2::Monster2000001Skill1_2(const Dependencies& dependencies)
    : Monster2000001Skill1_1(dependencies), modifierSelection(SkillData().SkillConfig()->skillStatsId) {}

// Marked frames end here, so the base class gets no startup template and its shots go unannounced.
void Monster2000001Skill1_2::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Vfx) {
        if (const std::optional<av::VfxType> marked = NotAutoSpawnTypeOf(*eventFrame)) {
            if (*marked == av::VfxType::Break) vfxBreakEventFrames.push_back(std::move(eventFrame));
            return;
        }
    }
    Monster2000001Skill1_1::AddEventFrame(std::move(eventFrame));
}

void Monster2000001Skill1_2::OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) {
    Monster2000001Skill1_1::OnProjectileHitObstacles(projectile, hitObstacles);
    projectile.SetEnabledCollision(false);
    const Vector3 at = projectile.Position();
    DragTrajectory* drag = DragOf(projectile);
    // With collisions off, a shot without a drag meets no second obstacle.
    const bool firstStop = drag == nullptr || !drag->IsStopped();
    // firstStop has to be read before this, because Stop sets the flag it tests.
    if (drag != nullptr) drag->Stop(at);
    if (!firstStop) return;
    const Vector3 velocity = projectile.Velocity();
    for (const auto& breakFrame : vfxBreakEventFrames) SpawnVfx(at, {velocity.x, velocity.y}, *breakFrame, 0.0f);
}

void Monster2000001Skill1_2::OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                                               std::span<skills::Character* const> hitTargets) {
    Monster2000001Skill1_1::OnProjectileHitTargetsForFirstTime(projectile, hitTargets);
    const auto found = trajectories.find(&projectile);
    if (found == trajectories.end()) return;
    const std::shared_ptr<DragTrajectory> drag = found->second.lock();
    if (drag == nullptr || drag.get() != DragOf(projectile)) return;
    for (skills::Character* target : hitTargets) {
        if (target == nullptr) continue;
        const int32_t id = target->Id();
        // Without this release two flights would set the same fighter's position on each update.
        if (DragTrajectory* holder = HolderOf(id); holder != nullptr && holder != drag.get()) holder->RemoveTarget(id);
        shackledTargets[id] = drag;
        drag->AddTarget(id, target->Position() - projectile.Position());
    }
}

void Monster2000001Skill1_2::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    Monster2000001Skill1_1::PostModifierInfoAddition(ef, damageInfo);
    const skills::Character* target = Environment().FindCharacter(damageInfo.targetId);
    // A target that is not found counts as airborne.
    const bool grounded = target != nullptr && target->IsOnGround();
    modifierSelection.KeepModifierAt(grounded ? kGroundedModifier : kAirborneModifier, damageInfo);
}

void Monster2000001Skill1_2::SetTrajectory(Projectile& projectile, float delay) {
    projectile.SetTrajectory(std::make_unique<DragTrajectory>(delay, Environment()));
    // The static cast relies on the flight set just above. Assigning also replaces an entry left
    // under a reused address.
    trajectories[&projectile] = std::static_pointer_cast<DragTrajectory>(projectile.GetTrajectory());
}

Monster2000001Skill1_2::DragTrajectory* Monster2000001Skill1_2::DragOf(const Projectile& projectile) const {
    const auto found = trajectories.find(&projectile);
    if (found == trajectories.end()) return nullptr;
    const std::shared_ptr<DragTrajectory> drag = found->second.lock();
    // A shot made where an ended one stood has a flight of its own.
    if (drag == nullptr || projectile.GetTrajectory().get() != drag.get()) return nullptr;
    // The raw pointer outlives the local lock because the shot still holds this flight, as just
    // compared.
    return drag.get();
}

Monster2000001Skill1_2::DragTrajectory* Monster2000001Skill1_2::HolderOf(int32_t targetId) const {
    const auto found = shackledTargets.find(targetId);
    // An expired flight gives null. The pointer is for immediate use, as the lock ends with this
    // call.
    return found == shackledTargets.end() ? nullptr : found->second.lock().get();
}

}  // namespace skills::Monster2000001
