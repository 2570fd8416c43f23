/*
 * Runs the set-up command of a dungeon against asset loads that stay pending, so that each test
 * decides when and in which order the gates arrive. The rig supplies what the command is handed: a
 * definition with the wanted number of gates, the bound signals, the board entries and the
 * battle's systems. The tests take a Dungeon binding in the binder as the sign that set-up has
 * finished. With no gates this holds as soon as the command has run; with gates it holds only
 * after the last answer, and a failed load ends in an error at the scene loader instead.
 */
#include "dungeon/driver/InitDungeonSystemCmd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/signals/DungeonSpawnSignals.h"
#include "config/dungeon/definition/ShortNameMapping.h"
#include "config/stats/EntityAbilities.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/context/DungeonInjectionName.h"
#include "dungeon/driver/DungeonStateMonitor.h"
#include "dungeon/environment/DungeonSystem.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/scene/DungeonConfigCacheData.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/spawn/SpawnedMonsterList.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/engine/MonsterSpawner.h"
#include "userdata/MainCharacterData.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/dungeon/DefinitionDoubles.h"
#include "support/dungeon/FakeBattleMode.h"
#include "support/dungeon/RunCommandDoubles.h"
#include "support/dungeon/SetupDoubles.h"

namespace GAME_FILE_LOCAL {

using dungeon::InitDungeonSystemCmd;

// Keeps every load; the test answers them in the order it likes.
class HeldLoads final : public core::ResourcesLoader {
public:
    explicit HeldLoads(platform::engine::AssetStore& assets) : assets(assets) {}
    void Load(core::LoadAssetRequest request) override { requests.push_back(std::move(request)); }
    platform::engine::AssetStore& Assets() override { return assets; }

    // Each call parses a new template with the same content, so the gates cannot be told apart by
    // what was loaded. A request stays in the list after its answer, which keeps the indices
    // stable, and at() throws for a load that was not requested.
    void Answer(std::size_t index) {
        auto parsed = platform::engine::SceneTemplate::Parse("Gate", R"({"name": "GateCollider"})");
        requests.at(index).onSuccess(parsed.Value());
    }
    // This text is not what the player-facing error shows: the last test expects a message built
    // from the gate's path.
    void Fail(std::size_t index) { requests.at(index).onFailure("Failed to load asset 'gate'"); }

    platform::engine::AssetStore& assets;
    std::vector<core::LoadAssetRequest> requests;
};

// A dungeon definition of gates + 1 stages (goal: one kill each), gate n at
// x = 10n and a hero-position activator after each gate; the battle's
// systems with the hero and the camera; the scene's signals bound.
struct SetUpRig {
    // Both initialisers read `battle`, which works because it is declared ahead of `hero` and
    // `loads`.
    explicit SetUpRig(int gateCount)
        : hero(battle.CreateHero(0.0f, std::make_shared<config::EntityAbilities>())), loads(battle.assets) {
        // The bound is inclusive because a gate stands between two stages: 3 gates give 4 stages,
        // and 0 gates still give one.
        for (int i = 0; i <= gateCount; ++i) {
            auto& stage = definition.AddStage();
            stage.goals.push_back(std::make_unique<dungeon_test::TestGoal>(
                dungeon_test::NamedPart{config::GoalClassName("KillAllEnemy"), {"1"}}));
        }
        // Ids start at 1, and the gate test relies on that when it looks for Gate1 to Gate3.
        // Positions go in as text, so gate 2 gets the parameter "20".
        for (int id = 1; id <= gateCount; ++id) {
            definition.AddGate(id, {config::GateClassName("Default"), {std::to_string(10 * id)}});
            definition.AddActivator(id, {config::StageActivatorClassName("HeroPosition"), {std::to_string(10 * id)}});
        }
        binder.Bind<dungeon::SpawnMonsterSignal>().ToSingleton();
        binder.Bind<battle::FinishSpawnMonsterSignal>().ToSingleton();
        binder.Bind<battle::StartBossWarningEffectSignal>().ToSingleton();
        binder.Bind<dungeon::DungeonWinSignal>().ToSingleton();
        binder.Bind<dungeon::DungeonFailedSignal>().ToSingleton();
        binder.Bind<dungeon::OnDungeonStageClearSignal>().ToSingleton();
        binder.Bind<dungeon::OnEnterDungeonStageSignal>().ToSingleton();
        binder.Bind<dungeon::ChangeDungeonWaveSignal>().ToSingleton();
        // The entries are raw pointers to objects that `battle` owns. They have to be on the board
        // before Execute() hands it to the command.
        board.SetEntry<core::Entity*>(dungeon::DungeonService::Keys::ENTITY_CAMERA, battle.camera);
        board.SetEntry<core::Entity*>(dungeon::DungeonService::Keys::MAIN_CHARACTER, &hero);
        board.SetEntry<core::EntityWorld*>(dungeon::DungeonService::Keys::ENTITY_WORLD, &battle.world);
    }

