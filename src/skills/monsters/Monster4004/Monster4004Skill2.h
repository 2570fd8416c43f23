#pragma once

#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Monster4004 {

// Monster 4004's last charge: the melee skill, after which the caster dies
// by instant kill however the skill ends.
class Monster4004Skill2 : public DefaultMeleeSkill {
public:
    explicit Monster4004Skill2(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {}

    // --- Overrides, in slot order ---
    // The melee finish, then Suicide().
    void OnFinish(skills::Character& caster) override;

    // The suicide frame of the timeline, as the default skill handles it.
    using DefaultMeleeSkill::Suicide;
    // The caster's health switches to death by instant kill (while its
    // entity is still there), then the skill interrupts itself.
    void Suicide();
};

}  // namespace skills::Monster4004
