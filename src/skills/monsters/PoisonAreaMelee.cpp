/*
 * Pins a poison area's hitbox and effects to one point: Spawn stores the point and queues the
 * frames, and the creation callbacks later read it to place what comes of them.
 */
#include "skills/monsters/PoisonAreaMelee.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/trajectories/StandstillTrajectory.h"

namespace skills {

void PoisonAreaMelee::OnProjectileFinishEvent(Projectile& projectile) {
    DefaultSkill::OnProjectileFinishEvent(projectile);
    CleanVfxs();
}

void PoisonAreaMelee::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    mainSkill.PostModifierInfoAddition(ef, damageInfo);
}

void PoisonAreaMelee::OnProjectileCreated(Projectile& projectile) {
    DefaultMeleeSkill::OnProjectileCreated(projectile);
    // Set after the default handling, so that the standstill trajectory is the one the projectile
    // keeps.
    projectile.SetTrajectory(std::make_unique<StandstillTrajectory>(Vector3{position.x, position.y, 0.0f}));
}

void PoisonAreaMelee::OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) {
    DefaultMeleeSkill::OnVfxPlayed(fromEventFrame, vfxId, vfx);
    vfx.GetTransform().SetPosition({position.x, position.y, 0.0f});
}

void PoisonAreaMelee::Spawn(Vector2 pos, std::unique_ptr<EventFrame> hitbox, std::unique_ptr<EventFrame> effect) {
    // Stored before the frames join, because the callbacks read it. A second Spawn moves the point
    // for later hitboxes and effects only; those already placed hold their own copy.
    position = pos;
    AddEventFrame(std::move(hitbox));
    if (effect != nullptr) AddEventFrame(std::move(effect));
}

}  // namespace skills
