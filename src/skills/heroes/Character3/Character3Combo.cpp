/*
 * Marks every target a combo shot hits with a debug sphere and the monster-hit effect. The ranged
 * kind handles the hit first; then each target is marked on its own, at a point worked out from
 * the shot's position and collider.
 */
#include "skills/heroes/Character3/Character3Combo.h"

#include <exception>
#include <memory>

#include "battle/camera/DebugShapes.h"
#include "battle/camera/GizmoRenderer.h"
#include "core/DLog.h"
#include "skills/engine/Character.h"
#include "skills/engine/Collision.h"
#include "skills/engine/Environment.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "skills/heroes/Ancient/RelicEffects.h"
#include "skills/kinds/HitboxDebugShapes.h"

namespace skills::Character3 {

void Character3Combo::OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) {
    DefaultRangerSkill::OnProjectileHitTargets(projectile, hitTargets);
    for (const skills::Character* target : hitTargets) {
        if (target != nullptr) MarkHit(projectile, *target);
    }
}

// Errors are caught and logged for each target, so one failed mark neither stops the others nor
// reaches the hit handling.
void Character3Combo::MarkHit(Projectile& projectile, const skills::Character& target) {
    try {
        const Vector3 from = projectile.Position();
        const Vector3 toward = (target.TorsoPosition() - from).Normalized();
        const std::shared_ptr<Collider> collider = projectile.GetCollider();
        // Without a collider the radius is 0 and the mark sits at the shot's centre.
        const float radius = collider != nullptr ? collider->Radius() : 0.0f;
        // The mark lies half a radius from the centre: with a radius of 2 and a target straight to
        // the right, 1 unit right.
        const Vector3 at{from.x + toward.x * radius / 2.0f, from.y + toward.y * radius / 2.0f, 0.0f};
        if (battle::GizmoRendererComponent* gizmos = HitboxDebugShapes::FindRenderer(EntityWorld())) {
            gizmos->requests.emplace_back(
                std::make_shared<battle::SphereShape>(at, kHitMarkRadius, platform::engine::Color{1.0f, 0.0f, 0.0f, 1.0f}),
                kHitMarkDuration);
        }
        HackToolsForEffector* paths = Environment().EffectPaths();
        // The sphere has already been requested here; only the effect is left out.
        if (paths == nullptr) return;
        const std::string& path = paths->GetEffectPath(EffectPathIndex::BeingHitMonsterPath);
        if (!path.empty()) Ancient::SpawnEffectAt(Environment(), path, at);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

}  // namespace skills::Character3
