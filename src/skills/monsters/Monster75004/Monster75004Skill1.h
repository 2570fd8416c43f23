#pragma once

#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Monster75004 {

// Monster 75004's plain strike: the melee skill without be-hit effects.
class Monster75004Skill1 : public DefaultMeleeSkill {
public:
    explicit Monster75004Skill1(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {}

    // --- Overrides, in slot order ---
    bool ShouldPlayBeHitVfx(EventFrame&, Projectile&) override { return false; }
};

}  // namespace skills::Monster75004
