/*
 * Puts each ranged shot of the skill on a boomerang path and ties the shot's life to that path. At
 * a shot's creation its time to live and launch velocity are read and built into the path, which
 * the shot and its life cycle then share. Each path update moves the shot, and once the time is
 * used up the finish flag lets the life cycle end it.
 */
#include "skills/heroes/Character2/Character2Skill7.h"

#include <fmt/format.h>

#include "av/easing/EasingFunctions.h"
#include "core/DLog.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Character2 {

void BoomerangTrajectory::Update(float dt, Projectile& projectile, Vector3 currentPosition) {
    // The start is taken once. Later steps build on the path's own position, so currentPosition no
    // longer matters.
    if (elapsed == 0.0f) previousPosition = {currentPosition.x, currentPosition.y};
    elapsed += dt;
    if (elapsed > ttl) {
        elapsed = ttl;
        finish = true;
    }
    // The rate is never taken at the curve's end, where it is infinite.
    if (elapsed + dt < ttl) {
        static const av::EasingFunctions::Function rate =
            av::EasingFunctions::GetEasingFunctionDerivative(av::EasingFunctions::Functions::EaseOutCirc);
        // With a ttl of 1 and steps of 0.125 s, the rate is last taken at 0.75 s, as elapsed /
        // half = 1.5; the remaining steps reuse it.
        const float half = ttl / 2.0f;
        lastEasingValue = rate(0.0f, half, elapsed / half);
    }
    const Vector2 velocity = initialVelocity * lastEasingValue;
    previousPosition = previousPosition + velocity * dt;
    projectile.SetPosition({previousPosition.x, previousPosition.y, 0.0f});
}

void Character2Skill7::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    auto* shot = dynamic_cast<DefaultRangerProjectile*>(&projectile);
    if (shot == nullptr) {
        core::DLog::LogError(fmt::format("Skill '{0}': a shot that is no ranged shot cannot fly a boomerang path",
                                         SkillData().SkillConfig()->skillStatsId));
        return;
    }
    const float ttl = Required(SkillUtils::GetEventFrameOfProjectile(projectile).Damage(), "damage").TimeToLive();
    const Vector3 velocity = shot->Velocity();
    shot->SetTrajectory(std::make_unique<BoomerangTrajectory>(ttl, Vector2{velocity.x, velocity.y}));
    // The shot holds its path shared, so its life can ask the same path.
    shot->AlterLifeCycle(std::make_unique<BoomerangTrajectory::Ending>(
        std::dynamic_pointer_cast<const BoomerangTrajectory>(shot->GetTrajectory())));
    shot->SetDestroyVfxPositioning(DefaultRangerProjectile::DestroyVfxPositioning::AtProjectileCenter);
}

}  // namespace skills::Character2
