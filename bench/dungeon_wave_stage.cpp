// One stage of the shipped stage parts with a 40-monster wave, every monster
// built and dead, and a second wave that waits for good, so every tick runs
// the waves, the kill goals and the all-dead check without deciding the
// stage: time and heap allocations per tick, over runs of 10,000 ticks.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/SeededDraws.h"
#include "core_AllocationCounter.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/environment/DungeonSystem.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/spawn/SpawnedMonsterList.h"
#include "dungeon/stage/DefaultChallenge.h"
#include "dungeon/stage/DefaultStage.h"
#include "dungeon/stage/Goals.h"
#include "dungeon/stage/LosingConditions.h"
#include "dungeon/stage/SpawnOverTimeTrigger.h"
#include "dungeon/stage/StageTestDoubles.h"
#include "dungeon/stage/WaitForSecondsTrigger.h"
#include "support/dungeon/DungeonDoubles.h"

namespace GAME_FILE_LOCAL {

constexpr int kWaveTicks = 10000;

// Gives a trigger its environment and its cookies and passes ownership back, so a finished trigger
// can be made inside the call that builds a challenge.
std::unique_ptr<dungeon::Trigger> MadeTrigger(std::unique_ptr<dungeon::Trigger> trigger,
                                              dungeon::Environment& environment,
                                              const std::vector<std::string>& cookies) {
    trigger->SetEnv(environment);
    trigger->SetCookies(cookies);
    return trigger;
}

void BM_DungeonWaveStageTick(benchmark::State& state) {
    dungeon_test::StandingCharacter hero;
    dungeon_test::RecordingSpawner spawner;
    dungeon::DefaultEnvironment environment(&hero, &spawner);
    battle::SeededDraws draws(1);
    dungeon::Dungeon dungeon;
    dungeon.AddComponent(std::make_unique<dungeon::EnvironmentComponent>(environment));
    auto stage = std::make_unique<dungeon::DefaultStage>(&environment);
    // Makes a wait trigger whose first cookie is the number of seconds, as text; the other two
    // cookies are "0".
    const auto wait = [&](const char* seconds) {
        return MadeTrigger(std::make_unique<dungeon::WaitForSecondsTrigger>(&draws), environment, {seconds, "0", "0"});
    };
    stage->AddChallenge(1, std::make_unique<dungeon::DefaultChallenge>(
                               wait("0"), MadeTrigger(std::make_unique<dungeon::SpawnOverTimeTrigger>(&draws),
                                                      environment, {"1_1_1", "40", "1", "1", "10", "0", "4", "8"})));
    // The second wave does not start during the run: an iteration advances 10,000 ticks of 0.02,
    // or 200 seconds, so a wait of 1e9 seconds would take five million iterations.
    stage->AddChallenge(2, std::make_unique<dungeon::DefaultChallenge>(wait("0"), wait("1e9")));
    // One more than the 40 monsters that die here, so this goal stays open and keeps being
    // evaluated.
    stage->AddGoal(std::make_unique<dungeon::KillAllEnemyGoal>(41, environment));
    stage->AddGoal(std::make_unique<dungeon::KillAllEnemyGoal2>(environment));
    stage->AddLosingCondition(std::make_unique<dungeon::HeroDeadLosingCondition>(environment));
    dungeon.AddStage(std::move(stage));
    // Declared after the dungeon it is built on, so it is destroyed before it.
    dungeon::SpawnedMonsterList tickets(dungeon, draws);
    environment.SetSpawnMonsterList(&tickets);
    battle::FinishSpawnMonsterSignal finished;
    battle::StartBossWarningEffectSignal warning;
    dungeon::DungeonSystem system(dungeon, finished, warning);
    dungeon.StartUp();
    dungeon.Start();
    environment.OnStageStart(1);
    // The wait, then the wave's 40 spawns; every monster is built and dies.
    for (int tick = 0; tick < 3; ++tick) system.Process(0.02f);
    // Answers each recorded spawn request as if its monster had been built: a ticket is marked
    // spawned and beatable, the request's callback gets that ticket with a null entity, and the
    // death is reported under the same ticket. The ticket must match throughout, as it is what
    // links a death to its spawn.
    for (auto& request : spawner.requests) {
        const int32_t ticket = tickets.ObtainTicket();
        tickets.MarkMonsterAsSpawned(ticket);
        tickets.MarkMonsterBeatable(ticket, true);
        request.onSpawnSuccess(nullptr, ticket);
        environment.AddDeadMonster(
            std::make_unique<stage_test::DeadRecord>(0.0f, "1_1_1", ticket, dungeon::MonsterType::Normal), false);
    }
    // Lets the stage take in the deaths and reach the second wave before anything is measured.
    for (int tick = 0; tick < 3; ++tick) system.Process(0.02f);
    // Any other number of requests, or a dungeon already decided, would mean timing a different
    // situation. The benchmark then reports an error and returns before its loop.
    if (spawner.requests.size() != 40 || dungeon.Result() != dungeon::DungeonResult::Undefined) {
        state.SkipWithError("the wave stage did not reach its second wave");
        return;
    }

    // Sampled only now, so the 40 spawns and deaths above are not counted.
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) {
        for (int tick = 0; tick < kWaveTicks; ++tick) system.Process(0.02f);
    }
    const auto allocations = static_cast<double>(bench::AllocationCount() - allocationsBefore);
    benchmark::DoNotOptimize(dungeon.Result());
    // Comes out as seconds per tick: an iteration of 5 ms over 10,000 ticks shows as 500 ns.
    state.counters["time/tick"] =
        benchmark::Counter(kWaveTicks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // The library divides by the iterations as well, so the figure is for a single tick and does
    // not depend on how long the benchmark ran.
    state.counters["allocs/tick"] = benchmark::Counter(allocations / kWaveTicks, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_DungeonWaveStageTick);

}  // namespace GAME_FILE_LOCAL
