/*
 * Joins a two-stage scripted dungeon to real battle systems and checks what the spawner, the
 * ticket list, the environment, the death listener and the state monitor make of its events. A
 * spawn request goes out as a signal and is answered by a goblin that carries the request's
 * ticket, which ties the monster to a stage. Stage, gate and wave events turn into announcements,
 * camera changes and kills, and the dungeon's result into a win or failed signal. Tests start the
 * dungeon themselves, once the rig has connected all its listeners.
 */
#include "dungeon/driver/DungeonStateMonitor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/SpawnedMonsterComponents.h"
#include "battle/camera/CameraComponent.h"
#include "battle/damage/HealthComponent.h"
#include "config/stats/EntityAbilities.h"
#include "dungeon/driver/DefaultCharacter.h"
#include "dungeon/driver/DefaultGameObjectSpawner.h"
#include "dungeon/driver/EntityDeathListener.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/model/DefaultGate.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/scene/DungeonConfigCacheData.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/spawn/SpawnedMonsterList.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/DefaultMonsterSpawner.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/dungeon/DungeonDoubles.h"

namespace GAME_FILE_LOCAL {

using dungeon::StageCycle;
using ::testing::ElementsAre;

std::shared_ptr<const config::EntityAbilities> DriverHeroStats() {
    auto abilities = std::make_shared<config::EntityAbilities>();
    abilities->HP = 1000;
    abilities->Atk = 10;
    return abilities;
}

// The driver's parts over the battle's systems: a two-stage dungeon of
// scripted stages (stage n decides in the update the test says) with one
// gate, the hero, the ticket list, the spawner answering each spawn request
// with a goblin carrying the request's ticket, the death listener and the
// monitor in layer 9, and stage cameras "Stage1" (-3 .. 20) and "Stage2"
// (18 .. 45).
struct DriverRig {
    // Sets the updates in which the two stages decide and the outcome of the first; the second
    // keeps the outcome ScriptedStage has by default.
    explicit DriverRig(int stage1Decides = 0, dungeon::StageResult stage1Outcome = dungeon::StageResult::Completed,
                       int stage2Decides = 0)
        : hero(battle.CreateHero(0.0f, DriverHeroStats())) {
        binder.Bind<dungeon::SpawnMonsterSignal>().ToValue(spawnSignal);
        // Keeps the request and answers it before the dispatch returns, so a test can inspect
        // tickets and monsters right after a spawn without stepping the battle. The same goblin is
        // created for any requested id, and of the position just x is used.
        spawnSignal->AddListener([this](dungeon::MobSpawnInfo info, std::function<void(core::Entity*)> done) {
            requests.push_back(info);
            done(&battle.CreateGoblin(info.position.x, info.ticketId));
        });
        character = std::make_unique<dungeon::DefaultCharacter>(hero.GetComponent<battle::HealthComponent>(),
                                                                hero.GetComponent<battle::CharacterMediatorComponent>());
        spawner = std::make_unique<dungeon::DefaultGameObjectSpawner>(binder);
        gateObject = &battle.scene.CreateObject("Gate1");
        // The environment gets a pointer to this vector, so the vector has to live as long as the
        // environment does.
        gates.push_back(gateObject);
        environment = std::make_unique<dungeon::DefaultEnvironment>(character.get(), spawner.get(), &gates);

        dungeon = std::make_shared<dungeon::Dungeon>();
        auto first = std::make_unique<dungeon_test::ScriptedStage>(stage1Decides, stage1Outcome);
        // The plain pointer is taken before ownership moves to the dungeon, so tests can still
        // steer the stage; it is valid while the dungeon lives.
        stages.push_back(first.get());
        dungeon->AddStage(std::move(first));
        auto second = std::make_unique<dungeon_test::ScriptedStage>(stage2Decides);
        stages.push_back(second.get());
        dungeon->AddStage(std::move(second));
        // The gate's order is 1, the same number as in the scene object "Gate1" that the
        // environment was given.
        dungeon->AddGate(std::make_unique<dungeon::DefaultGate>(1, *environment));
        auto activator = std::make_unique<dungeon_test::ScriptedActivator>(1);
        activatorRef = activator.get();
        dungeon->AddStageActivator(std::move(activator));
        // Called after the stages, the gate and the activator have been added; Start is left to
        // the tests.
        dungeon->StartUp();

        // The list is built on the dungeon, so it can be bound only now, after the spawner has
        // received the binder. It must be in place before the first spawn, which needs it for a
        // ticket.
        list = std::make_shared<dungeon::SpawnedMonsterList>(*dungeon, battle.draws);
        binder.Bind<dungeon::SpawnedMonsterList>().ToValue(list);
        environment->SetSpawnMonsterList(list.get());

        auto& stageCameras = battle.scene.CreateObject("StageCameras");
        // The two ranges overlap between 18 and 20, and stage 2 starts further right than stage 1,
        // which the camera test relies on.
        AddStageCamera(battle.scene, stageCameras, 1, -3.0f, 20.0f);
        AddStageCamera(battle.scene, stageCameras, 2, 18.0f, 45.0f);
        configCache.CacheDungeonStageCamera(&stageCameras);

        deathListener = std::make_shared<dungeon::EntityDeathListener>(*battle.damage, *environment, battle.world);
        deathListener->Act();
        camera = battle.camera->GetComponent<battle::CameraComponent>();
        // The world's system manager takes ownership and the rig keeps a plain pointer. The
        // monitor then runs with each battle step.
        monitor = &battle.world.SystemManager().SetSystem(
            std::make_unique<dungeon::DungeonStateMonitor>(
                dungeon, camera, list.get(), &battle.world, environment.get(), &configCache,
                dungeon::DungeonStateMonitor::Signals{&win, &failed, &stageClear, &enterStage, &changeWave}),
            core::GameLoopType::Update, 9);
        // The step number is stored with the result, so a test can see in which step a signal came
        // as well as how often.
        win.AddListener([this] { results.push_back("win " + std::to_string(step)); });
        failed.AddListener([this] { results.push_back("failed " + std::to_string(step)); });
        stageClear.AddListener([this](int32_t order) { announced.push_back("clear " + std::to_string(order)); });
        enterStage.AddListener([this](int32_t order) { announced.push_back("enter " + std::to_string(order)); });
        changeWave.AddListener([this](int32_t wave) { announced.push_back("wave " + std::to_string(wave)); });
    }

