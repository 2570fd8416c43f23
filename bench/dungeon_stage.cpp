// One dungeon stage whose only part asks the environment every tick whether
// all beatable monsters of the stage are dead, with 40 spawned monsters
// (all dead, so every tick looks each of them up in the dead list) beside
// the same tick without monsters: time and heap allocations per tick, over
// runs of 10,000 ticks after the start.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/SeededDraws.h"
#include "core_AllocationCounter.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/environment/DungeonSystem.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/spawn/SpawnedMonsterList.h"
#include "support/dungeon/DungeonDoubles.h"

namespace GAME_FILE_LOCAL {

constexpr int kTicks = 10000;

// A stage that asks the all-dead test each step and never decides.
class AskingStage final : public dungeon::Stage {
public:
    explicit AskingStage(dungeon::Environment& environment) : environment_(environment) {}
    void AddGoal(std::unique_ptr<dungeon::Goal>) override {}
    void AddLosingCondition(std::unique_ptr<dungeon::LosingCondition>) override {}
    void AddChallenge(int32_t, std::unique_ptr<dungeon::Challenge>) override {}
    // Stays undefined, so the stage is neither won nor lost and goes on being updated through all
    // the ticks.
    dungeon::StageResult EvaluationResult() const override { return dungeon::StageResult::Undefined; }
    void ResetResult() override {}
    // Counts the positive answers, which gives the query a result that is used after the loop.
    void Update(float) override { answers += environment_.AreAllBeatableMonstersFromCurrentStageDead() ? 1 : 0; }
    void ListenToWaveCycle(WaveListener) override {}
    void UnlistenToWaveCycle(WaveListener) override {}
    std::string ToString() const override { return "AskingStage"; }
    int answers = 0;

private:
    dungeon::Environment& environment_;
};

// A death report reduced to its ticket. SpawnId returns that ticket, which ties the record to the
// entry in the ticket list; the other values are fixed.
class DeadMonsterRecord final : public dungeon::Monster {
public:
    explicit DeadMonsterRecord(int32_t ticket) : ticket_(ticket) {}
    float DeadTime() const override { return 0.0f; }
    dungeon::MonsterType Type() const override { return dungeon::MonsterType::Normal; }
    std::string ConfigId() const override { return {}; }
    int32_t SpawnId() const override { return ticket_; }

private:
    int32_t ticket_;
};

void BM_DungeonStageTick(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    dungeon_test::StandingCharacter hero;
    dungeon_test::RecordingSpawner spawner;
    dungeon::DefaultEnvironment environment(&hero, &spawner);
    dungeon::Dungeon dungeon;
    dungeon.AddComponent(std::make_unique<dungeon::EnvironmentComponent>(environment));
    auto stage = std::make_unique<AskingStage>(environment);
    // Taken before the pointer is moved into the dungeon. Moving a unique_ptr does not move the
    // stage itself, so the reference stays good while the dungeon keeps the stage.
    AskingStage& asking = *stage;
    dungeon.AddStage(std::move(stage));
    battle::SeededDraws draws;
    // Built on the dungeon and declared after it, so it is destroyed first.
    dungeon::SpawnedMonsterList tickets(dungeon, draws);
    environment.SetSpawnMonsterList(&tickets);
    battle::FinishSpawnMonsterSignal finished;
    battle::StartBossWarningEffectSignal warning;
    dungeon::DungeonSystem system(dungeon, finished, warning);
    dungeon.StartUp();
    dungeon.Start();
    environment.OnStageStart(1);
    // Each monster goes through the same order: obtain a ticket, mark it spawned, mark it
    // beatable, then report a death under that very ticket. With an argument of 0 the loop does
    // nothing and the ticks run without monsters.
    for (int i = 0; i < monsters; ++i) {
        const int32_t ticket = tickets.ObtainTicket();
        tickets.MarkMonsterAsSpawned(ticket);
        tickets.MarkMonsterBeatable(ticket, true);
        environment.AddDeadMonster(std::make_unique<DeadMonsterRecord>(ticket), false);
    }
    // One step outside the measurement, so work done only on the first tick is neither timed nor
    // counted.
    system.Process(0.02f);

    // Read after the set-up and again right after the loop; the difference belongs to the ticks
    // alone.
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) {
        for (int tick = 0; tick < kTicks; ++tick) system.Process(0.02f);
    }
    const auto allocations = static_cast<double>(bench::AllocationCount() - allocationsBefore);
    benchmark::DoNotOptimize(asking.answers);
    // The flags multiply kTicks by the iterations, divide by the time and invert the result, which
    // leaves seconds per tick. An iteration of 1 ms gives 100 ns.
    state.counters["time/tick"] =
        benchmark::Counter(kTicks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Divided by the ticks here and by the iterations in the library: 20,000 allocations in two
    // iterations are 1 per tick.
    state.counters["allocs/tick"] = benchmark::Counter(allocations / kTicks, benchmark::Counter::kAvgIterations);
}

// The run with 0 is the base; the difference to 40 is what looking up the dead monsters costs.
BENCHMARK(BM_DungeonStageTick)->ArgName("monsters")->Arg(0)->Arg(40);

}  // namespace GAME_FILE_LOCAL
