/*
 * Supplies the skill, projectile and listener that drive hit handling with values a test picks,
 * without launching anything.
 */
#include "support/skills/HitPipelineDoubles.h"

#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/kinds/ProjectileExtrasKeys.h"
#include "support/skills/TestCollider.h"

namespace skills::testing {

// Uses the raw damage; the per-target scale is applied separately in AdjustDamageEachTarget. The
// frame must carry damage data, since its windbox flag is read from there, and the skill needs a
// character to name as the source.
battle::DamageInfo HitTestSkill::ConstructDamageInfo(EventFrame& eventFrame, int32_t hitTargetId,
                                                     Projectile& projectile) {
    return battle::DamageInfo(GetDamageSource(), config::DamageType::Physical, Character()->Id(), hitTargetId, damage,
                              projectile.Position(), projectile.Velocity(), Vector2{1.0f, 1.0f}, {}, false,
                              eventFrame.Damage()->IsWindbox(), true, false, false, nullptr);
}

PlacedProjectile::PlacedProjectile(Skill& skill, Collision& collision, EventFrame& ef, bool hitEnemy, bool hitAlly)
    : Projectile(skill, collision, nullptr, ProjectileTargetFilterParams(0, -1, 0, 0, 0, 0.0f, hitEnemy, hitAlly), 0.0f,
                 0.0f),
      collider(std::make_shared<TestCollider>(TestCollider::Circle({}, 0.5f))) {
    // Stored as a pointer, so the frame must outlive any use of the projectile's extras.
    PutExtras(ProjectileExtrasKeys::EVENT_FRAME, &ef);
}

// Counts one notice per call, even for an empty span, and keeps repeated ids, so being told of the
// same target twice shows up in the list.
void CountingHitTargetListener::OnHitTarget(Character&, std::span<Character* const> targets) {
    ++notices;
    for (const Character* target : targets) targetIds.push_back(target->Id());
}

}  // namespace skills::testing