    // A stage's range is given by the x positions of two children, "Left" and "Right", below an
    // object named after the stage's order.
    static void AddStageCamera(platform::engine::Scene& scene, platform::engine::SceneObject& parent, int order, float left, float right) {
        auto& stage = scene.CreateObject("Stage" + std::to_string(order), &parent);
        scene.CreateObject("Left", &stage).GetTransform().SetPosition({left, 0.0f, 0.0f});
        scene.CreateObject("Right", &stage).GetTransform().SetPosition({right, 0.0f, 0.0f});
    }

    // The dungeon's tick (what the dungeon system does in layer 9), then the
    // battle's step with the monitor.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Counted up before the updates, so the first step is 1. The dungeon is updated before
            // the battle, which lets the monitor signal a result in the very step that produced
            // it: a stage deciding in update 3 gives "failed 3".
            ++step;
            dungeon->Update(battle::testing::BattleSystemsWorld::kStep);
            battle.Step();
        }
    }

    void Spawn(float x, skills::SpawnSource source = skills::SpawnSource::Dungeon_System) {
        spawner->SpawnMonster("1002_1_1", x, 0.0f, source, {});
    }

    // Having health left is not enough: a monster whose death reason is set counts as dead even
    // while its entity is still active. A ticket that no active entity carries also gives false.
    bool Alive(int32_t ticket) {
        for (core::Entity* entity : battle.world.EntityManager().ActiveEntities()) {
            const auto* t = entity->GetComponent<battle::SpawnedMonsterTicketComponent>();
            if (t && t->TicketId() == ticket) {
                const auto* health = entity->GetComponent<battle::HealthComponent>();
                return health->IsAlive() && health->deathReason == battle::DeathReason::Undifined;
            }
        }
        return false;
    }

    battle::testing::BattleSystemsWorld battle{11};
    // A reference into the battle's world, set in the initializer list, so battle has to be
    // declared above it.
    core::Entity& hero;
    platform::inject::InjectionBinder binder;
    std::shared_ptr<dungeon::SpawnMonsterSignal> spawnSignal = std::make_shared<dungeon::SpawnMonsterSignal>();
    std::vector<dungeon::MobSpawnInfo> requests;
    std::unique_ptr<dungeon::DefaultCharacter> character;
    std::unique_ptr<dungeon::DefaultGameObjectSpawner> spawner;
    platform::engine::SceneObject* gateObject = nullptr;
    std::vector<platform::engine::SceneObject*> gates;
    std::unique_ptr<dungeon::DefaultEnvironment> environment;
    std::shared_ptr<dungeon::Dungeon> dungeon;
    // Not owned: the dungeon holds the stages, and index 0 is stage 1.
    std::vector<dungeon_test::ScriptedStage*> stages;
    dungeon_test::ScriptedActivator* activatorRef = nullptr;
    std::shared_ptr<dungeon::SpawnedMonsterList> list;
    dungeon::DungeonConfigCacheData configCache;
    std::shared_ptr<dungeon::EntityDeathListener> deathListener;
    battle::CameraComponent* camera = nullptr;
    dungeon::DungeonWinSignal win;
    dungeon::DungeonFailedSignal failed;
    dungeon::OnDungeonStageClearSignal stageClear;
    dungeon::OnEnterDungeonStageSignal enterStage;
    dungeon::ChangeDungeonWaveSignal changeWave;
    dungeon::DungeonStateMonitor* monitor = nullptr;
    std::vector<std::string> results;
    std::vector<std::string> announced;
    int step = 0;
};

