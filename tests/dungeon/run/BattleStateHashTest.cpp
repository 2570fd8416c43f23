/*
 * Reduces a battle's state to hashes and checks that they react to exactly the state they stand
 * for. A hasher folds values in order; on top of it a battle gets one hash for its own values, one
 * per entity and a total, and a stage's parts add their timers and counts. The tests hash, make
 * one small change, hash again and look at which hashes moved and which stayed. Three fighters
 * serve the entity tests, and a small timed stage with its own world serves the progress tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/damage/CharacterStatus.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/run/BattleStateHash.h"
#include "dungeon/model/StateHasher.h"
#include "battle/SeededDraws.h"
#include "dungeon/model/HashedProgress.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/stage/DefaultChallenge.h"
#include "dungeon/stage/DefaultStage.h"
#include "dungeon/stage/Goals.h"
#include "dungeon/stage/LosingConditions.h"
#include "dungeon/stage/SpawnOverTimeTrigger.h"
#include "dungeon/stage/StageTestDoubles.h"
#include "dungeon/stage/WaitForSecondsTrigger.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace GAME_FILE_LOCAL {

// The fold calls Add once per argument from left to right, so the order becomes part of the
// result. Parameters are taken by value, which turns a literal such as "ab" into a const char*;
// that type converts to bool by a built-in conversion, hence the case below that tells "1" from
// true.
uint64_t HashOf(auto... values) {
    dungeon::StateHasher hasher;
    (hasher.Add(values), ...);
    return hasher.Value();
}

TEST(StateHasher, TellsApartWhatASloppyHashWouldMixUp) {
    struct Case {
        const char* label;
        uint64_t one;
        uint64_t other;
    };
    // These pairs are equal or nearly so under a weaker scheme. 0.0f == -0.0f holds although the
    // sign bit differs; the next float after 1.0f is about 1.00000012; "ab" "c" and "a" "bc" both
    // join to "abc", so the boundary between texts must count. "DungeonStateA" has 13 letters, so
    // its difference lies beyond the first eight bytes. An empty text must still leave a trace.
    const Case cases[] = {
        {"0 and -0 by their bits", HashOf(0.0f), HashOf(-0.0f)},
        {"two NaNs of different bits", HashOf(std::nanf("1")), HashOf(std::nanf("2"))},
        {"a float one step apart", HashOf(1.0f), HashOf(std::nextafter(1.0f, 2.0f))},
        {"texts split differently", HashOf("ab", "c"), HashOf("a", "bc")},
        {"a text longer than a word, in its last letter", HashOf("DungeonStateA"), HashOf("DungeonStateB")},
        {"an empty text and none", HashOf(std::string_view{}, 1), HashOf(1)},
        {"the same values in another order", HashOf(1, 2), HashOf(2, 1)},
        {"a literal is text, not true", HashOf("1"), HashOf(true)},
    };
    for (const Case& c : cases) EXPECT_NE(c.one, c.other) << c.label;
    EXPECT_EQ(HashOf(3, 2.5f, "Idle"), HashOf(3, 2.5f, "Idle"));
    // One Add with several values must match one Add per value, so callers may group them freely.
    dungeon::StateHasher together;
    together.Add(3, 2.5f, "Idle");
    EXPECT_EQ(together.Value(), HashOf(3, 2.5f, "Idle")) << "several at once are each in turn";
}

// A battle of three fighters, each a model with its mediator and a status.
class BattleStateHashTest : public ::testing::Test {
protected:
    BattleStateHashTest() {
        field.entityWorld = std::make_unique<core::EntityWorld>();
        // Fighter 0 is in group "a", the other two in "e". They stand at x 0, 1.5 and 3.0, which
        // gives the two "e" fighters different state to hash. The pointers kept in fighters are
        // plain views of entities the world created.
        for (int i = 0; i < 3; ++i) {
            core::Entity& entity = field.entityWorld->CreateEntity();
            entity.SetGroup(i == 0 ? "a" : "e");
            auto& model = scene.CreateObject("Fighter " + std::to_string(entity.Id()));
            model.GetTransform().SetPosition({1.5f * static_cast<float>(i), 0.25f, 0.0f});
            entity.AddComponent(battle::CharacterMediatorComponent({}, model, "Default"));
            entity.AddComponent(battle::CharacterStatusComponent());
            fighters.push_back(&entity);
        }
    }

    // HashBattleState fills the object it is given, so a new one per call keeps an earlier result
    // intact for comparison.
    dungeon::BattleStateHash Hash() const {
        dungeon::BattleStateHash hash;
        dungeon::HashBattleState(field, nullptr, nullptr, hash);
        return hash;
    }

    battle::CharacterMediatorComponent& Body(int index) {
        return *fighters[static_cast<std::size_t>(index)]->GetComponent<battle::CharacterMediatorComponent>();
    }

    // Declaration order is load-bearing: scene needs registry and physics needs scene. The field
    // comes after them, so its entities are destroyed before the scene their models were made in.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    dungeon::BattleField field{20261228};
    std::vector<core::Entity*> fighters;
};

TEST_F(BattleStateHashTest, TheSameStateHashesAlikeEntityByEntityInIdOrder) {
    const dungeon::BattleStateHash first = Hash();
    const dungeon::BattleStateHash second = Hash();
    EXPECT_EQ(first.total, second.total);
    EXPECT_EQ(first.battle, second.battle);
    ASSERT_EQ(first.entities.size(), 3u);
    for (std::size_t i = 0; i < first.entities.size(); ++i) {
        EXPECT_EQ(first.entities[i].id, fighters[i]->Id());
        EXPECT_EQ(first.entities[i].hash, second.entities[i].hash);
    }
    // Fighters 1 and 2 share a group and the same kinds of component; what separates them is
    // identity and position, x 1.5 against 3.0.
    EXPECT_NE(first.entities[1].hash, first.entities[2].hash) << "two monsters apart tell apart";
}

TEST_F(BattleStateHashTest, OneFloatOneStepOffChangesThatEntityAndTheTotalAlone) {
    const dungeon::BattleStateHash before = Hash();
    platform::engine::Vector3 position = Body(1).Position();
    // Moves x from 1.5 to the very next float, about 0.00000012 higher. A hash that rounded or
    // compared with a tolerance would miss it.
    position.x = std::nextafter(position.x, 100.0f);
    Body(1).SetPosition(position);
    const dungeon::BattleStateHash after = Hash();
    EXPECT_NE(after.total, before.total);
    // The battle hash must not move with an entity, so that a differing total can be traced to the
    // entity that caused it.
    EXPECT_EQ(after.battle, before.battle);
    EXPECT_EQ(after.entities[0].hash, before.entities[0].hash);
    EXPECT_NE(after.entities[1].hash, before.entities[1].hash);
    EXPECT_EQ(after.entities[2].hash, before.entities[2].hash);
}

TEST_F(BattleStateHashTest, WhatDecidesAnEntityIsInItsHash) {
    struct Case {
        const char* label;
        void (*change)(core::Entity&);
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
    const Case cases[] = {
        {"a status", [](core::Entity& e) {
             e.GetComponent<battle::CharacterStatusComponent>()->ChangeStatus(std::make_unique<battle::StunStatus>());
         }},
        {"the facing", [](core::Entity& e) {
             e.GetComponent<battle::CharacterMediatorComponent>()->SetDirection(battle::Direction::Left);
         }},
        {"the side", [](core::Entity& e) { e.SetGroup("a"); }},
        {"a tag", [](core::Entity& e) { e.SetTag("boss"); }},
        {"being deleted", [](core::Entity& e) { e.SetDeletingState(true); }},
    };
    // The changes pile up on the same fighter. Each case therefore takes its own hash just before
    // its change instead of using one baseline from the start.
    for (const Case& c : cases) {
        const uint64_t before = Hash().entities[2].hash;
        c.change(*fighters[2]);
        EXPECT_NE(Hash().entities[2].hash, before) << c.label;
    }
}

TEST_F(BattleStateHashTest, TheBattlesOwnValuesAreInItsHashNotTheEntities) {
    struct Case {
        const char* label;
        void (*change)(dungeon::BattleField&);
    };
    // The drawn number is thrown away; what counts is that drawing moved the generator on. The
    // second case reseeds with a value one above the fixture's seed.
    const Case cases[] = {
        {"a seeded draw", [](dungeon::BattleField& f) { f.random.RandomRange(0.0f, 1.0f); }},
        {"another seed", [](dungeon::BattleField& f) { f.random.InitRandomSeed(20261229); }},
        {"a battle step counted", [](dungeon::BattleField& f) { f.frame.Advance(); }},
        {"a run cooldown started", [](dungeon::BattleField& f) {
             f.skillCooldownManager.SetupCooldown(1, 4.0);
             f.skillCooldownManager.ResetCooldown(1);
         }},
    };
    for (const Case& c : cases) {
        const dungeon::BattleStateHash before = Hash();
        c.change(field);
        const dungeon::BattleStateHash after = Hash();
        EXPECT_NE(after.battle, before.battle) << c.label;
        EXPECT_NE(after.total, before.total) << c.label;
        // No case adds or removes an entity, so the same index means the same entity in both
        // lists.
        for (std::size_t i = 0; i < after.entities.size(); ++i) {
            EXPECT_EQ(after.entities[i].hash, before.entities[i].hash) << c.label;
        }
    }
}

TEST_F(BattleStateHashTest, AnEntityThatLeftIsNoLongerListed) {
    // After the middle fighter leaves, the list closes up: index 1 now holds fighter 2. Compare
    // entities of two hashes by id, not by index, once the population may have changed.
    fighters[1]->Delete();
    const dungeon::BattleStateHash hash = Hash();
    ASSERT_EQ(hash.entities.size(), 2u);
    EXPECT_EQ(hash.entities[0].id, fighters[0]->Id());
    EXPECT_EQ(hash.entities[1].id, fighters[2]->Id());
}

TEST_F(BattleStateHashTest, ALineHoldsTheStepTheTotalTheBattleAndEachEntity) {
    const dungeon::BattleStateHash hash = Hash();
    const std::string line = dungeon::StateHashLine(12, hash);
    // The ids 0, 1 and 2 are written out, so the pattern relies on a new EntityWorld numbering its
    // entities from zero. Hashes are 16 lower-case hex digits, padded with zeros.
    const std::regex shape(R"(12 [0-9a-f]{16} battle:[0-9a-f]{16} 0:[0-9a-f]{16} 1:[0-9a-f]{16} 2:[0-9a-f]{16})");
    EXPECT_TRUE(std::regex_match(line, shape)) << line;
    // "12 " takes three characters, so the total starts at index 3 and runs for 16.
    EXPECT_EQ(line.substr(3, 16), fmt::format("{0:016x}", hash.total));
}

TEST(BattleStateHash, ABattleWithoutItsWorldOrDungeonYetHashesItsOwnValues) {
    const dungeon::BattleField field(7);
    dungeon::BattleStateHash hash;
    hash.entities.push_back({3, 4});  // what a step before left in the list
    // The leftover entry must vanish even though there is no world to list entities from: a reused
    // hash object is refilled, not appended to.
    dungeon::HashBattleState(field, nullptr, nullptr, hash);
    EXPECT_TRUE(hash.entities.empty());
    // Null inputs are accepted and give a repeatable value.
    EXPECT_EQ(dungeon::HashDungeonState(nullptr, nullptr), dungeon::HashDungeonState(nullptr, nullptr));
}

// Each call starts a new hasher, so the value depends on this one part alone.
uint64_t ProgressOf(const auto& part) {
    dungeon::StateHasher hasher;
    dungeon::AddProgressOf(part, hasher);
    return hasher.Value();
}

// A stage of one challenge (a one-second wait, then three monsters one a
// second), a minute's countdown and a goal of five kills, stepped as the
// dungeon steps it.
struct TimedStage {
    TimedStage() {
        auto wait = std::make_unique<dungeon::WaitForSecondsTrigger>(&draws);
        wait->SetCookies({"1", "0", "0"});
        auto spawn = std::make_unique<dungeon::SpawnOverTimeTrigger>(&draws);
        spawn->SetEnv(world.environment);
        spawn->SetCookies({"1_1_1", "3", "1", "1", "0", "0", "0", "0"});
        // The raw pointers are taken before the move. Moving a unique_ptr hands over ownership
        // without moving the object, so they stay valid for as long as the stage keeps its parts.
        waitTrigger = wait.get();
        spawnTrigger = spawn.get();
        auto challenge = std::make_unique<dungeon::DefaultChallenge>(std::move(wait), std::move(spawn));
        // The local variable hides the member of the same name, so this-> is needed to reach the
        // member; countdown and kills below repeat the pattern.
        this->challenge = challenge.get();
        stage.AddChallenge(-1, std::move(challenge));
        auto countdown = std::make_unique<dungeon::CountdownTimerLosingCondition>(world.environment);
        countdown->SetCookies({"60"});
        this->countdown = countdown.get();
        stage.AddLosingCondition(std::move(countdown));
        auto kills = std::make_unique<dungeon::KillAllEnemyGoal>(5, world.environment);
        this->kills = kills.get();
        stage.AddGoal(std::move(kills));
    }
    // The environment's time moves before the stage updates, both by 0.02, so fifty steps make one
    // second.
    void Step() {
        world.environment.Elapse(0.02f);
        stage.Update(0.02f);
    }

    // The stage is declared after world and draws, whose addresses its parts receive, and so is
    // destroyed before them.
    stage_test::StageWorld world;
    battle::SeededDraws draws{3};
    dungeon::DefaultStage stage{&world.environment};
    const dungeon::Trigger* waitTrigger = nullptr;
    const dungeon::Trigger* spawnTrigger = nullptr;
    const dungeon::Challenge* challenge = nullptr;
    const dungeon::LosingCondition* countdown = nullptr;
    const dungeon::Goal* kills = nullptr;
};

TEST(StageProgressHash, EveryTimerAndCountOfAStageIsInItsProgress) {
    struct Case {
        const char* label;
        int stepsBefore;  // into the stage before the step looked at
        bool killFirst;   // a monster dies just before that step
        uint64_t (*progress)(const TimedStage&);
    };
    // The step counts place the measured step in a useful phase. With a wait of one second, 10
    // steps (0.2 s) are still inside it, while 60 steps (1.2 s) and 80 steps (1.6 s) are past it,
    // when spawning has begun.
    const Case cases[] = {
        {"the wait running down", 0, false, [](const TimedStage& s) { return ProgressOf(*s.waitTrigger); }},
        {"the time since the last spawn", 60, false, [](const TimedStage& s) { return ProgressOf(*s.spawnTrigger); }},
        {"the challenge, through its triggers", 10, false,
         [](const TimedStage& s) { return ProgressOf(*s.challenge); }},
        {"the countdown", 5, false, [](const TimedStage& s) { return ProgressOf(*s.countdown); }},
        {"a kill counted", 5, true, [](const TimedStage& s) { return ProgressOf(*s.kills); }},
        {"the stage, through its parts", 80, false, [](const TimedStage& s) { return ProgressOf(s.stage); }},
    };
    for (const Case& c : cases) {
        // A new stage per case keeps the step counts absolute.
        TimedStage timed;
        for (int i = 0; i < c.stepsBefore; ++i) timed.Step();
        const uint64_t before = c.progress(timed);
        EXPECT_EQ(c.progress(timed), before) << c.label << ": reading changes nothing";
        // The kill falls between the two hashes, so the goal's count has changed by the second
        // one.
        if (c.killFirst) timed.world.Kill(1);
        timed.Step();
        EXPECT_NE(c.progress(timed), before) << c.label;
    }
}

}  // namespace GAME_FILE_LOCAL
