#pragma once

#include "skills/kinds/SuicideMeleeSkill.h"

namespace skills::Monster3005 {

// Monster 3005's chase that ends in its death: the suicide charge, and when
// the skill ends however it ends, the caster dies by instant kill.
class Monster3005SuicideSkill : public SuicideMeleeSkill {
public:
    explicit Monster3005SuicideSkill(const Dependencies& dependencies) : SuicideMeleeSkill(dependencies) {}

    // --- Overrides, in slot order ---
    // The suicide skill's finish, then the caster dies.
    void OnFinish(skills::Character& caster) override;
};

}  // namespace skills::Monster3005
