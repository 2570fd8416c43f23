/*
 * Throws copies of one held damage frame and turns another into a poison area where a copy touches
 * an obstacle. OnCast queues the copies, OnProjectileCreated gives each new projectile its arc,
 * with trajectoryCount picking the entry, and the obstacle callback creates the CustomMelee. The
 * skill owns those areas and passes updates, finishing and interruption on to them itself. The
 * particle switch runs beside this on its own timer.
 */
#include "skills/monsters/Monster4101/Monster4101Skill1.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/kinds/trajectories/JumpTrajectory.h"
#include "skills/monsters/JumpArc.h"

namespace skills::Monster4101 {

const platform::json::FieldTable<Monster4101Skill1::Trajectory>& Monster4101Skill1::Trajectory::JsonFields() {
    static const auto table = platform::json::FieldTable<Trajectory>("Monster4101Skill1.Trajectory")
                                  .Field("minConfig", &Trajectory::minConfig)
                                  .Field("maxConfig", &Trajectory::maxConfig)
                                  .Field("offsetDistance", &Trajectory::offsetDistance)
                                  .Field("amplitude", &Trajectory::amplitude)
                                  .Field("density", &Trajectory::density);
    return table;
}

const platform::json::FieldTable<Monster4101Skill1::SkillInfo>& Monster4101Skill1::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster4101Skill1.SkillInfo")
                                  .Field("trajectories", &SkillInfo::trajectories)
                                  .Field("explodingDelay", &SkillInfo::explodingDelay);
    return table;
}

// The reference is kept, not a copy, and is handed to each CustomMelee later, so the object behind
// it must outlive the skill.
Monster4101Skill1::Monster4101Skill1(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      dependencies(dependencies),
      info(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

Monster4101Skill1::~Monster4101Skill1() = default;

void Monster4101Skill1::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage && eventFrame->Damage() != nullptr) {
        if (poisonFrame == nullptr) {
            poisonFrame = std::move(eventFrame);
            return;
        }
        if (bulletFrame == nullptr) {
            // Read before the move below. GetDistanceToTarget takes it off the aimed distance, as
            // the bomb starts at this offset and not at the caster's own position.
            relativeLauchPosX = eventFrame->Damage()->GetSpawnPosition().x;
            bulletFrame = std::move(eventFrame);
            return;
        }
    }
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Vfx && poisonFxFrame == nullptr) {
        poisonFxFrame = std::move(eventFrame);
        return;
    }
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
}

void Monster4101Skill1::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    SpawnBullet();
}

void Monster4101Skill1::OnFinish(skills::Character& caster) {
    DefaultRangerSkill::OnFinish(caster);
    for (const auto& melee : meleeSkills) {
        melee->OnPreFinish(caster);
        melee->OnFinish(caster);
    }
    TurnParticlesBackOn();
}

void Monster4101Skill1::OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) {
    DefaultRangerSkill::OnProjectileHitObstacles(projectile, hitObstacles);
    if (HasExploded(projectile)) return;
    // Listed before the area is made, so a repeated contact of the same bomb stops at the test
    // above.
    explodedProjectiles.push_back(projectile.weak_from_this());
    SpawnPoison({projectile.Position().x, projectile.Position().y});
}

void Monster4101Skill1::OnProjectileFinishEvent(Projectile& projectile) {
    DefaultRangerSkill::OnProjectileFinishEvent(projectile);
    // An ended bomb stays listed until it is gone, so that a contact it still
    // reports in its last update leaves no second area.
    std::erase_if(explodedProjectiles, [](const std::weak_ptr<const Projectile>& bomb) { return bomb.expired(); });
}

bool Monster4101Skill1::HasExploded(const Projectile& projectile) const {
    const std::weak_ptr<const Projectile> self = projectile.weak_from_this();
    return std::any_of(explodedProjectiles.begin(), explodedProjectiles.end(),
                       [&self](const std::weak_ptr<const Projectile>& bomb) {
                           // When neither pointer orders before the other, they share one owner;
                           // this holds for expired entries too and needs no lock. The projectile
                           // has to be held by a shared_ptr, or weak_from_this gives an empty
                           // pointer.
                           return !bomb.owner_before(self) && !self.owner_before(bomb);
                       });
}

void Monster4101Skill1::Interrupt() {
    DefaultRangerSkill::Interrupt();
    for (const auto& melee : meleeSkills) melee->Interrupt();
    TurnParticlesBackOn();
}

