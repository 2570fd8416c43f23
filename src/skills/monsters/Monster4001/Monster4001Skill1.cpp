/*
 * Drives a thrown bomb from its jump arc through its bounces to a standstill, where a fuse ends it
 * and a poison area follows. OnProjectileCreated sets the arc, OnProjectileHitObstacles swaps it
 * for the ball or the standstill and starts the fuse, and OnUpdate counts the fuse down and calls
 * Explode. The bounce count, the ground cooldown and isExploded belong to the cast, not to one
 * bomb, so bombs in flight together share them. A reused skill goes through ReleaseCast and then
 * RestartCast before its next frames are added.
 */
#include "skills/monsters/Monster4001/Monster4001Skill1.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/json/FieldTable.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/ThreadSpares.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Collision.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/kinds/trajectories/BallTrajectory.h"
#include "skills/kinds/trajectories/JumpTrajectory.h"
#include "skills/kinds/trajectories/StandstillTrajectory.h"
#include "skills/monsters/JumpArc.h"

namespace skills::Monster4001 {

const platform::json::FieldTable<Monster4001Skill1::Phase1>& Monster4001Skill1::Phase1::JsonFields() {
    static const auto table = platform::json::FieldTable<Phase1>("Monster4001Skill1.Phase1")
                                  .Field("minTrajectory", &Phase1::minTrajectory)
                                  .Field("maxTrajectory", &Phase1::maxTrajectory)
                                  .Field("offsetDistance", &Phase1::offsetDistance);
    return table;
}

const platform::json::FieldTable<Monster4001Skill1::Phase2>& Monster4001Skill1::Phase2::JsonFields() {
    static const auto table = platform::json::FieldTable<Phase2>("Monster4001Skill1.Phase2")
                                  .Field("trajectories", &Phase2::trajectories)
                                  .Field("ballTrajectory", &Phase2::ballTrajectory)
                                  .Field("maxBounce", &Phase2::maxBounce);
    return table;
}

const platform::json::FieldTable<Monster4001Skill1::SkillInfo>& Monster4001Skill1::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster4001Skill1.SkillInfo")
                                  .Field("phase1", &SkillInfo::phase1)
                                  .Field("phase2", &SkillInfo::phase2)
                                  .Field("explodingDelay", &SkillInfo::explodingDelay)
                                  .Members(AnimationSpeedWindowInfo::JsonFields());
    return table;
}

// Members are built in the order of their declaration, so info is decoded before adjustAnimSpd
// reads it. The companion receives *this while the particle fields and the window, declared after
// it, are not yet built.
Monster4001Skill1::Monster4001Skill1(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      info(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      meleeSkill(std::make_unique<CustomMelee>(dependencies, *this)),
      adjustAnimSpd(info) {}

// Defined here, where EventFrame is a complete type, as the unique_ptr members need for deleting
// their frames.
Monster4001Skill1::~Monster4001Skill1() = default;

void Monster4001Skill1::ReleaseCast() {
    // Last member first, as the destructor goes.
    meleeSkill->ReleaseCast();
    explodedProjectile.reset();
    poisonFxFrame.reset();
    poisonFrame.reset();
    explodingFrame.reset();
    DefaultRangerSkill::ReleaseCast();
}

// Puts the cast's state back to the values the header gives it, so a new field that changes during
// a cast needs a line here too. The kept frames are not cleared here; this relies on ReleaseCast
// having emptied them, or the next cast's damage frames would miss their slots.
void Monster4001Skill1::RestartCast(const Dependencies& d) {
    DefaultRangerSkill::RestartCast(d);
    DecodeSkillExtrasInto(info, Required(SkillData().SkillConfig().get(), "skillConfig").extras);
    currentDirection = -1.0f;
    startDirection = -1.0f;
    phase2BounceIndex = 0;
    hitGroundCd = 0.0f;
    isExploded = false;
    delayExplode = 0.0f;
    meleeSkill->RestartCast(d);
    delayTurnOnParticles = 0.0f;
    particlesOff = false;
    // Rebuilt only after info has been decoded again, so the window starts from the next cast's
    // values.
    adjustAnimSpd = AnimationSpeedWindow(info);
}

void Monster4001Skill1::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage) {
        // The slots fill by order of arrival alone: of three damage frames, the first goes to
        // explodingFrame, the second to poisonFrame and the third to the ranged skill.
        if (explodingFrame == nullptr) {
            explodingFrame = std::move(eventFrame);
            return;
        }
        if (poisonFrame == nullptr) {
            poisonFrame = std::move(eventFrame);
            return;
        }
    }
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Vfx && poisonFxFrame == nullptr) {
        poisonFxFrame = std::move(eventFrame);
        return;
    }
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
}

