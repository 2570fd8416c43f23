/*
 * Exercises the dungeon environment: when a stage counts as cleared, which dead monsters it
 * reports, how gates are found, and when its clock runs. EnvironmentRig starts stage 1 for a
 * ticket list and an environment; the tests bring tickets into a state, report deaths under the
 * ticket numbers and then ask whether the stage is clear. SystemRig instead puts the environment
 * into a running dungeon as a component, so its elapsed time shows which ticks got through the
 * system or the loop. The boss warning tests use the same rig but go through two signals.
 */
#include "dungeon/environment/DefaultEnvironment.h"

#include <gtest/gtest.h>

#include "battle/SeededDraws.h"
#include "dungeon/environment/DungeonSystem.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/spawn/SpawnedMonsterList.h"
#include "core/ecs/EntityWorld.h"
#include "platform/physics/LayerMask.h"
#include "support/dungeon/DungeonDoubles.h"
#include "support/platform/GameLayers.h"

namespace GAME_FILE_LOCAL {

using dungeon::StageCycle;

// The environment takes ownership of reported monsters, so tests need a real object. Apart from
// the spawn id its answers are fixed, because the id is what ties a death to a ticket.
class DeadMonster final : public dungeon::Monster {
public:
    explicit DeadMonster(int32_t spawnId) : spawnId_(spawnId) {}
    float DeadTime() const override { return 0.0f; }
    dungeon::MonsterType Type() const override { return dungeon::MonsterType::Normal; }
    std::string ConfigId() const override { return "1_1_1"; }
    int32_t SpawnId() const override { return spawnId_; }

private:
    int32_t spawnId_;
};

struct EnvironmentRig {
    EnvironmentRig() {
        environment.SetSpawnMonsterList(&list);
        // The dungeon is told before the environment, and both get the same stage number. The list
        // is built on the dungeon, so tickets obtained later belong to the stage announced here.
        dungeon.NotifyStageCycle(1, StageCycle::Start);
        environment.OnStageStart(1);
    }
    // A ticket of the current stage in the given state.
    int32_t Ticket(const std::string& state) {
        // A state that matches none of the checks below, such as "pending", leaves the ticket as
        // obtained: neither failed nor spawned.
        const int32_t ticket = list.ObtainTicket();
        if (state == "failed") list.MarkMonsterFailed(ticket);
        if (state == "beatable" || state == "unbeatable") {
            // Spawning is marked first, then whether the monster can be beaten; "unbeatable" takes
            // the same path with false.
            list.MarkMonsterAsSpawned(ticket);
            list.MarkMonsterBeatable(ticket, state == "beatable");
        }
        return ticket;
    }
    // Uses the ticket number as the spawn id, so the death settles that ticket. Ownership of the
    // monster moves to the environment.
    void Kill(int32_t ticket, bool spawnedByOthers = false) {
        environment.AddDeadMonster(std::make_unique<DeadMonster>(ticket), spawnedByOthers);
    }

