#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"

namespace skills::testing {

// A damage frame firing at `at` that makes `count` melee hit boxes of 2 x 1
// at (-1, 0.5) from the caster (in front of a caster facing left), each
// hitting every enemy once for 1.5 times the skill's damage and living `ttl`
// seconds; `adjust` changes the hit boxes' own fields first.
std::unique_ptr<EventFrame> MeleeHitboxFrame(float at, int32_t count, float ttl,
                                             const std::function<void(MeleeDamageFields&)>& adjust = {});

// One such hit box that also attaches the skill's own status-effect rules
// to its hits.
std::unique_ptr<EventFrame> EffectCarryingHitboxFrame(float at, float ttl = 0.05f);

}  // namespace skills::testing