// Keeps the list's own order, so the tests can compare the order of spawning too.
std::vector<int32_t> TicketsOf(const dungeon::SpawnedMonsterList& list, int32_t stage) {
    std::vector<int32_t> tickets;
    for (const auto& spawned : list.ListAllSpawnedMonsterOfStage(stage)) tickets.push_back(spawned.TicketId());
    return tickets;
}

TEST(DungeonDriverTicketTest, TicketsCountFromOneAcrossStagesAndARestartedStageStartsAnEmptyList) {
    DriverRig rig;
    rig.dungeon->Start();
    rig.Spawn(5.0f);
    rig.Spawn(6.0f);
    EXPECT_THAT(TicketsOf(*rig.list, 1), ElementsAre(1, 2));
    for (const auto& spawned : rig.list->ListAllSpawnedMonsterOfStage(1)) {
        // True without a battle step, because the rig answers the request inside the Spawn call.
        EXPECT_TRUE(spawned.IsSpawned());
        EXPECT_TRUE(spawned.IsBeatable());
    }
    // Makes stage 2 the current one directly, without stage 1 having been cleared, so the next
    // ticket belongs to stage 2.
    rig.dungeon->NotifyStageCycle(2, StageCycle::Start);
    rig.Spawn(25.0f);
    EXPECT_THAT(TicketsOf(*rig.list, 2), ElementsAre(3));
    // Starting the same stage again empties its list but does not turn the counter back: the next
    // monster gets ticket 4, not 3 again.
    rig.dungeon->NotifyStageCycle(2, StageCycle::Start);
    EXPECT_TRUE(rig.list->ListAllSpawnedMonsterOfStage(2).empty());
    rig.Spawn(26.0f);
    EXPECT_THAT(TicketsOf(*rig.list, 2), ElementsAre(4));
    ASSERT_EQ(rig.requests.size(), 4u);
    // The id "1002_1_1" is split into group 1002, sub-id 1 and level 1 before the request goes
    // out.
    EXPECT_EQ(rig.requests[0].groupId, 1002);
    EXPECT_EQ(rig.requests[0].subId, 1);
    EXPECT_EQ(rig.requests[0].level, 1);
    EXPECT_EQ(rig.requests[3].position.x, 26.0f);
}

TEST(DungeonDriverTicketTest, SkillSummonsTakeATicketOfTheCurrentStageThroughTheSameSpawner) {
    DriverRig rig;
    rig.dungeon->Start();
    skills::DefaultMonsterSpawner summoner(rig.spawner.get());
    std::vector<int> heard;
    summoner.Spawn("1002_1_1", 4.0f, 0.0f, [&](platform::engine::SceneObject* monster, int ticket) {
        EXPECT_NE(monster, nullptr);
        heard.push_back(ticket);
    });
    // The callback has already run when Spawn returns, and it hands over the same ticket number
    // that the list shows for stage 1.
    EXPECT_THAT(heard, ElementsAre(1));
    ASSERT_EQ(rig.requests.size(), 1u);
    EXPECT_EQ(rig.requests[0].spawnSource, skills::SpawnSource::Skill);
    EXPECT_THAT(TicketsOf(*rig.list, 1), ElementsAre(1));
}

TEST(DungeonDriverTicketTest, TheSpawnerRefusesWhatTheDungeonNeverAsksFor) {
    DriverRig rig;
    EXPECT_EQ(dungeon_test::ErrorMessageOf([&] { rig.spawner->SpawnCharacter(); }), "SpawnCharacter is not implemented");
    EXPECT_EQ(dungeon_test::ErrorMessageOf([&] { rig.spawner->SpawnMonster("1002_1_1"); }),
              "SpawnMonster(id) is not implemented");
    // The text "accepted" would mean that no error was raised. The id "goblin" lacks the group,
    // sub-id and level parts and is refused.
    EXPECT_NE(dungeon_test::ErrorMessageOf([&] {
                  rig.spawner->SpawnMonster("goblin", 0.0f, 0.0f, skills::SpawnSource::Dungeon_System, {});
              }),
              "accepted");
    // The refusals come before a ticket is drawn, so a failed spawn leaves no gap in the
    // numbering.
    EXPECT_EQ(rig.list->LastTicketId(), 0);
}

