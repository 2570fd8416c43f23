/*
 * Adds impact effects to the ranged hit handling, for boomerang projectiles that struck at least
 * one target.
 */
#include "skills/kinds/DefaultBoomerangSkill.h"

#include <exception>

#include "core/DLog.h"
#include "skills/kinds/ImpactPosition2.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/projectiles/DefaultBoomerangProjectile.h"

namespace skills {

DefaultBoomerangSkill::DefaultBoomerangSkill(const Dependencies& dependencies) : DefaultRangerSkill(dependencies) {}

void DefaultBoomerangSkill::OnProjectileHitTargets(Projectile& projectile,
                                                   std::span<skills::Character* const> hitTargets) {
    DefaultRangerSkill::OnProjectileHitTargets(projectile, hitTargets);
    // The pointer form of the cast yields null for other projectiles, which get the ranged
    // handling alone.
    auto* boomerang = dynamic_cast<DefaultBoomerangProjectile*>(&projectile);
    if (hitTargets.empty() || boomerang == nullptr) return;
    // The base class has already handled the hit, so a failure here costs only the effects still
    // to be placed.
    try {
        skills::ImpactPosition2 impacts(projectile, hitTargets, Required(EntityWorld(), "entityWorld"));
        for (const Vector3& position : impacts.Show()) boomerang->PlayImpactVfx(position);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

}  // namespace skills
