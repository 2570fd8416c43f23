/*
 * Sets up a small battle whose fighters get health and attack from one stat block and are then
 * reached through the fighter world. The constructor builds the effect pool and puts it on the
 * blackboard. After that, AddFighter creates an entity and Port finds the same fighter again by
 * its entity id.
 */
#include "support/battle/FighterPortWorld.h"

#include "battle/DungeonBlackBoardName.h"

#include <gtest/gtest.h>

#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace battle::testing {

namespace {

std::shared_ptr<const platform::engine::SceneTemplate> SparkTemplate() {
    auto parsed = platform::engine::SceneTemplate::Parse(
        "Fx/Spark", R"({"name": "Fx/Spark", "components": [{"type": "EffectGameObjectItem"}],
                       "children": [{"name": "Glow", "position": [0.5, 0.25, 0]}]})");
    EXPECT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    return parsed.Value();
}

void FillDefaultStats(config::EntityAbilities& a) {
    a.HP = 1000;
    a.Atk = 100;
    a.Def = 50;
    a.MagicResist = 20;
    a.DamageReduction = 0.1;
    a.MagicDamageBarrier = 4;
    a.DodgeChance = 0.05;
    a.CritChance = 0.1;
    a.CritDamage = 1.5;
    a.SkillCritChance = 0.2;
    a.SkillCritDamage = 2;
    a.BonusSkillDamage = 0.3;
    a.KnockbackWeight = 2;
    a.KnockdownWeight = 3;
}

}  // namespace

// The comma expression registers the effect components before the pool is created from a template
// that names one of them. The fighter world receives the board's address first, and the pool's
// entry is added in the body.
FighterPortWorld::FighterPortWorld()
    : effects((RegisterEffectPoolComponents(battle.registry),
               EffectPool::Create(battle.scene, {{"Fx/Spark", SparkTemplate()}}))),
      fighters(FighterWorldServices{battle.world, effectTable, tables, time, nullptr, &board, nullptr}) {
    board.SetEntry<EffectPool*>(DungeonBlackBoardName::VFX_POOL, effects.get());
}

core::Entity& FighterPortWorld::AddFighter(platform::engine::Vector3 position, const Fill& fill) {
    core::Entity& fighter = battle.AddFighter(position);
    config::EntityAbilities abilities;
    FillDefaultStats(abilities);
    // Runs after the defaults and before both components are built, so a fill sets only what
    // differs and health and attack see the same block. A fill that sets HP to 50 still leaves Atk
    // at 100.
    if (fill) fill(abilities);
    fighter.AddComponent(HealthComponent(rows, abilities, nullptr));
    fighter.AddComponent(AttackComponent(rows, abilities, nullptr));
    return fighter;
}

FighterModifierEntity& FighterPortWorld::Port(const core::Entity& fighter) {
    FighterModifierEntity* port = fighters.FindFighter(fighter.Id());
    EXPECT_NE(port, nullptr) << "fighter " << fighter.Id();
    return *port;
}

HealthComponent& FighterPortWorld::Health(core::Entity& fighter) { return *fighter.GetComponent<HealthComponent>(); }

}  // namespace battle::testing
