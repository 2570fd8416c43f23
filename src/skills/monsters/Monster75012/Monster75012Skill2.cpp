/*
 * Keeps a ring of shots circling the caster, all cloned from one damage frame. OnCast fixes the
 * facing, start angle and start delay, then schedules a shot for each slot. The clone's address
 * links a projectile to its slot, both when it is created and when it ends; an ended shot frees
 * the slot, and the countdown in OnUpdate fills it again. Spawn places and orbit angles come from
 * baseAngle, which stands still until delayStart has run out.
 */
#include "skills/monsters/Monster75012/Monster75012Skill2.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/kinds/trajectories/CircularTrajectory.h"

namespace skills::Monster75012 {

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr int32_t kDegreesInCircle = 360;

}  // namespace

const platform::json::FieldTable<Monster75012Skill2::SkillInfo>& Monster75012Skill2::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster75012Skill2.SkillInfo")
                                  .Field("activateTime", &SkillInfo::activateTime)
                                  .Field("projectileCount", &SkillInfo::projectileCount)
                                  .Field("spawnInterval", &SkillInfo::spawnInterval)
                                  .Field("initialAngle", &SkillInfo::initialAngle)
                                  .Field("radius", &SkillInfo::radius)
                                  .Field("circularSpeed", &SkillInfo::circularSpeed)
                                  .Field("refreshTime", &SkillInfo::refreshTime)
                                  .Field("offset", &SkillInfo::offset);
    return table;
}

Monster75012Skill2::Monster75012Skill2(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      skillInfo(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

Monster75012Skill2::~Monster75012Skill2() = default;

// A later damage frame replaces the one kept, while a second effect frame goes on to the base
// class, as does a null one.
void Monster75012Skill2::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage) {
        damageFrame = std::move(eventFrame);
        return;
    }
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Vfx && vfxFrame == nullptr) {
        vfxFrame = std::move(eventFrame);
        return;
    }
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
}

void Monster75012Skill2::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    startDirection = caster.FacingDirection() < 0.0f ? -1.0f : 1.0f;
    // Facing left starts the ring half a turn round and reverses both its steps and its turning:
    // an initialAngle of 30 gives a base angle of 210, with the slots counted downwards from
    // there.
    baseAngle = startDirection > 0.0f ? skillInfo.initialAngle : skillInfo.initialAngle + 180.0f;
    // Must be set before the loop, as SpawnProjectile reads baseAngle and delayStart. With
    // activateTime 1, four slots and spawnInterval 0.5 the delay is 1 + 4 x 0.5 = 3 seconds, one
    // interval past the last shot's time of 2.5.
    delayStart = skillInfo.activateTime + GetDelayTrajectory(0);
    refreshInterval = skillInfo.refreshTime;
    for (int32_t i = 0; i < skillInfo.projectileCount; ++i) SpawnProjectile(i);
}

void Monster75012Skill2::OnProjectileFinishEvent(Projectile& projectile) {
    DefaultRangerSkill::OnProjectileFinishEvent(projectile);
    const auto mapped = projectileIndexes.find(&SkillUtils::GetEventFrameOfProjectile(projectile));
    if (mapped == projectileIndexes.end()) return;
    std::erase(indexes, mapped->second);
    projectileIndexes.erase(mapped);
}

void Monster75012Skill2::OnUpdate(float dt) {
    DefaultRangerSkill::OnUpdate(dt);
    if (delayStart > 0.0f) {
        delayStart -= dt;
    } else {
        // The same speed and direction are given to the orbits, so a refill's angle fits in with
        // the shots already circling.
        baseAngle += skillInfo.circularSpeed * startDirection * dt;
    }
    if (refreshInterval > 0.0f) {
        refreshInterval -= dt;
        if (refreshInterval <= 0.0f) {
            refreshInterval = skillInfo.refreshTime;
            Refresh();
        }
    }
    // The orbits are plain pointers owned by their projectiles, so the entries of destroyed
    // projectiles must go before the loop below uses the rest.
    std::erase_if(orbits, [](const auto& orbit) { return orbit.first.expired(); });
    const Vector3 centre = Caster()->Position();
    for (const auto& orbit : orbits) orbit.second->UpdateCenterPos({centre.x, centre.y});
}

