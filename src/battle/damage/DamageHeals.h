#pragma once

#include <cstdint>

#include "skills/engine/status/HackToolsForEffector.h"

namespace skills {
class ModifierWorld;
}

namespace battle {

// The heals the damage system gives: an instant heal with its text attached
// to the fighter's skill character, which delivers it as a healing hit on the
// fighter itself, resolved in the same damage pass.
class DamageHeals {
public:
    explicit DamageHeals(skills::ModifierWorld& modifierWorld) : modifierWorld(modifierWorld) {}

    // Heals `percent` of the maximum health plus `point`, with the indexed
    // effect when playFx is set and the floating number when enableHud is.
    // False, and nothing happens, when the entity has no battle entity or no
    // skill character to carry the heal.
    bool Heal(int32_t entityId, float percent, float point, skills::EffectPathIndex effect, bool playFx,
              bool enableHud);

private:
    skills::ModifierWorld& modifierWorld;
};

}  // namespace battle
