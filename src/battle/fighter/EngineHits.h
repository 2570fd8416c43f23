#pragma once

#include <cstdint>

#include "battle/damage/DamageInfo.h"
#include "skills/engine/modifiers/DamageInfo.h"
#include "skills/engine/triggers/TriggerWorld.h"

namespace battle {

// The hits the skill engine hands a fighter, as the battle's hit records the
// damage system resolves.

// A modifier's hit (a damage over time, an instant heal): the short form of
// the record, with its source, type, caster, target, amount, be-hit effect
// and heal flags, the floating number as the engine says and the collider
// at the position the hit lands, when it has one.
DamageInfo ToBattleHit(const skills::DamageInfo& hit);

// A trigger's hit on the target: the full form with the caster's id (0 for a
// hit without a caster), the collider's position, velocity and size, the
// crowd-control immunity, the be-hit effect, the ignored defence and the
// floating number; a knockback becomes the hit's knockback record.
DamageInfo ToBattleHit(const skills::TriggerHit& hit, int32_t targetId);

}  // namespace battle