    // The battle's systems listen to the scene's signals, so they go first,
    // as the battle-field clearing takes them down before the scene goes.
    ~SetUpRig() { battle.world.Clear(); }

    // The services are filled in by position, so their order must follow the struct's; four of
    // them are null here. They are pointers to the rig's members, so the command must not be used
    // after the rig has gone. It is returned so that a test can ask whether it is still retained.
    std::shared_ptr<InitDungeonSystemCmd> Execute() {
        auto command = std::make_shared<InitDungeonSystemCmd>(InitDungeonSystemCmd::Services{
            &mode, &loads, &definition, &battle.effectTable, &battle.scene, &board, &binder, &battle.draws,
            &configCache, nullptr, nullptr, nullptr, nullptr, &sceneLoader, battle.fighters.get()});
        command->Execute();
        return command;
    }

    bool Installed() const { return binder.HasOwnBinding<dungeon::Dungeon>(); }

    battle::testing::BattleSystemsWorld battle{5};
    core::Entity& hero;
    HeldLoads loads;
    dungeon_test::TestDungeonDefinition definition;
    dungeon_test::FakeBattleMode mode{[](int32_t, int32_t, int32_t) { return nullptr; }};
    dungeon::DungeonService board;
    platform::inject::InjectionBinder binder;
    dungeon::DungeonConfigCacheData configCache;
    dungeon_test::RecordingSceneLoader sceneLoader;
};

TEST(InitDungeonSystemCmdTest, ADungeonWithoutGatesIsInstalledAtOnceWithoutALoad) {
    SetUpRig rig(0);
    const auto command = rig.Execute();
    EXPECT_TRUE(rig.loads.requests.empty());
    EXPECT_FALSE(command->IsRetained());
    ASSERT_TRUE(rig.Installed());
    auto* dungeon = rig.binder.Get<dungeon::Dungeon>().get();
    // The board and the binder must lead to the same object, not to two dungeons.
    EXPECT_EQ(rig.board.GetEntry<dungeon::Dungeon*>(dungeon::DungeonService::Keys::DUNGEON_MONITOR), dungeon);
    EXPECT_EQ(dungeon->StageCount(), 1u);
    EXPECT_TRUE(rig.binder.HasOwnBinding<dungeon::SpawnedMonsterList>());
    EXPECT_TRUE(rig.binder.HasOwnBinding<dungeon::GameObjectSpawner>(
        dungeon::DungeonInjectionName::DUNGEON_GAME_OBJECT_SPAWNER));
    const auto skillSpawner =
        rig.binder.Get<skills::MonsterSpawner>(dungeon::DungeonInjectionName::SKILL_MONSTER_SPAWNER);
    EXPECT_EQ(rig.board.GetEntry<skills::MonsterSpawner*>(dungeon::DungeonService::Keys::SKILL_MONSTER_SPAWNER),
              skillSpawner.get());

    // The model runs first in layer 9, the monitor right after it.
    const auto& order = rig.battle.world.SystemManager().RunOrder(core::GameLoopType::Update);
    // Gives a system's index in the update order. Asking for exactly the model's index plus one
    // also fails if another system is placed between the two.
    const auto at = [&](auto* system) { return std::find(order.begin(), order.end(), system) - order.begin(); };
    auto* model = rig.battle.world.SystemManager().GetSystem<dungeon::DungeonSystem>();
    auto* monitor = rig.battle.world.SystemManager().GetSystem<dungeon::DungeonStateMonitor>();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(at(monitor), at(model) + 1);
}

// The installed dungeon system keeps the run's record: each battle step
// while it runs adds the step to the play time and reaches the record's
// per-step listeners; while it is held, neither moves.
TEST(InitDungeonSystemCmdTest, TheDungeonSystemAdvancesTheRunsPlayTimeByEachStepWhileItRuns) {
    SetUpRig rig(0);
    userdata::MainCharacterData heroData;
    // The record is built on the rig's board before the command runs, so it is already there when
    // the dungeon system is set up.
    dungeon_test::RunRecord record(rig.board, heroData);
    int stepsHeard = 0;
    record.Get().ListenOnUpdate([&stepsHeard](float step) {
        EXPECT_FLOAT_EQ(step, 0.02f);
        ++stepsHeard;
    });
    rig.Execute();
    ASSERT_TRUE(rig.Installed());
    auto* model = rig.battle.world.SystemManager().GetSystem<dungeon::DungeonSystem>();
    ASSERT_NE(model, nullptr);

    // 60 steps of 0.02 make about 1.2, which the record reports as 1, while the listener hears all
    // 60.
    for (int step = 0; step < 60; ++step) model->Process(0.02f);
    EXPECT_EQ(record.Get().GetTimePlayed(), 1);
    EXPECT_EQ(stepsHeard, 60);

    model->SetEnableUpdate(false);
    // Had these steps counted, the total would be about 2.4 and the report 2, so an unchanged 1
    // shows that the time stood still.
    for (int step = 0; step < 60; ++step) model->Process(0.02f);
    EXPECT_EQ(record.Get().GetTimePlayed(), 1);
    EXPECT_EQ(stepsHeard, 60);
}

struct GateOrderCase {
    // Indices into the held requests: {2, 0, 1} answers the third load first.
    std::vector<std::size_t> answerOrder;
};

class InitDungeonSystemGateTest : public ::testing::TestWithParam<GateOrderCase> {};

TEST_P(InitDungeonSystemGateTest, TheDungeonIsInstalledOnceAfterTheLastGateWhateverTheOrder) {
    SetUpRig rig(3);
    const auto command = rig.Execute();
    ASSERT_EQ(rig.loads.requests.size(), 3u);
    EXPECT_TRUE(command->IsRetained());
    const auto& order = GetParam().answerOrder;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Checked ahead of every answer, so with three gates the dungeon must still be absent
        // after two of them.
        EXPECT_FALSE(rig.Installed()) << "before answer " << i;
        rig.loads.Answer(order[i]);
    }
    ASSERT_TRUE(rig.Installed());
    EXPECT_FALSE(command->IsRetained());
    EXPECT_EQ(rig.binder.Get<dungeon::Dungeon>()->GateCount(), 3u);
    // All answers carry the same template, so the distinct names and positions must come from the
    // definition: gate 2 is found as "Gate2" at x = 20.
    for (int id = 1; id <= 3; ++id) {
        const auto* gate = rig.battle.scene.FindRoot("Gate" + std::to_string(id));
        ASSERT_NE(gate, nullptr) << id;
        EXPECT_FLOAT_EQ(gate->GetTransform().Position().x, 10.0f * static_cast<float>(id));
    }
    EXPECT_TRUE(rig.sceneLoader.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(CompletionOrders, InitDungeonSystemGateTest,
                         ::testing::Values(GateOrderCase{{0, 1, 2}}, GateOrderCase{{2, 0, 1}},
                                           GateOrderCase{{1, 2, 0}}));

TEST(InitDungeonSystemCmdTest, AGateThatFailsToLoadTakesThePlayerOutInsteadOfWaitingForever) {
    SetUpRig rig(2);
    const auto command = rig.Execute();
    const std::string path = rig.battle.effectTable.GetEffectPath(skills::EffectPathIndex::GateCollider);
    // One gate arrives and the other fails, so a partly loaded set must not install the dungeon.
    // ElementsAre also demands that exactly one error is reported.
    rig.loads.Answer(0);
    rig.loads.Fail(1);
    EXPECT_FALSE(rig.Installed());
    EXPECT_THAT(rig.sceneLoader.errors, ::testing::ElementsAre("The battle could not be set up: missing gate " + path));
}

}  // namespace GAME_FILE_LOCAL