void Monster4001Skill1::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    startDirection = caster.FacingDirection();
    // The companion follows this skill by hand: cast, update, finish, interruption, release and
    // restart are each passed on to it.
    meleeSkill->OnCast(caster);
    caster.AdjustAllAnimationSpeed(AnimationSpeedWindow::kNormalSpeed);
}

void Monster4001Skill1::OnFinish(skills::Character& caster) {
    DefaultRangerSkill::OnFinish(caster);
    meleeSkill->OnPreFinish(caster);
    meleeSkill->OnFinish(caster);
    RestoreCaster();
}

void Monster4001Skill1::OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) {
    if (isExploded || hitGroundCd > 0.0f) return;
    // Only a contact with the ground alone counts as ground. Touching the ground and a wall in the
    // same step gives two obstacles and stops the bomb.
    const bool onGround = hitObstacles.size() == 1 && hitObstacles.front() != nullptr &&
                          hitObstacles.front()->Name() == kGroundName;
    const float groundY = Caster()->SpawnPosition().y;
    // The count is tested before it rises. With maxBounce 2, the first two ground contacts find 0
    // and 1 and bounce, and the third finds 2 and stops; with maxBounce 0 the first one stops.
    if (!onGround || IsOutOfBounce()) {
        isExploded = true;
        explodedProjectile = projectile.weak_from_this();
        delayExplode = info.explodingDelay;
        const std::shared_ptr<Collider> collider = projectile.GetCollider();
        const float radius = collider != nullptr ? collider->Radius() : 0.0f;
        const Vector3 at = projectile.Position();
        // The bomb rests one collider radius above the caster's spawn height, even when a wall
        // stopped it in the air. Without a collider its centre lies at that height.
        projectile.SetTrajectory(std::make_unique<StandstillTrajectory>(Vector3{at.x, groundY + radius, at.z}));
        return;
    }
    hitGroundCd = kHitGroundCooldown;
    // The ball is set at the first counted contact only and lasts over the later ones. It rolls in
    // the direction faced at the cast, whatever way the caster faces now.
    if (phase2BounceIndex == 0) {
        projectile.SetTrajectory(std::make_unique<BallTrajectory>(
            std::make_shared<const BallTrajectoryConfig>(info.phase2.ballTrajectory),
            startDirection < 0.0f ? Direction::Left : Direction::Right, groundY));
    }
    ++phase2BounceIndex;
}

void Monster4001Skill1::Interrupt() {
    DefaultRangerSkill::Interrupt();
    meleeSkill->Interrupt();
    RestoreCaster();
}

void Monster4001Skill1::OnUpdate(float dt) {
    DefaultRangerSkill::OnUpdate(dt);
    meleeSkill->Update(dt);
    hitGroundCd -= dt;
    if (isExploded && delayExplode > 0.0f) {
        delayExplode -= dt;
        // The outer test fails once the fuse is at or below zero, so Explode runs in the single
        // update that crosses it. A fuse of 0.05 with steps of 0.02 leaves 0.03, 0.01 and then
        // -0.01, which is the third update.
        if (delayExplode <= 0.0f) Explode();
    }
    adjustAnimSpd.Update(Elapsed(), *Caster());
    if (delayTurnOnParticles > 0.0f) {
        delayTurnOnParticles -= dt;
        if (delayTurnOnParticles <= 0.0f) {
            Caster()->TurnParticles(true);
            particlesOff = false;
        }
    }
}

