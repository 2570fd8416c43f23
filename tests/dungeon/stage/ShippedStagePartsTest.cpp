/*
 * Plays the game's own dungeon data through the stage parts, from config tables and level
 * templates to a finished dungeon. ShippedContent loads the data and turns a map-1 node into a
 * definition. NodeRun builds a dungeon from such a definition and steps it at a fixed 0.02
 * seconds, moving the hero, answering spawn requests and logging events with their step number.
 * The tests use these to check that the map-1 nodes set up, that the first node reaches its win
 * through the expected stages and waves, and that equal seeds give equal logs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/level/LevelTemplateComponents.h"
#include "config/dungeon/mix/MixDungeonConfigAdapter.h"
#include "config/dungeon/raw/DungeonConfigToRawDungeonConfigAdapter.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/environment/DungeonSystem.h"
#include "dungeon/factory/DungeonFactory.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/spawn/SpawnedMonsterList.h"
#include "dungeon/stage/OnSelectChallengeBuffCompletedSignal.h"
#include "dungeon/stage/RegisterStageParts.h"
#include "dungeon/stage/StageTestDoubles.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"

namespace GAME_FILE_LOCAL {

// The shipped content with the level-template components, and one map-1
// node's definition built from its table row and template.
class ShippedContent {
public:
    // The component types have to be registered before Definition instantiates a template, since
    // it looks for a DungeonConfigInspector on the result.
    ShippedContent() {
        configs.Init();
        config::RegisterLevelTemplateComponents(components);
    }

    // Joins the table rows with the inspector found on the instantiated template. The inspector is
    // passed as a raw pointer to a component of the layout, so the tests keep the ShippedContent
    // alive longer than the definition. A template that can't be instantiated or has no inspector
    // throws, which ends the test with that message.
    std::unique_ptr<config::MixDungeonConfigAdapter> Definition(const std::string& nodeSpawner) {
        auto layout = platform::engine::InstantiateTemplate(assets, scene, nodeSpawner);
        if (!layout.Ok()) throw std::runtime_error(layout.ErrorMessage());
        const auto* inspector = layout.Value()->GetComponent<config::DungeonConfigInspector>();
        if (!inspector) throw std::runtime_error("no inspector in " + nodeSpawner);
        return config::MixDungeonConfigAdapter::Create(std::make_unique<config::DungeonConfigToRawDungeonConfigAdapter>(
                                                           configs.GetConfig<config::DungeonConfig>()),
                                                       inspector);
    }

    // Declaration order matters: the asset store takes the queue, the config manager's text loader
    // takes the asset store, and the scene takes the component registry. Members are initialised
    // in this order, so moving one up would hand out an object not yet constructed.
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    config::ConfigManager configs{config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0"};
    platform::engine::ComponentRegistry components;
    platform::engine::Scene scene{components};
};

// One run of a definition with the stage parts: the hero walks right, every
// requested monster is built at once and dies half a second later.
class NodeRun {
public:
    // Wires the dungeon to its doubles and starts it. The definition is passed on by address, so
    // it has to outlive the run.
    NodeRun(const config::Configs::DungeonConfig& definition, int32_t seed) : draws_(seed) {
        // One scene object per gate id of the first dungeon, named after the id: 3 gives "Gate3".
        for (const int32_t gateId : definition.GetDungeonById(definition.DungeonsList().front()->Id()).GateIdList()) {
            auto& gate = scene_.CreateObject("Gate" + std::to_string(gateId));
            gates_.push_back(&gate);
        }
        environment_ = std::make_unique<dungeon::DefaultEnvironment>(&world_.hero, &world_.spawner, &gates_);
        // The null service is the daily challenge config, which a map node does without.
        dungeon::RegisterStageParts(parts_, {&draws_, nullptr, &buffSelected_});
        dungeon_ = dungeon::DungeonFactory(&definition, environment_.get(), &parts_)
                       .CreateDungeon(definition.DungeonsList().front()->Id());
        // The ticket list shares the draws with the stage parts, so one seed governs both. It
        // needs the finished dungeon, hence it reaches the environment through a setter after the
        // environment was built.
        tickets_ = std::make_unique<dungeon::SpawnedMonsterList>(*dungeon_, draws_);
        environment_->SetSpawnMonsterList(tickets_.get());
        // Listeners are attached before StartUp and Start so that whatever those calls raise is
        // logged too. The environment is told of a stage start before the event is logged.
        dungeon_->ListenToStageCycle([this](int32_t order, dungeon::StageCycle cycle) {
            if (cycle == dungeon::StageCycle::Start) environment_->OnStageStart(order);
            events.push_back(fmt::format("{0} stage {1} {2}", step_, order, helpers::EnumToString(cycle)));
        });
        // The wave's cycle value is dropped, so notifications for different cycles of one wave
        // would log the same text.
        dungeon_->ListenToStageWaveCycle([this](int32_t stage, int32_t wave, dungeon::WaveCycle) {
            events.push_back(fmt::format("{0} wave {1}.{2}", step_, stage, wave));
        });
        system_ = std::make_unique<dungeon::DungeonSystem>(*dungeon_, finished_, warning_);
        dungeon_->StartUp();
        dungeon_->Start();
    }

    // The argument is a total, not an increment: step_ carries over, so a second call with the
    // same number does nothing. Returns Undefined if the steps run out before the dungeon is
    // decided.
    dungeon::DungeonResult RunFor(int steps) {
        for (; step_ < steps && dungeon_->Result() == dungeon::DungeonResult::Undefined; ++step_) {
            // At 0.1 per step of 0.02 seconds the hero covers 5 units a second. He moves before
            // the dungeon is processed, and requests raised by that processing are answered within
            // the same step.
            world_.hero.position.x += 0.1f;
            system_->Process(0.02f);
            ServeSpawns();
        }
        return dungeon_->Result();
    }

    std::size_t Spawned() const { return world_.spawner.requests.size(); }
    std::vector<std::string> events;

private:
    struct Living {
        int32_t ticket;
        std::string id;
        // The step of the spawn plus 25, which is 0.5 seconds at 0.02 a step.
        int diesAtStep;
    };

    // Answers new spawn requests, then reports the deaths that are due. The spawner keeps old
    // requests, so served_ marks the first one not yet answered.
    void ServeSpawns() {
        auto& requests = world_.spawner.requests;
        for (; served_ < requests.size(); ++served_) {
            // The ticket is marked spawned and beatable before the success callback hands it to
            // the part that asked.
            const int32_t ticket = tickets_->ObtainTicket();
            tickets_->MarkMonsterAsSpawned(ticket);
            tickets_->MarkMonsterBeatable(ticket, true);
            requests[served_].onSpawnSuccess(nullptr, ticket);
            living_.push_back({ticket, requests[served_].id, step_ + 25});
            events.push_back(fmt::format("{0} spawn {1} at {2}", step_, requests[served_].id, requests[served_].x));
        }
        // The iterator advances by hand because erase already returns the next element. A monster
        // spawned at step 10 is kept through step 34 and dies at 35.
        for (auto it = living_.begin(); it != living_.end();) {
            if (it->diesAtStep > step_) {
                ++it;
                continue;
            }
            // The final false says that the monster was not summoned by others, so it dies as one
            // of the dungeon's own.
            environment_->AddDeadMonster(
                std::make_unique<stage_test::DeadRecord>(environment_->ElapsedTime(), it->id, it->ticket,
                                                         dungeon::MonsterType::Normal),
                false);
            it = living_.erase(it);
        }
    }

    // The dungeon is declared after the world, gates, draws, signal and registry it is built from,
    // so it is destroyed before them. A level-up activator unsubscribes in its destructor and
    // needs the signal to exist then.
    stage_test::StageWorld world_;
    platform::engine::ComponentRegistry components_;
    platform::engine::Scene scene_{components_};
    std::vector<platform::engine::SceneObject*> gates_;
    battle::SeededDraws draws_;
    dungeon::OnSelectChallengeBuffCompletedSignal buffSelected_;
    dungeon::DungeonPartRegistry parts_ = dungeon::DungeonPartRegistry::WithShippedGates();
    std::unique_ptr<dungeon::DefaultEnvironment> environment_;
    std::unique_ptr<dungeon::Dungeon> dungeon_;
    std::unique_ptr<dungeon::SpawnedMonsterList> tickets_;
    battle::FinishSpawnMonsterSignal finished_;
    battle::StartBossWarningEffectSignal warning_;
    std::unique_ptr<dungeon::DungeonSystem> system_;
    std::vector<Living> living_;
    std::size_t served_ = 0;
    int step_ = 0;
};

TEST(ShippedStagePartsTest, EveryMapOneDungeonBuildsAndSetsUpWithTheStageParts) {
    ShippedContent content;
    const auto dungeons = content.configs.GetConfig<config::DungeonConfig>();
    ASSERT_NE(dungeons, nullptr);
    int built = 0;
    for (const auto& [key, row] : dungeons->dungeons) {
        if (!row.nodeSpawner.starts_with("MapConfig/Map1/")) continue;
        SCOPED_TRACE("DungeonConfig row " + key);
        const auto definition = content.Definition(row.nodeSpawner);
        stage_test::StageWorld world;
        battle::SeededDraws draws;
        dungeon::OnSelectChallengeBuffCompletedSignal picked;
        auto parts = dungeon::DungeonPartRegistry::WithShippedGates();
        dungeon::RegisterStageParts(parts, {&draws, nullptr, &picked});
        platform::engine::Scene scene{content.components};
        std::vector<platform::engine::SceneObject*> gates;
        const int32_t id = definition->DungeonsList().front()->Id();
        for (const int32_t gateId : definition->GetDungeonById(id).GateIdList()) {
            gates.push_back(&scene.CreateObject("Gate" + std::to_string(gateId)));
        }
        dungeon::DefaultEnvironment environment(&world.hero, &world.spawner, &gates);
        std::unique_ptr<dungeon::Dungeon> dungeon;
        // The assignment sits inside the assertion so that a throw is reported under the row's
        // trace, while the dungeon stays usable below.
        ASSERT_NO_THROW(dungeon =
                            dungeon::DungeonFactory(definition.get(), &environment, &parts).CreateSetUpDungeon(id));
        EXPECT_GE(dungeon->StageCount(), 2u);
        EXPECT_NE(dungeon->StageAt(0).ToString().find("SpawnOverTimeTrigger"), std::string::npos);
        ++built;
    }
    // Guards against an empty pass: if the path prefix stopped matching, the loop would skip the
    // rows and check nothing.
    EXPECT_GE(built, 10);
}

TEST(ShippedStagePartsTest, TheFirstNodeRunsItsWavesAndStagesToTheWin) {
    ShippedContent content;
    const auto definition = content.Definition("MapConfig/Map1/Spawner/node_01");
    NodeRun run(*definition, 11);
    // 50 steps make one second, so the limit is 6000 steps or 120 seconds of play.
    ASSERT_EQ(run.RunFor(50 * 120), dungeon::DungeonResult::Completed);
    EXPECT_EQ(run.Spawned(), 7u) << "3 monsters in stage 1, 4 in stage 2, as its kill goals ask";

    std::vector<std::string> milestones;
    for (const std::string& event : run.events) {
        // Cuts off the step number, turning "12 wave 1.1" into "wave 1.1", so the expected list
        // does not depend on timing.
        const std::string what = event.substr(event.find(' ') + 1);
        if (!what.starts_with("spawn")) milestones.push_back(what);
    }
    // The list ends with the Clear of stage 2 and has no End for it, unlike stage 1.
    EXPECT_EQ(milestones,
              (std::vector<std::string>{"stage 1 Start", "wave 1.1", "wave 1.2", "stage 1 Clear", "stage 1 End",
                                        "stage 2 Start", "wave 2.1", "wave 2.2", "stage 2 Clear"}));
}

TEST(ShippedStagePartsTest, OneSeedPutsEveryEventOnTheSameStep) {
    ShippedContent content;
    const auto definition = content.Definition("MapConfig/Map1/Spawner/node_01");
    NodeRun first(*definition, 5);
    NodeRun second(*definition, 5);
    first.RunFor(50 * 120);
    second.RunFor(50 * 120);
    // Entries hold step numbers and spawn positions, so a difference in either fails the test, not
    // just a different order.
    EXPECT_EQ(first.events, second.events);
}

}  // namespace GAME_FILE_LOCAL