    // Members are built in declaration order: the registry has to precede the scene, and the
    // dungeon and draws have to precede the list that takes them.
    platform::engine::ComponentRegistry components;
    platform::engine::Scene scene{components};
    dungeon_test::StandingCharacter character;
    dungeon_test::RecordingSpawner spawner;
    dungeon::DefaultEnvironment environment{&character, &spawner};
    dungeon::Dungeon dungeon;
    battle::SeededDraws draws;
    dungeon::SpawnedMonsterList list{dungeon, draws};
};

struct AllDeadCase {
    const char* name;
    // Ticket states of the current stage: "beatable", "unbeatable",
    // "pending" (still loading), "failed"; then which of them die.
    std::vector<std::string> tickets;
    // Indexes into tickets, in the order of dying: {1, 0} kills the second monster before the
    // first.
    std::vector<int> dead;
    // Adds a death whose spawn id belongs to none of the tickets.
    bool mimicDies;
    bool expected;
};

class AllBeatableDeadTest : public ::testing::TestWithParam<AllDeadCase> {};

TEST_P(AllBeatableDeadTest, AnswersFromTheTicketsOfTheCurrentStage) {
    const AllDeadCase& c = GetParam();
    EnvironmentRig rig;
    std::vector<int32_t> tickets;
    for (const auto& state : c.tickets) tickets.push_back(rig.Ticket(state));
    for (const int index : c.dead) rig.Kill(tickets[index]);
    // The list itself picks an id that is not in use, so this death must leave the open tickets
    // open.
    if (c.mimicDies) rig.Kill(rig.list.RandomUnusedTicketId(1));
    EXPECT_EQ(rig.environment.AreAllBeatableMonstersFromCurrentStageDead(), c.expected);
}

// In BeatableAlive only index 0 of two beatable tickets dies, so the other keeps the answer at
// false. A pending ticket blocks as well, while failed and unbeatable ones do not. With no tickets
// at all the answer is true.
INSTANTIATE_TEST_SUITE_P(
    Tickets, AllBeatableDeadTest,
    ::testing::Values(AllDeadCase{"NoMonsters", {}, {}, false, true},
                      AllDeadCase{"BeatableAlive", {"beatable", "beatable"}, {0}, false, false},
                      AllDeadCase{"BeatableAllDead", {"beatable", "beatable"}, {1, 0}, false, true},
                      AllDeadCase{"UnbeatableAliveNeverBlocks", {"beatable", "unbeatable"}, {0}, false, true},
                      AllDeadCase{"PendingBlocks", {"beatable", "pending"}, {0}, false, false},
                      AllDeadCase{"FailedNeverBlocks", {"beatable", "failed"}, {0}, false, true},
                      AllDeadCase{"MimicDeathCountsForNoTicket", {"beatable"}, {}, true, false},
                      AllDeadCase{"MimicAliveBlocksNothing", {"beatable"}, {0}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DefaultEnvironmentTest, TicketsOfAnotherStageDoNotCount) {
    EnvironmentRig rig;
    rig.Ticket("beatable");
    // The beatable monster of stage 1 is still alive here. Were its ticket counted in stage 2,
    // killing the second monster would not be enough for a true answer.
    rig.dungeon.NotifyStageCycle(2, StageCycle::Start);
    rig.environment.OnStageStart(2);
    const int32_t second = rig.Ticket("beatable");
    rig.Kill(second);
    EXPECT_TRUE(rig.environment.AreAllBeatableMonstersFromCurrentStageDead());
}

TEST(DefaultEnvironmentTest, TheSwitchDecidesOnceEveryBeatableMonsterIsDead) {
    EnvironmentRig rig;
    // The sole beatable monster is dead, so the default check would already say true; the false
    // below can come only from the switch.
    rig.Kill(rig.Ticket("beatable"));
    rig.environment.DisableDefaultLogicCheckMonsterDeath();
    EXPECT_FALSE(rig.environment.AreAllBeatableMonstersFromCurrentStageDead());
    rig.environment.ManualSetAllMonstersDead();
    EXPECT_TRUE(rig.environment.AreAllBeatableMonstersFromCurrentStageDead());
}

TEST(DefaultEnvironmentTest, MonstersSpawnedByOthersAreOnlyInTheFullList) {
    EnvironmentRig rig;
    rig.Kill(1);
    // The flag keeps this death out of the first list but not out of the full one, hence sizes 1
    // and 2.
    rig.Kill(2, true);
    ASSERT_EQ(rig.environment.DeadMonstersSoFar().size(), 1u);
    EXPECT_EQ(rig.environment.DeadMonstersSoFar()[0]->SpawnId(), 1);
    EXPECT_EQ(rig.environment.DeadMonstersSoFarIncludingOnesSpawnedByOthers().size(), 2u);
    EXPECT_THROW(rig.environment.AddDeadMonster(nullptr, false), std::exception);
}

TEST(DefaultEnvironmentTest, FindsGatesByNameAndMovesThemToTheGateLayer) {
    // Layer names are looked up by text, so they are loaded before the environment gets its gates.
    test_support::LoadGameLayers();
    platform::engine::ComponentRegistry components;
    platform::engine::Scene scene{components};
    std::vector<platform::engine::SceneObject*> gates{&scene.CreateObject("Gate12"), &scene.CreateObject("Gate3")};
    dungeon_test::StandingCharacter character;
    dungeon_test::RecordingSpawner spawner;
    dungeon::DefaultEnvironment environment(&character, &spawner, &gates);
    EXPECT_EQ(&environment.GetGateById(3), gates[1]);
    // Rules out zero and negative layers, with which the next comparison could hold although no
    // gate was moved.
    ASSERT_GT(platform::physics::LayerMask::NameToLayer("Gate"), 0);
    EXPECT_EQ(gates[0]->Layer(), platform::physics::LayerMask::NameToLayer("Gate"));
    try {
        // "Gate12" begins with "Gate1", so a lookup by prefix would return the wrong gate instead
        // of failing.
        environment.GetGateById(1);
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Cannot find gate of id '1'");
    }
}

TEST(DefaultEnvironmentTest, RefusesMissingPartsByName) {
    dungeon_test::StandingCharacter character;
    dungeon_test::RecordingSpawner spawner;
    std::vector<platform::engine::SceneObject*> gates;
    const auto message = [](auto call) { return dungeon_test::ErrorMessageOf(call); };
    // One argument at a time is null while the others are valid, so the message has to name that
    // argument.
    EXPECT_EQ(message([&] { dungeon::DefaultEnvironment(nullptr, &spawner, &gates); }), "character is null");
    EXPECT_EQ(message([&] { dungeon::DefaultEnvironment(&character, nullptr, &gates); }), "spawner is null");
    EXPECT_EQ(message([&] { dungeon::DefaultEnvironment(&character, &spawner, nullptr); }), "gates is null");
    EXPECT_EQ(message([&] { dungeon::GameObjectCharacter(nullptr); }), "gameObject is null");
    EXPECT_EQ(message([&] { dungeon::DungeonLoop(nullptr); }), "dungeon is null");
    EXPECT_EQ(message([&] { dungeon::DungeonSubSystem(nullptr); }), "dungeon is null");
}

TEST(GameObjectCharacterTest, IsThePositionOfItsObjectAndDeadWhenTheObjectIsInactive) {
    platform::engine::ComponentRegistry components;
    platform::engine::Scene scene{components};
    auto& parent = scene.CreateObject("root");
    auto& hero = scene.CreateObject("hero", &parent);
    hero.GetTransform().SetPosition({4.0f, 1.0f, 0.0f});
    dungeon::GameObjectCharacter character(&hero);
    EXPECT_FLOAT_EQ(character.Position().x, 4.0f);
    EXPECT_FALSE(character.IsDead());
    // The parent is switched off, not the hero, so death must follow the active state inherited
    // through the hierarchy.
    parent.SetActive(false);
    EXPECT_TRUE(character.IsDead());
}

// A one-stage dungeon whose stage never decides, ticked by the system.
struct SystemRig {
    SystemRig() {
        // The component works on the rig's own environment, so ticks of the dungeon can be read
        // from its ElapsedTime. It is added before StartUp and Start.
        dungeon.AddComponent(std::make_unique<dungeon::EnvironmentComponent>(environment));
        dungeon.AddStage(std::make_unique<dungeon_test::ScriptedStage>(0));
        dungeon.StartUp();
        dungeon.Start();
    }
    dungeon_test::StandingCharacter character;
    dungeon_test::RecordingSpawner spawner;
    dungeon::DefaultEnvironment environment{&character, &spawner};
    dungeon::Dungeon dungeon;
    battle::FinishSpawnMonsterSignal finishSpawn;
    battle::StartBossWarningEffectSignal bossWarning;
    dungeon::DungeonSystem system{dungeon, finishSpawn, bossWarning};
};

TEST(DungeonSystemTest, EnvironmentTimeIsFrozenWhileTheSystemIsOff) {
    SystemRig rig;
    float battleTime = 0.0f;
    // 500 steps of 0.02 s make 10 s. Steps 100 to 249 are off, and 150 * 0.02 = 3 s, which leaves
    // 7 s on the environment's clock.
    for (int step = 0; step < 500; ++step) {
        // Off for 3 s of the 10 s.
        rig.system.SetEnableUpdate(step < 100 || step >= 250);
        rig.system.Process(0.02f);
        battleTime += 0.02f;
    }
    // The tolerance absorbs the rounding that builds up over hundreds of float additions.
    EXPECT_NEAR(rig.environment.ElapsedTime(), battleTime - 3.0f, 1e-3f);
}

TEST(DungeonSystemTest, EnvironmentTimeIsFrozenWhileTheDungeonIsStopped) {
    SystemRig rig;
    rig.system.Process(1.0f);
    rig.dungeon.Stop();
    // This second is lost and not made up after the restart: 1.0 + 0.5 = 1.5.
    rig.system.Process(1.0f);
    rig.dungeon.Restart();
    rig.system.Process(0.5f);
    EXPECT_FLOAT_EQ(rig.environment.ElapsedTime(), 1.5f);
}

// The tag decides whether a spawned entity is a boss. "mb_1" contains a "b" and still must not
// warn, so a substring match would be wrong.
struct BossWarningCase {
    const char* name;
    std::string tag;
    bool disabled;
    bool warns;
};

class DungeonSystemBossWarningTest : public ::testing::TestWithParam<BossWarningCase> {};

TEST_P(DungeonSystemBossWarningTest, WarnsOfASpawnedBossUnlessSwitchedOff) {
    const BossWarningCase& c = GetParam();
    SystemRig rig;
    core::EntityWorld world;
    core::Entity& monster = world.CreateEntity();
    monster.SetTag(c.tag);
    std::vector<core::Entity*> warned;
    // The listener has to be in place before the dispatch below, since the count is read straight
    // afterwards.
    rig.bossWarning.AddListener([&](core::Entity* entity) { warned.push_back(entity); });
    if (c.disabled) rig.system.DisableBossWarningEffect();
    rig.finishSpawn.Dispatch(&monster);
    EXPECT_EQ(warned.size(), c.warns ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Tags, DungeonSystemBossWarningTest,
                         ::testing::Values(BossWarningCase{"Boss", "b", false, true},
                                           BossWarningCase{"BossSwitchedOff", "b", true, false},
                                           BossWarningCase{"MiniBoss", "mb_1", false, false},
                                           BossWarningCase{"Mob", "", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// 250 ms and 20 ms arrive as separate ticks and add up to 0.27 s; the loop drives the dungeon
// directly, without the system's Process.
TEST(DungeonLoopTest, TicksTheDungeonInSecondsFromMilliseconds) {
    SystemRig rig;
    dungeon::DungeonLoop loop(&rig.dungeon);
    loop.OnSimTime(250);
    loop.OnSimTime(20);
    EXPECT_FLOAT_EQ(rig.environment.ElapsedTime(), 0.27f);
}

}  // namespace GAME_FILE_LOCAL
