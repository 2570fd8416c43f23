// A dungeon stage of one 40-monster wave driven through the dungeon's own
// spawner, ticket list and state monitor: the wave spawns its monsters in
// the first step, one dies every 200 steps, the stage is won once all are
// dead and the rest of the 10,000 steps are the won run idling. Time and
// heap allocations per step.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/SeededDraws.h"
#include "battle/camera/CameraComponent.h"
#include "config/dungeon/definition/ShortNameMapping.h"
#include "core/BlackBoard.h"
#include "core/ecs/EntityWorld.h"
#include "core_AllocationCounter.h"
#include "dungeon/driver/DefaultGameObjectSpawner.h"
#include "dungeon/driver/DefaultMonster.h"
#include "dungeon/driver/DungeonStateMonitor.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/environment/DungeonSystem.h"
#include "dungeon/factory/DungeonFactory.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/scene/DungeonConfigCacheData.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/spawn/SpawnedMonsterList.h"
#include "dungeon/stage/RegisterStageParts.h"
#include "platform/inject/InjectionBinder.h"
#include "support/dungeon/DefinitionDoubles.h"
#include "support/dungeon/DungeonDoubles.h"

namespace GAME_FILE_LOCAL {

constexpr int kWaveSteps = 10000;
constexpr int kWaveMonsters = 40;
// The 40 deaths fall on steps 200, 400 and so on up to 8000, which leaves 2000 of the 10,000 steps
// for the won run. Raising this or the number of monsters must keep their product within
// kWaveSteps, or the stage is not won.
constexpr int kStepsPerDeath = 200;

struct WaveRun {
    WaveRun() {
        auto& stage = definition.AddStage();
        // The goal takes its count from the same constant as the wave below, so killing the whole
        // wave is what meets it.
        stage.goals.push_back(std::make_unique<dungeon_test::TestGoal>(
            dungeon_test::NamedPart{config::GoalClassName("KillAllEnemy"), {std::to_string(kWaveMonsters)}}));
        stage.challenges.push_back(std::make_unique<dungeon_test::TestChallenge>(
            1, dungeon_test::NamedPart{config::TriggerClassName("WaitForSeconds"), {"0", "0", "0"}},
            dungeon_test::NamedPart{config::TriggerClassName("SpawnOverTime"),
                                    {"1002_1_1", std::to_string(kWaveMonsters), "0", "1", "5", "0", "0", "0"}}));
        binder.Bind<dungeon::SpawnMonsterSignal>().ToValue(spawnSignal);
        // Takes the place of the code that would build monsters: the ticket is marked spawned and
        // beatable at once and remembered as alive. No entity is made and the request's callback
        // is not called. It uses list, which is created further down, so no spawn may be requested
        // before that.
        spawnSignal->AddListener([this](dungeon::MobSpawnInfo info, std::function<void(core::Entity*)>) {
            list->MarkMonsterAsSpawned(info.ticketId);
            list->MarkMonsterBeatable(info.ticketId, true);
            alive.push_back(info.ticketId);
        });
        spawner = std::make_unique<dungeon::DefaultGameObjectSpawner>(binder);
        environment = std::make_unique<dungeon::DefaultEnvironment>(&hero, spawner.get());
        registry = dungeon::DungeonPartRegistry::WithShippedGates();
        // The parts have to be registered before the factory below builds the dungeon, since the
        // definition refers to them by class name.
        dungeon::RegisterStageParts(registry, {&draws, nullptr, nullptr});
        dungeon = dungeon::DungeonFactory(&definition, environment.get(), &registry).CreateSetUpDungeon(1);
        list = std::make_shared<dungeon::SpawnedMonsterList>(*dungeon, draws);
        binder.Bind<dungeon::SpawnedMonsterList>().ToValue(list);
        environment->SetSpawnMonsterList(list.get());
        system = std::make_unique<dungeon::DungeonSystem>(*dungeon, finished, warning);
        // The monitor wants a shared pointer, but dungeon is owned by a unique_ptr. The empty
        // deleter gives it a view without ownership; a normal one would delete the dungeon twice.
        monitor = std::make_unique<dungeon::DungeonStateMonitor>(
            std::shared_ptr<dungeon::Dungeon>(dungeon.get(), [](dungeon::Dungeon*) {}), &camera, list.get(), &world,
            environment.get(), &configCache,
            dungeon::DungeonStateMonitor::Signals{&win, &failed, &stageClear, &enterStage, &changeWave});
        // Room for the whole wave, so remembering the tickets during the run adds no allocations
        // to the count.
        alive.reserve(kWaveMonsters);
        // Comes last because everything a started dungeon may use, the ticket list above all, has
        // to be in place.
        dungeon->Start();
    }
    // The ticket list listens to the dungeon, so it goes first.
    ~WaveRun() {
        // The monitor goes first because it was given raw pointers to the list and the dungeon.
        // The binding was given the same shared pointer as list, so it is removed before the
        // reset; otherwise it could keep the ticket list alive past the dungeon.
        monitor.reset();
        binder.Unbind<dungeon::SpawnedMonsterList>();
        list.reset();
    }

