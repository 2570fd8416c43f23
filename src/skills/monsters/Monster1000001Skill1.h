#pragma once

#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills {

// Monster 1000001's vanish: it drops its shield's effect as it casts and
// leaves the scene when the skill ends, however it ends.
class Monster1000001Skill1 : public DefaultMeleeSkill {
public:
    explicit Monster1000001Skill1(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The melee cast, then an ongoing damage block of the caster is detached
    // (its shield effect goes back; the block stays in the caster's list and
    // keeps blocking by its own rules).
    void OnCast(skills::Character& caster) override;
    // The melee finish, then the caster's scene object is deactivated.
    void OnFinish(skills::Character& caster) override;
};

}  // namespace skills