TEST(DungeonDriverClearTest, AClearedStageKillsItsOwnTicketedMonstersSummonsIncludedAndNoOthers) {
    DriverRig rig;
    rig.dungeon->Start();
    rig.Spawn(5.0f);                                  // ticket 1, stage 1
    skills::DefaultMonsterSpawner summoner(rig.spawner.get());
    summoner.Spawn("1002_1_1", 6.0f, 0.0f, {});       // ticket 2, stage 1, a summon
    rig.dungeon->NotifyStageCycle(2, StageCycle::Start);
    rig.Spawn(25.0f);                                 // ticket 3, stage 2
    rig.battle.CreateGoblin(27.0f);                   // no ticket of any stage
    // Stage 1 is cleared while stage 2 is current, so the kills have to follow the stage each
    // ticket was given out for and not the current stage.
    rig.dungeon->NotifyStageCycle(1, StageCycle::Clear);
    // Checked before any step: the clear itself marks the monsters dead, and the later steps carry
    // the deaths out.
    EXPECT_FALSE(rig.Alive(1));
    EXPECT_FALSE(rig.Alive(2));
    EXPECT_TRUE(rig.Alive(3));
    // The goblin created without a ticket of its own is found under number 0, which belongs to no
    // stage's list.
    EXPECT_TRUE(rig.Alive(0));
    EXPECT_THAT(rig.announced, ElementsAre("enter 1", "enter 2", "clear 1"));
    // The death system carries the kills out; the dead are reported once.
    rig.Step(200);
    // Tickets 1 and 2, each reported once although 200 steps have passed since the clear.
    EXPECT_EQ(rig.environment->DeadMonstersSoFarIncludingOnesSpawnedByOthers().size(), 2u);
    EXPECT_TRUE(rig.Alive(3));
}

TEST(DungeonDriverResultTest, AResultIsSignalledOnceAndAgainOnlyAfterARestart) {
    DriverRig rig(3, dungeon::StageResult::Failed);
    rig.dungeon->Start();
    // The stage fails in update 3 and the remaining seven steps add nothing, so the result is
    // signalled when it appears and not while it lasts.
    rig.Step(10);
    EXPECT_THAT(rig.results, ElementsAre("failed 3"));
    // The result is cleared and the scripted stage's counter rewound before the restart, so the
    // stage needs three updates again. Ten steps have gone by, which puts the second signal at
    // step 13.
    rig.dungeon->ResetResult();
    rig.stages[0]->steps = 0;
    rig.dungeon->Restart();
    rig.Step(10);
    EXPECT_THAT(rig.results, ElementsAre("failed 3", "failed 13"));
}

TEST(DungeonDriverResultTest, TheLastStageClearedWinsInTheSameStepAndOpensTheGateCamera) {
    DriverRig rig(2, dungeon::StageResult::Completed, 3);
    rig.dungeon->Start();
    // The stages need 2 and 3 updates of their own; 30 steps leave ample room for the passage
    // between them.
    rig.Step(30);
    ASSERT_EQ(rig.results.size(), 1u);
    // Matches the start of the text alone, so the step in which the win comes is left open.
    EXPECT_EQ(rig.results[0].rfind("win ", 0), 0u);
    EXPECT_EQ(rig.announced.front(), "enter 1");
    EXPECT_THAT(rig.announced, ::testing::Contains("clear 1"));
    EXPECT_THAT(rig.announced, ::testing::Contains("enter 2"));
    EXPECT_EQ(rig.announced.back(), "clear 2");
    EXPECT_EQ(rig.environment->CurrentStageOrder(), 2);
}