void Monster4101Skill1::OnUpdate(float dt) {
    // Comes first, so an area added during the base's update gets its first Update in this same
    // tick.
    DefaultRangerSkill::OnUpdate(dt);
    // By index: a companion's hit could land a bomb and add one.
    for (std::size_t i = 0; i < meleeSkills.size(); ++i) meleeSkills[i]->Update(dt);
    if (delayTurnOnParticles > 0.0f) {
        delayTurnOnParticles -= dt;
        if (delayTurnOnParticles <= 0.0f) TurnParticlesBackOn();
    }
}

void Monster4101Skill1::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    if (info.trajectories.empty()) return;
    const Trajectory& trajectory = GetTrajectory(trajectoryCount);
    // Measured with a separate search for each bomb, so bombs of one volley may aim at different
    // enemies.
    const float distance = GetDistanceToTarget(trajectory);
    auto arc = std::make_shared<const JumpTrajectoryConfig>(
        JumpArcBetween(trajectory.minConfig, trajectory.maxConfig, distance));
    projectile.SetTrajectory(std::make_unique<JumpTrajectory>(arc, Caster()->FacingDirection()));
    ++trajectoryCount;
    // A running timer means that an earlier bomb has already turned the particles off, and later
    // bombs don't extend the time.
    if (delayTurnOnParticles <= 0.0f) {
        Caster()->TurnParticles(false);
        particlesOff = true;
        delayTurnOnParticles = ChannelingDuration();
    }
}

void Monster4101Skill1::SpawnBullet() {
    if (bulletFrame == nullptr) return;
    // The held frame stays behind as a template, so another cast can throw a full volley. An empty
    // list throws nothing.
    for (std::size_t i = 0; i < info.trajectories.size(); ++i) {
        DefaultRangerSkill::AddEventFrame(EventFrame::CloneFromOtherDamageWithRangerProjectile(*bulletFrame));
    }
}

const Monster4101Skill1::Trajectory& Monster4101Skill1::GetTrajectory(int32_t count) const {
    const auto size = static_cast<int32_t>(info.trajectories.size());
    // With three entries, count 4 picks entry 1. The list must not be empty, or the remainder
    // divides by zero; OnProjectileCreated returns before calling this in that case.
    return info.trajectories[static_cast<std::size_t>(count % size)];
}

float Monster4101Skill1::GetDistanceToTarget(const Trajectory& trajectory) {
    skills::Character& caster = *Caster();
    const std::vector<skills::Character*> found =
        SkillUtils::FindTargetsPosition(Environment(), caster, kTargetSearchRadius, AutoFindTargetMode::Random, 1);
    const skills::Character& target = found.empty() ? caster : *found.front();
    const Vector3 between = target.Position() - caster.Position();
    const float d = std::hypot(between.x, between.y);
    // A target 3 across and 4 up is 5 away, and an offset of 1 with a launch x of 0.5 makes the
    // aimed distance 5.5. With no target found the first term is 0.
    const float aimed = d + trajectory.offsetDistance - relativeLauchPosX;
    const float spread =
        SkillUtils::RandomAmplitude(Environment().BattleRandom(), aimed, trajectory.amplitude, trajectory.density);
    // The bounds are sorted because std::clamp needs the lower one first, even if minConfig holds
    // the longer jump. With jumps of 2 and 5, a spread of 5.5 becomes 5.
    return std::clamp(spread, std::min(trajectory.minConfig.jumpDistance, trajectory.maxConfig.jumpDistance),
                      std::max(trajectory.minConfig.jumpDistance, trajectory.maxConfig.jumpDistance));
}

void Monster4101Skill1::SpawnPoison(Vector2 pos) {
    if (poisonFrame == nullptr) return;
    skills::Character& caster = *Caster();
    auto melee = std::make_unique<CustomMelee>(dependencies, *this);
    melee->OnCast(caster);
    // A copy of the hitbox: every bomb of the volley may leave an area.
    std::unique_ptr<EventFrame> hitbox = EventFrame::CloneFromOtherDamageWithMeleeProjectile(*poisonFrame);
    std::unique_ptr<EventFrame> effect =
        poisonFxFrame != nullptr ? EventFrame::CloneFromOtherVfx(*poisonFxFrame) : nullptr;
    // pos.y is dropped, so the area lies at the caster's spawn height however high the contact
    // was. The effect is null when no effect frame was kept.
    melee->Spawn({pos.x, caster.SpawnPosition().y}, std::move(hitbox), std::move(effect));
    meleeSkills.push_back(std::move(melee));
}

void Monster4101Skill1::TurnParticlesBackOn() {
    // The timer, finishing and interruption can all lead here, and the flag makes repeated calls
    // do nothing. Clearing the timer lets the next bomb turn the particles off again.
    if (!particlesOff || Caster() == nullptr) return;
    particlesOff = false;
    delayTurnOnParticles = 0.0f;
    Caster()->TurnParticles(true);
}

}  // namespace skills::Monster4101
