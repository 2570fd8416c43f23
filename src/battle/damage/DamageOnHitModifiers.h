#pragma once

namespace skills {
class BattleRandom;
class ModifierWorld;
}  // namespace skills

namespace battle {

class DamageInfo;

// Turns the on-hit records of a landed hit into modifiers on its target.
// Kinds are walked in a fixed order; for each kind that carries records the
// first record rolls its success rate with one battle draw (the devour, which
// has no rate, draws nothing), and a success makes the modifier and offers
// it to the target's skill character, which decides about stacking,
// replacement and immunities. Knockdowns and knockbacks also need a level
// strictly above the target's weight; their draw is taken either way.
// A target without a skill character, or a caster without a battle entity
// for the kinds that read one, takes the draws and gets nothing.
void ApplyOnHitModifiers(const DamageInfo& hit, skills::BattleRandom& random, skills::ModifierWorld& modifierWorld);

}  // namespace battle
