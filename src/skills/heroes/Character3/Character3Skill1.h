#pragma once

#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Character3 {

// Skill 1: every hitbox stays where it was when it first moved.
class Character3Skill1 : public DefaultMeleeSkill {
public:
    explicit Character3Skill1(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {}

    void OnProjectileCreated(Projectile& projectile) override;
};

}  // namespace skills::Character3