void Monster4001Skill1::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    // Once a bomb has stopped, later projectiles keep the trajectory they have and leave the
    // particles alone.
    if (isExploded) return;
    skills::Character& caster = *Caster();
    currentDirection = caster.FacingDirection();
    // Read by the trajectory as it is made: in the memory of an earlier throw's.
    const std::shared_ptr<const JumpTrajectoryConfig> arc =
        platform::memory::MakeRecycled<JumpTrajectoryConfig>(GetTrajectory(GetDistanceToTarget()));
    projectile.SetTrajectory(std::make_unique<JumpTrajectory>(arc, currentDirection));
    caster.TurnParticles(false);
    particlesOff = true;
    // Each further bomb starts the timer again. A duration of 0 never enters the countdown in
    // OnUpdate, so the particles then come back through RestoreCaster.
    delayTurnOnParticles = ChannelingDuration();
}

void Monster4001Skill1::SpawnExplode(Vector3 pos) {
    if (explodingFrame == nullptr) return;
    const Vector3 caster = Caster()->Position();
    Required(explodingFrame->Damage(), "Damage")
        .SetSpawnPosition({-std::abs(pos.x - caster.x), std::abs(pos.y - caster.y)});
    // Both kept frames are set: the explosion now goes onto the timeline.
    AddEventFrame(std::move(explodingFrame));
}

void Monster4001Skill1::SpawnPoison(Vector3 pos) {
    // Without a second damage frame there is no hitbox to place, and the effect frame is not
    // spawned on its own.
    if (poisonFrame == nullptr) return;
    const skills::Character& caster = *Caster();
    const float groundY = caster.SpawnPosition().y;
    Required(poisonFrame->Damage(), "Damage").SetSpawnPosition({-std::abs(pos.x - caster.Position().x), groundY});
    meleeSkill->Spawn({pos.x, groundY}, std::move(poisonFrame), std::move(poisonFxFrame));
}

float Monster4001Skill1::GetDistanceToTarget() {
    skills::Character& caster = *Caster();
    std::vector<skills::Character*> found =
        SkillUtils::FindTargetsPosition(Environment(), caster, kTargetSearchRadius, AutoFindTargetMode::Random, 1);
    const skills::Character& target = found.empty() ? caster : *found.front();
    const Vector3 between = target.Position() - caster.Position();
    // The next search lists in this one's room.
    platform::memory::GiveBackList(found);
    const float shortest = info.phase1.minTrajectory.jumpDistance;
    const float longest = info.phase1.maxTrajectory.jumpDistance;
    // std::clamp needs its lower bound first, so the two distances are sorted in case the
    // configuration has them swapped. With arcs of 3 and 8 and an offset of 1, a target 4.5 away
    // gives 5.5, one 20 away gives 8, and no target gives 0 + 1, raised to 3.
    return std::clamp(std::hypot(between.x, between.y) + info.phase1.offsetDistance, std::min(shortest, longest),
                      std::max(shortest, longest));
}

JumpTrajectoryConfig Monster4001Skill1::GetTrajectory(float distance) const {
    return JumpArcBetween(info.phase1.minTrajectory, info.phase1.maxTrajectory, distance);
}

void Monster4001Skill1::Explode() {
    // The bomb is held weakly, so it may have gone during the fuse; then nothing follows.
    const std::shared_ptr<Projectile> bomb = explodedProjectile.lock();
    if (bomb == nullptr) return;
    // The place is copied before the step below ends the bomb. That step names the base class
    // because this class's override returns at once when isExploded is set.
    const Vector3 at = bomb->Position();
    // The ranged obstacle step with no obstacle: its triggers, and the bomb ends.
    DefaultRangerSkill::OnProjectileHitObstacles(*bomb, {});
    SpawnExplode(at);
    SpawnPoison(at);
}

// Shared by the finish and the interruption, and can run twice: particlesOff lets the particles be
// turned on only if this skill still has them off. Clearing the timer keeps OnUpdate from turning
// them on a second time.
void Monster4001Skill1::RestoreCaster() {
    skills::Character* caster = Caster();
    if (caster == nullptr) return;
    caster->AdjustAllAnimationSpeed(AnimationSpeedWindow::kNormalSpeed);
    if (!particlesOff) return;
    particlesOff = false;
    delayTurnOnParticles = 0.0f;
    caster->TurnParticles(true);
}

}  // namespace skills::Monster4001
