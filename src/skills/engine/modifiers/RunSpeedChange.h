#pragma once

#include "skills/engine/modifiers/StatChange.h"

namespace skills {

class Character;
class ModifierEntity;

// A change of a fighter's run speed by a fraction of its base run speed, with
// its run animation sped up or slowed down by the same fraction. Exactly what
// was added is given back, whatever the record says by then.
class RunSpeedChange {
public:
    // A change already held is given back first.
    void Apply(ModifierEntity& target, Character& character, float bonus);
    // Nothing when none is held.
    void GiveBack(ModifierEntity& target, Character& character);
    // The run speed added, in length per second.
    float BonusInLength() const { return runSpeed.Amount(); }

private:
    StatChange runSpeed;
    float animationBonus = 0.0f;
};

}  // namespace skills
