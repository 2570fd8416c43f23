#pragma once

#include <memory>

#include "skills/engine/frames/DefaultBuffFactory.h"
#include "skills/engine/modifiers/BuffModifiers.h"

namespace skills {

class BattleRandom;
class ModifierWorld;

// What the buffs of a skill lend their modifiers: the battle entities of
// caster and target, found by the fighters' ids in the entity world, and the
// casting skill's scale power (after the skill factory's adjustments) and
// stat adjustment. Fails with "No battle entity has the fighter id '{0}'"
// when a fighter has no entity; the makers refuse a power without an
// adjustment.
BuffSourcesResolver SkillBuffSources(ModifierWorld& entityWorld);

// The success rate a buff of the skill rolls with: only attack and defence
// buffs pass through the casting skill's adjustment (attack-bonus and
// defence success rates); every other kind rolls its configured rate.
float SkillBuffSuccessRate(BuffType type, float rate, const SkillBuffPower& power);

// The one buff factory of a battle, serving every skill built in it: rolls
// on the battle's seeded draws, each casting skill's adjusted attack and
// defence rates, and every modifier family's makers over the skill's
// sources. Both given outlive the factory.
std::unique_ptr<DefaultBuffFactory> CreateBattleBuffFactory(BattleRandom& random, ModifierWorld& entityWorld);

}  // namespace skills
