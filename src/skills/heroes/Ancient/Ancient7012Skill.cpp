/*
 * Gives created projectiles a homing trajectory and, in arena battles, adds an instant death
 * record to the hit's damage info. SetTrajectory picks the target once, when the projectile is
 * created; the Seeker keeps only the target's id and looks it up again in each update, so the
 * target may vanish in mid-flight. An update refreshes the target position, steers the velocity,
 * moves the shot and then turns its object. The Seeker holds the entity world by reference, so
 * that world must outlive it.
 */
#include "skills/heroes/Ancient/Ancient7012Skill.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "av/effects/ParticleRotation.h"
#include "battle/damage/DamageInfo.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/modifiers/MitigationModifiers.h"
#include "skills/heroes/Ancient/RelicEffects.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Ancient {

namespace {

constexpr float kSearchRadius = 99.0f;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

// Shortens a vector without changing its direction: (6, 8, 0) held to 5 has magnitude 10 and
// becomes (3, 4, 0). The zero vector is returned early, so nothing is divided by zero.
Vector3 ClampLength(Vector3 v, float length) {
    const float magnitude = v.Magnitude();
    if (magnitude <= length || magnitude == 0.0f) return v;
    return v * (length / magnitude);
}

// Positive degrees turn counter-clockwise: (1, 0) by 90 gives (0, 1). z is kept.
Vector3 TurnedAboutZ(Vector3 v, float degrees) {
    const float c = std::cos(degrees * kDegreesToRadians);
    const float s = std::sin(degrees * kDegreesToRadians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

const platform::json::FieldTable<Ancient7012Skill::SkillInfo>& Ancient7012Skill::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Ancient7012Skill.SkillInfo")
                                  .Field("speed", &SkillInfo::speed)
                                  .Field("maxSteeringForce", &SkillInfo::maxSteeringForce)
                                  .Field("mass", &SkillInfo::mass)
                                  .Field("angleThreshold", &SkillInfo::angleThreshold);
    return table;
}

Ancient7012Skill::Seeker::Seeker(core::EntityWorld& entities, int32_t targetId, const SkillInfo& info,
                                 platform::engine::ObjectHandle projectileObject)
    : entities(entities),
      targetId(targetId),
      maxSpeed(info.speed),
      maxForce(info.maxSteeringForce),
      mass(info.mass > 0.0f ? info.mass : 1.0f),
      angleThreshold(info.angleThreshold),
      projectileObject(projectileObject) {
    // Gives the fallback a real position before the first update, if the target can be found now.
    lastTargetPosition = TargetBodyPosition();
}

Vector3 Ancient7012Skill::Seeker::TargetBodyPosition() {
    const core::Entity* target = entities.GetEntity(targetId);
    if (target == nullptr) return lastTargetPosition;
    const std::optional<Vector3> body = BodyPoint(*target, StatusEffectLayer::Body);
    return body ? *body : lastTargetPosition;
}

void Ancient7012Skill::Seeker::Update(float dt, Projectile& projectile, Vector3 currentPosition) {
    lastTargetPosition = TargetBodyPosition();
    // Taking the shot's own z keeps the wanted velocity in the x-y plane, which the turning about
    // z relies on.
    lastTargetPosition.z = currentPosition.z;
    const Vector3 desired = (lastTargetPosition - currentPosition).Normalized() * maxSpeed;
    UpdateVelocity(dt, desired);
    projectile.SetPosition(currentPosition + curVelocity * dt);
    // Looked up by handle at each step, because the object may be gone while the trajectory still
    // runs. The position has already been set by then.
    platform::engine::SceneObject* shot = projectileObject.Get();
    if (shot == nullptr || shot->GetComponent<av::ParticleRotation>() == nullptr) return;
    // Without velocity there is no heading, so the last rotation stays. Otherwise, flight straight
    // up is 90 degrees, and less 90 that leaves a rotation of 0.
    if (curVelocity.SqrMagnitude() == 0.0f) return;
    // The object's up axis along the flight.
    shot->GetTransform().SetLocalRotationZ(std::atan2(curVelocity.y, curVelocity.x) / kDegreesToRadians - 90.0f);
}

void Ancient7012Skill::Seeker::UpdateVelocity(float, Vector3 desired) {
    // A shot at rest has no direction to compare with, so its first step is not held to the
    // threshold.
    const float angle = curVelocity.SqrMagnitude() == 0.0f ? 0.0f : Vector3::Angle(curVelocity, desired);
    // The cross product is the current velocity turned a quarter to the left, (-y, x). A negative
    // dot product therefore means that the wanted direction lies to the right.
    const float side = Vector3::Dot(Vector3::Cross(curVelocity, {0.0f, 0.0f, -1.0f}), desired) < 0.0f ? -1.0f : 1.0f;
    // With a threshold of 30 and a target 90 degrees to the left, the wanted velocity is turned by
    // 30 - 90 = -60, which leaves it 30 degrees left of the current one.
    if (angle > angleThreshold) desired = TurnedAboutZ(desired, side * (angleThreshold - angle));
    // The force is clamped before the division: force 4 and mass 2 change the velocity by at most
    // 2 per step.
    const Vector3 steering = ClampLength(desired - curVelocity, maxForce) * (1.0f / mass);
    curVelocity = ClampLength(curVelocity + steering, maxSpeed);
}

Ancient7012Skill::Ancient7012Skill(const Dependencies& dependencies) : DefaultRangerSkill(dependencies) {
    info = DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras);
}

void Ancient7012Skill::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    DefaultRangerSkill::PostModifierInfoAddition(ef, damageInfo);
    if (Environment().CurrentBattleMode() != config::BattleMode::Arena) return;
    damageInfo.AddDeathInfo(std::make_shared<InstantDeathModifier::InstantDeathModifierInfo>(
        1.0f, SkillData().GetExtraStat(config::SkillExtraStatType::hpThreshold)));
}

void Ancient7012Skill::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    SetTrajectory(projectile, entity);
}

void Ancient7012Skill::SetTrajectory(Projectile& projectile, core::Entity& entity) {
    skills::Character& hero = Required(Character(), "character");
    // The search is centred on the projectile, not on the hero who fired it.
    const std::vector<skills::Character*> found = SkillUtils::FindTargetsPosition(
        Environment(), hero, projectile.Position(), kSearchRadius, AutoFindTargetMode::Nearest, -1);
    // A search that yields the hero itself counts as no target, so the shot never homes in on its
    // owner.
    if (found.empty() || found.front() == &hero || EntityWorld() == nullptr) return;
    const auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>();
    // Without a scene object the Seeker gets an empty handle: the shot still homes in but is not
    // turned.
    platform::engine::SceneObject* shot = mediator != nullptr ? mediator->GetSceneObject() : nullptr;
    projectile.SetTrajectory(std::make_unique<Seeker>(*EntityWorld(), found.front()->Id(), info,
                                                      shot != nullptr ? shot->Handle() : platform::engine::ObjectHandle{}));
}

}  // namespace skills::Ancient
