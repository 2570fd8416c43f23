/*
 * Checks the trial's training ground: which monster is requested and where, who counts as a
 * training monster, how far the camera may go and how hard allies hit. The arena asks for a
 * monster through the spawn signal and learns which entity it got from the callback. That link
 * lets OnEntityDeath tell its own monsters from other entities and request the next one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/damage/AttackComponent.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/HealthComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/modes/trial/TrialArena.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/spawn/MobSpawnInfo.h"
#include "support/skills/FighterEntityWorld.h"

namespace GAME_FILE_LOCAL {

using testing::ElementsAre;

// The battle's spawner: every request becomes an entity with health in the
// enemy group.
struct ArenaWorld {
    // The callback runs inside the listener, so the arena knows its monster as soon as
    // SpawnMonster returns. The listener captures this, so an ArenaWorld must stay where it was
    // built.
    ArenaWorld() {
        spawn.AddListener([this](dungeon::MobSpawnInfo request, std::function<void(core::Entity*)> spawned) {
            requests.push_back(request);
            core::Entity& monster = Fighter("e");
            spawned(&monster);
        });
    }
    core::Entity& Fighter(const char* group) {
        core::Entity& entity = world.CreateEntity();
        entity.SetGroup(group);
        config::EntityAbilities abilities;
        abilities.HP = 100;
        entity.AddComponent(battle::HealthComponent(rows, abilities, nullptr));
        return entity;
    }
    std::vector<float> SpawnXs() const {
        std::vector<float> xs;
        for (const auto& request : requests) xs.push_back(request.position.x);
        return xs;
    }
    battle::DeathReason DeathOf(core::Entity& entity) { return entity.GetComponent<battle::HealthComponent>()->deathReason; }

    skills::testing::BeatableFighterRows rows;
    core::EntityWorld world;
    dungeon::SpawnMonsterSignal spawn;
    std::vector<dungeon::MobSpawnInfo> requests;
    // Built from a reference to spawn, so it has to be declared after it.
    dungeon::TrialArena arena{spawn};
};

TEST(TrialArenaTest, TrainingMonstersStandAlternatelyAt14And2AndTheNextComesWhenOneDies) {
    ArenaWorld world;
    world.arena.SpawnMonster();
    ASSERT_EQ(world.requests.size(), 1u);
    const dungeon::MobSpawnInfo& first = world.requests[0];
    EXPECT_EQ(first.groupId, 1003);
    EXPECT_EQ(first.subId, 1);
    EXPECT_EQ(first.level, 2);
    EXPECT_EQ(first.position.y, 0.0f);
    EXPECT_EQ(first.position.z, 0.0f);

    // The opening spawn and three kills make four requests, enough to see the position alternate
    // twice: 14, 2, 14, 2.
    for (int kill = 0; kill < 3; ++kill) {
        // The latest monster is the last entity the spawner made.
        core::Entity* latest = nullptr;
        // Should several ids count as training monsters, the highest one wins. The scan covers ids
        // below 100, which is plenty for the four monsters made here.
        for (int id = 0; id < 100; ++id)
            if (auto* entity = world.world.GetEntity(id); entity && world.arena.IsTrainingMonster(id)) latest = entity;
        ASSERT_NE(latest, nullptr);
        // One call does both jobs: it marks the death as an instant kill and requests the
        // successor.
        world.arena.OnEntityDeath(*latest);
        EXPECT_EQ(world.DeathOf(*latest), battle::DeathReason::InstantKill);
    }
    EXPECT_THAT(world.SpawnXs(), ElementsAre(14.0f, 2.0f, 14.0f, 2.0f));
}

TEST(TrialArenaTest, OnlyATrainingMonstersDeathBringsTheNextOne) {
    ArenaWorld world;
    world.arena.SpawnMonster();
    struct Case {
        const char* name;
        const char* group;
    };
    // The summon shares the group "e" with the training monsters, so the group alone cannot
    // decide; only an entity handed over by the spawner's callback counts.
    for (const Case& c : {Case{"the hero", "a"}, Case{"a pet", "a"}, Case{"a summon", "e"}}) {
        SCOPED_TRACE(c.name);
        core::Entity& other = world.Fighter(c.group);
        world.arena.OnEntityDeath(other);
        EXPECT_EQ(world.DeathOf(other), battle::DeathReason::Undifined) << "left to the battle";
    }
    EXPECT_EQ(world.requests.size(), 1u) << "no monster spawned for them";
}

TEST(TrialArenaTest, TheCameraStaysBetweenMinus3And20WithItsOtherSidesKept) {
    battle::CameraBoundariesData shipped;
    // Both sides start switched off and at other positions, so the checks show that Bounds sets
    // the position and also turns the side on.
    shipped.SetLeftPoint(false, -40.0f).SetRightPoint(false, 90.0f).SetTopPoint(true, 7.0f);
    const battle::CameraBoundariesData bounds = dungeon::TrialArena::Bounds(shipped);
    EXPECT_TRUE(bounds.left.isUse);
    EXPECT_EQ(bounds.left.position, -3.0f);
    EXPECT_TRUE(bounds.right.isUse);
    EXPECT_EQ(bounds.right.position, 20.0f);
    EXPECT_EQ(bounds.top.position, 7.0f);
    EXPECT_EQ(bounds.bottom.position, shipped.bottom.position);
}

TEST(TrialArenaTest, EveryAlliedFightersAttackDamageIsFixedAt100WhateverItsEquipment) {
    ArenaWorld world;
    struct Case {
        const char* name;
        const char* group;
        float attack;
        float expected;
    };
    const Case cases[] = {
        {"a strongly equipped hero", "a", 2500.0f, 100.0f},
        {"a weak ally", "a", 3.0f, 100.0f},
        {"an enemy keeps its own", "e", 70.0f, 70.0f},
    };
    // The pointers are read after the other fighters have been added, so a component must keep its
    // address while the world grows.
    std::vector<battle::AttackComponent*> attacks;
    for (const Case& c : cases) {
        core::Entity& fighter = world.Fighter(c.group);
        config::EntityAbilities abilities;
        auto& attack = fighter.AddComponent(battle::AttackComponent(world.rows, abilities, nullptr));
        // The original and the current damage both start at the case's value; if ModifyMainStat
        // changed just one of them, the other would still show 2500 or 3.
        attack.originalAttackDamage = c.attack;
        attack.SetCurAttackDamage(c.attack);
        attacks.push_back(&attack);
    }
    dungeon::TrialArena::ModifyMainStat(world.world);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(attacks[i]->originalAttackDamage, cases[i].expected);
        EXPECT_EQ(attacks[i]->CurAttackDamage(), cases[i].expected);
    }
}

}  // namespace GAME_FILE_LOCAL