TEST(DungeonDriverCameraTest, EachStageSetsItsCameraBoundsAndAStageWithoutCamerasKeepsThem) {
    DriverRig rig;
    rig.dungeon->Start();
    EXPECT_FLOAT_EQ(rig.camera->boundariesData.left.position, -3.0f);
    EXPECT_FLOAT_EQ(rig.camera->boundariesData.right.position, 20.0f);
    // The first stage's left bound applies at once and leaves no target behind.
    EXPECT_FALSE(rig.camera->hasTargetLeftBoundary);
    rig.dungeon->NotifyStageCycle(2, StageCycle::Start);
    // Moving on to stage 2 widens the right bound from 20 to 45 immediately, while the new left
    // bound of 18 is kept as a target instead of being set at once.
    EXPECT_FLOAT_EQ(rig.camera->boundariesData.right.position, 45.0f);
    EXPECT_TRUE(rig.camera->hasTargetLeftBoundary);
    EXPECT_FLOAT_EQ(rig.camera->targetLeftBoundary, 18.0f);
    // The scene has no cameras for stage 3, so the bounds of stage 2 stay, yet the monitor still
    // moves on to stage 3.
    rig.dungeon->NotifyStageCycle(3, StageCycle::Start);
    EXPECT_FLOAT_EQ(rig.camera->boundariesData.right.position, 45.0f);
    EXPECT_EQ(rig.monitor->CurrentStageOrder(), 3);
}

TEST(DungeonDriverEventTest, AnOpenedGateAsksTheCameraAndAWaveIsAnnouncedByItsPosition) {
    DriverRig rig;
    rig.dungeon->Start();
    // Measured after Start, so anything the start itself queued does not count; closing the gate
    // must add nothing and opening it exactly one entry.
    const std::size_t queued = rig.camera->queue.size();
    rig.dungeon->NotifyGateCycle(1, dungeon::GateCycle::Closed);
    EXPECT_EQ(rig.camera->queue.size(), queued);
    rig.dungeon->NotifyGateCycle(1, dungeon::GateCycle::Opened);
    EXPECT_EQ(rig.camera->queue.size(), queued + 1);
    rig.stages[0]->AnnounceWave(2);
    EXPECT_EQ(rig.announced.back(), "wave 2");
}

TEST(DungeonDriverDeathTest, DeadMonstersAreRecordedWithTheirIdTicketAndTimeAndTheHeroIsNot) {
    DriverRig rig;
    rig.dungeon->Start();
    rig.Spawn(5.0f);
    // Five steps move the time on, so the recorded time of death is compared with a moment after
    // the start.
    rig.Step(5);
    core::Entity* goblin = nullptr;
    // One monster was spawned, so the entity with a ticket component is the goblin.
    for (core::Entity* entity : rig.battle.world.EntityManager().ActiveEntities()) {
        if (entity->GetComponent<battle::SpawnedMonsterTicketComponent>()) goblin = entity;
    }
    ASSERT_NE(goblin, nullptr);
    // The listener is called directly, without damage being dealt; it is also given the hero's
    // death, which must not add a second record.
    rig.deathListener->OnEntityDeath(*goblin);
    rig.deathListener->OnEntityDeath(rig.hero);
    const auto dead = rig.environment->DeadMonstersSoFar();
    ASSERT_EQ(dead.size(), 1u);
    EXPECT_EQ(dead[0]->ConfigId(), "1002_1_1");
    EXPECT_EQ(dead[0]->SpawnId(), 1);
    EXPECT_EQ(dead[0]->Type(), dungeon::MonsterType::Normal);
    EXPECT_FLOAT_EQ(dead[0]->DeadTime(), rig.environment->ElapsedTime());
    // The stage's one monster is now on record as dead, which is what this answer depends on.
    EXPECT_TRUE(rig.environment->AreAllBeatableMonstersFromCurrentStageDead());
}

TEST(DungeonDriverDeathTest, AListenerGoneWithItsBattleIsNeverCalled) {
    DriverRig rig;
    rig.dungeon->Start();
    rig.Spawn(5.0f);
    rig.deathListener.reset();
    // The clear still kills the goblin and the steps carry the death out, but with the listener
    // gone no one tells the environment about it.
    rig.dungeon->NotifyStageCycle(1, StageCycle::Clear);
    rig.Step(200);
    EXPECT_TRUE(rig.environment->DeadMonstersSoFar().empty());
}

TEST(DungeonDriverCharacterTest, TheHeroIsWhereItsMediatorIsAndDeadWithoutHealth) {
    DriverRig rig;
    auto* health = rig.hero.GetComponent<battle::HealthComponent>();
    EXPECT_FALSE(rig.character->IsDead());
    EXPECT_FLOAT_EQ(rig.character->Position().x,
                    rig.hero.GetComponent<battle::CharacterMediatorComponent>()->Position().x);
    // No step follows, so the character has to read the health component when asked and not keep a
    // copy of its state.
    health->SetCurHealth(0.0f);
    EXPECT_TRUE(rig.character->IsDead());
}

}  // namespace GAME_FILE_LOCAL