    // On every 200th step the most recently added ticket dies, stamped with the environment's
    // current time. The death is reported before the system runs, so the same step can take it in,
    // and the monitor runs last to see the state that step produced.
    void Step(int step) {
        if (step % kStepsPerDeath == 0 && !alive.empty()) {
            environment->AddDeadMonster(std::make_unique<dungeon::DefaultMonster>(environment->ElapsedTime(),
                                                                                 dungeon::MonsterType::Normal,
                                                                                 "1002_1_1", alive.back()),
                                       false);
            alive.pop_back();
        }
        system->Process(0.02f);
        monitor->Process(0.02f);
    }

    dungeon_test::TestDungeonDefinition definition;
    battle::SeededDraws draws;
    dungeon_test::StandingCharacter hero;
    platform::inject::InjectionBinder binder;
    std::shared_ptr<dungeon::SpawnMonsterSignal> spawnSignal = std::make_shared<dungeon::SpawnMonsterSignal>();
    std::unique_ptr<dungeon::DefaultGameObjectSpawner> spawner;
    std::unique_ptr<dungeon::DefaultEnvironment> environment;
    dungeon::DungeonPartRegistry registry;
    // Declared after the environment and the registry it was built with, so it is destroyed before
    // them.
    std::unique_ptr<dungeon::Dungeon> dungeon;
    std::shared_ptr<dungeon::SpawnedMonsterList> list;
    battle::FinishSpawnMonsterSignal finished;
    battle::StartBossWarningEffectSignal warning;
    std::unique_ptr<dungeon::DungeonSystem> system;
    core::BlackBoard board;
    battle::CameraComponent camera{board};
    core::EntityWorld world;
    dungeon::DungeonConfigCacheData configCache;
    dungeon::DungeonWinSignal win;
    dungeon::DungeonFailedSignal failed;
    dungeon::OnDungeonStageClearSignal stageClear;
    dungeon::OnEnterDungeonStageSignal enterStage;
    dungeon::ChangeDungeonWaveSignal changeWave;
    std::unique_ptr<dungeon::DungeonStateMonitor> monitor;
    // Tickets of monsters that have spawned and not yet died. Once it is empty, Step reports no
    // more deaths.
    std::vector<int32_t> alive;
};

// One iteration is one whole run of the stage. A won stage cannot be played again, so each
// iteration builds a new WaveRun while the timer is paused.
void BM_DungeonWaveStage(benchmark::State& state) {
    std::uint64_t allocations = 0;
    int wins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<WaveRun>();
        run->win.AddListener([&wins] { ++wins; });
        // Read after the run is built and its listener added, and read again before the run is
        // destroyed, so neither building nor freeing it is counted.
        const std::uint64_t before = bench::AllocationCount();
        state.ResumeTiming();
        // Starts at 1 because 0 is a multiple of 200 too: from 0 the first death would be due on
        // the very first step, before the wave has spawned.
        for (int step = 1; step <= kWaveSteps; ++step) run->Step(step);
        state.PauseTiming();
        allocations += bench::AllocationCount() - before;
        run.reset();
        state.ResumeTiming();
    }
    // Each run must win exactly once. Fewer or more wins mean the steps did not play out as
    // intended, and the times are reported as an error.
    if (wins != static_cast<int>(state.iterations())) state.SkipWithError("the wave stage was not won");
    // Shown as seconds per step, so a run of 2 ms gives 200 ns. This is a mean over steps with
    // living monsters and the idle steps after the win.
    state.counters["time/step"] =
        benchmark::Counter(kWaveSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs/step"] =
        benchmark::Counter(static_cast<double>(allocations) / kWaveSteps, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_DungeonWaveStage);

}  // namespace GAME_FILE_LOCAL
