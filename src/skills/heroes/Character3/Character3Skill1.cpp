/*
 * Replaces the trajectory after the base class's handling, so the standing one is what each hitbox
 * keeps.
 */
#include "skills/heroes/Character3/Character3Skill1.h"

#include <memory>

namespace skills::Character3 {

void Character3Skill1::OnProjectileCreated(Projectile& projectile) {
    DefaultMeleeSkill::OnProjectileCreated(projectile);
    projectile.SetTrajectory(std::make_unique<DefaultMeleeSkill::StandStillTrajectory>());
}

}  // namespace skills::Character3