void Monster75012Skill2::OnAfterVfxPlayed(EventFrame& ef, platform::engine::SceneObject& vfx) {
    DefaultRangerSkill::OnAfterVfxPlayed(ef, vfx);
    const auto at = vfxPositions.find(&ef);
    if (at == vfxPositions.end()) return;
    vfx.GetTransform().SetPosition({at->second.x, at->second.y, 0.0f});
    vfxPositions.erase(at);
}

void Monster75012Skill2::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    const auto mapped = projectileIndexes.find(&SkillUtils::GetEventFrameOfProjectile(projectile));
    if (mapped == projectileIndexes.end()) return;
    auto orbit = std::make_unique<CircularTrajectory>(GenerateTrajectoryConfig(mapped->second));
    orbit->UpdateCenterPos({Caster()->Position().x, Caster()->Position().y});
    orbits.emplace_back(projectile.weak_from_this(), orbit.get());
    projectile.SetTrajectory(std::move(orbit));
}

float Monster75012Skill2::GetDelayTrajectory(int32_t index) const {
    return static_cast<float>(skillInfo.projectileCount - index) * skillInfo.spawnInterval;
}

void Monster75012Skill2::SpawnProjectile(int32_t index) {
    if (damageFrame == nullptr) return;
    // A refill counts from the present time: at 10 seconds with an interval of 0.5, slot 3 fires
    // at 11.5.
    const float at = std::max(Elapsed(), skillInfo.activateTime) + static_cast<float>(index) * skillInfo.spawnInterval;
    const Vector2 spawn = GetSpawnPos(index);
    std::unique_ptr<EventFrame> shot = EventFrame::CloneFromOtherDamageWithRangerProjectile(*damageFrame);
    shot->SetFrame(at);
    Required(shot->Damage(), "Damage").SetSpawnPosition(spawn);
    projectileIndexes[shot.get()] = index;
    // The slot counts as filled from scheduling on, not from firing, so a refresh tick in between
    // does not give it a second shot.
    indexes.push_back(index);
    // Goes straight to the base class, as this class's own override would take the clone for a new
    // template.
    DefaultRangerSkill::AddEventFrame(std::move(shot));
    // Shots scheduled during the start delay get a startup effect; later refills appear without
    // one.
    if (delayStart > 0.0f) {
        const Vector3 caster = Caster()->Position();
        SpawnStartupVfx(at, {spawn.x + caster.x, spawn.y + caster.y});
    }
}

void Monster75012Skill2::Refresh() {
    for (int32_t i = 0; i < skillInfo.projectileCount; ++i) {
        if (std::find(indexes.begin(), indexes.end(), i) == indexes.end()) SpawnProjectile(i);
    }
}

// The angle is read when the shot is created, so a refill joins where its slot has turned to by
// then, and after the start delay it circles without waiting.
CircularTrajectoryConfig Monster75012Skill2::GenerateTrajectoryConfig(int32_t index) const {
    return {GetCurrentAngle(index), skillInfo.radius, skillInfo.circularSpeed * startDirection, skillInfo.offset,
            delayStart > 0.0f ? GetDelayTrajectory(index) : 0.0f};
}

Vector2 Monster75012Skill2::GetSpawnPos(int32_t index) const {
    const float radians = GetCurrentAngle(index) * kRadiansPerDegree;
    return {skillInfo.offset.x + skillInfo.radius * std::cos(radians),
            skillInfo.offset.y + skillInfo.radius * std::sin(radians)};
}

float Monster75012Skill2::GetCurrentAngle(int32_t index) const {
    // Integer division: seven slots stand 51 degrees apart, which leaves 54 between the last and
    // the first. A count of zero gives a step of 0 instead of a division by zero.
    const int32_t step = skillInfo.projectileCount > 0 ? kDegreesInCircle / skillInfo.projectileCount : 0;
    return baseAngle + static_cast<float>(index * step) * startDirection;
}

void Monster75012Skill2::SpawnStartupVfx(float at, Vector2 pos) {
    if (vfxFrame == nullptr) return;
    std::unique_ptr<EventFrame> effect = EventFrame::CloneFromOtherVfx(*vfxFrame);
    effect->SetFrame(at);
    vfxPositions[effect.get()] = pos;
    DefaultRangerSkill::AddEventFrame(std::move(effect));
}

}  // namespace skills::Monster75012
