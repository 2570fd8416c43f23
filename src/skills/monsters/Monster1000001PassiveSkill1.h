#pragma once

#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills {

// Monster 1000001's passive: the melee skill as it is.
class Monster1000001PassiveSkill1 : public DefaultMeleeSkill {
public:
    explicit Monster1000001PassiveSkill1(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {}
};

}  // namespace skills
