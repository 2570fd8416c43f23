/*
 * Gives shots a timed flight between the map's side bounds. OnProjectileCreated hands each new
 * shot its own trajectory, built from the decoded extras and the bounds at that moment; its Update
 * corrects x on moving steps and, once the time is up, puts the shot back on the last corrected
 * place.
 */
#include "skills/heroes/Character3/Character3Skill6.h"

#include <memory>

#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Environment.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/projectiles/DefaultRangerProjectile.h"

namespace skills::Character3 {

const platform::json::FieldTable<Character3Skill6::Character3Skill6Info>&
Character3Skill6::Character3Skill6Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Character3Skill6Info>("Character3Skill6.Character3Skill6Info")
                                  .Field("sphereRadius", &Character3Skill6Info::sphereRadius)
                                  .Field("flyDuration", &Character3Skill6Info::flyDuration);
    return table;
}

void Character3Skill6::StandStillIfHitWallTrajectory::Update(float dt, Projectile& projectile,
                                                               Vector3 currentPosition) {
    elapsed += dt;
    // The step that reaches flyDuration no longer moves: with 1 second and steps of 0.4, the third
    // step (1.2) restores the place of the second.
    if (elapsed >= flyDuration) {
        projectile.SetPosition(previousPos);
        return;
    }
    const float x = currentPosition.x;
    const float r = projectileRadius;
    float correction = 0.0f;
    // The shot's edge is tested, not its centre: with mostRight 10, r 1 and x 9.5 the edge is at
    // 10.5, so the correction is -0.5 and the centre ends at 9.
    if (x + r > mostRight) {
        correction = mostRight - (x + r);
    } else if (x - r < mostLeft) {
        correction = mostLeft - (x - r);
    }
    projectile.SetPosition({x + correction, currentPosition.y, currentPosition.z});
    // Saved after the correction, so the shot comes to rest on a corrected place.
    previousPos = projectile.Position();
}

Character3Skill6::Character3Skill6(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      info(DecodeSkillExtras<Character3Skill6Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Character3Skill6::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    projectile.SetTrajectory(std::make_unique<StandStillIfHitWallTrajectory>(
        info.flyDuration, Environment().MostLeftOfMap(), Environment().MostRightOfMap(), info.sphereRadius));
    if (auto* shot = dynamic_cast<DefaultRangerProjectile*>(&projectile)) {
        shot->SetDestroyVfxPositioning(DefaultRangerProjectile::DestroyVfxPositioning::AtProjectileCenter);
    }
}

}  // namespace skills::Character3
