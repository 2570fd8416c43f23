#pragma once

#include <memory>

#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/engine/frames/DefaultBuffFactory.h"
#include "skills/engine/modifiers/BuffModifiers.h"

namespace skills {

class BattleRandom;
class ModifierStatsAdjustment;
class ModifierWorld;

// What the buffs of one built skill lend their modifiers: the battle entities
// of caster and target, found by the fighters' ids in the entity world, the
// skill's scale power (after the skill factory's adjustments) and its stat
// adjustment. Fails with "No battle entity has the fighter id '{0}'" when a
// fighter has no entity.
BuffSourcesResolver SkillBuffSources(ModifierWorld& entityWorld,
                                     std::shared_ptr<const ModifierStatsAdjustment> modifierStatsAdjustment,
                                     float skillScalePower);

// The success rate a buff of the skill rolls with: only attack and defence
// buffs pass through the skill's adjustment (attack-bonus and defence success
// rates); every other kind rolls its configured rate.
DefaultBuffFactory::SuccessRateAdjustment SkillBuffSuccessRate(
    std::shared_ptr<const ModifierStatsAdjustment> modifierStatsAdjustment);

// The buff factory the skill factory makes for every skill it builds, and
// which lives as long as that skill: rolls on the battle's seeded draws, the
// skill's adjusted attack and defence rates, and every modifier family's
// makers over the skill's sources.
std::unique_ptr<DefaultBuffFactory> CreateSkillBuffFactory(
    BattleRandom& random, ModifierWorld& entityWorld,
    const std::shared_ptr<const ModifierStatsAdjustment>& modifierStatsAdjustment, float skillScalePower);

// The maker the skill factories' services take: CreateSkillBuffFactory over
// the battle's draws and entities for every skill they build. Both outlive
// every skill of the battle.
DefaultSkillFactory::BuffFactoryMaker SkillBuffFactoryMaker(BattleRandom& random, ModifierWorld& entityWorld);

}  // namespace skills
