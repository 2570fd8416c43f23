#pragma once

#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Monster3100 {

// Monster 3100's teleport: once it ends, the monster faces the nearest
// living enemy within kSearchRadius (left when there is none).
class Monster3100SkillTeleport : public DefaultMeleeSkill {
public:
    static constexpr float kSearchRadius = 99.0f;

    using DefaultMeleeSkill::DefaultMeleeSkill;

    // The melee finish, then the turn.
    void OnFinish(skills::Character& caster) override;
};

}  // namespace skills::Monster3100
