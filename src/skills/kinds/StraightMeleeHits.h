#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/damage/DamageInfo.h"

namespace skills {

class DefaultSkill;
class EventFrame;
class HitboxDebugShapes;
class Projectile;

// The hits of the skills that launch melee hit boxes straight from the
// default skill (stone form, suicide): plain hit boxes with a debug box
// each, and a skill-damage record taken at the hit box.

// The frame's ProjectileCount hit boxes from the skill's projectile factory,
// each placed from the caster's pose at the skill's first launch, with no
// velocity and the frame damage's time to live; each shows a debug box of
// the frame's hit-box size for shapeDuration seconds. Fails with
// core::InvalidCastError for a frame whose damage is no melee damage.
std::vector<std::shared_ptr<Projectile>> LaunchHitboxesWithDebugShapes(DefaultSkill& skill, EventFrame& ef,
                                                                       HitboxDebugShapes& shapes,
                                                                       float shapeDuration);

// The damage record of a hit of that damage: skill damage of the skill's
// damage type from the caster to the target, at the hit box's position and
// velocity with no size, with the target's immunities, not a wind box, the
// be-hit effect on, not a heal, defence applying, nobody told.
battle::DamageInfo StraightHitDamageInfo(DefaultSkill& skill, float damage, int32_t hitTargetId,
                                         Projectile& projectile);

}  // namespace skills
