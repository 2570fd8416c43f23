// 40 AI fighters around one hero for 1,000 battle steps: each walks to the
// hero, casts, attacks and backs off as its points and conditions allow.
// Reported: nanoseconds per fighter per step and heap allocations per step,
// beside the same run with every switch of the AI trace on (its lines go to
// a sink that drops them).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/log/GameAILog.h"
#include "core_AllocationCounter.h"
#include "platform/LogSink.h"
#include "platform/engine/WallClock.h"
#include "support/battle/ai/AIFighterWorld.h"

namespace GAME_FILE_LOCAL {

using battle::testing::AIFighterWorld;

constexpr int kFighters = 40;
constexpr int kSteps = 1000;

class DroppingSink final : public platform::LogSink {
public:
    void Write(Level, std::string_view) override {}
};

void RunFighters(benchmark::State& state, bool traceOn) {
    const platform::engine::ManualWallClock clock(1798502400000);
    battle::GameAILogTools switches;
    if (traceOn) {
        switches.enable = switches.AI_enableLog = switches.AI_logChangeState = switches.AI_logCooldown = true;
        switches.AI_logRecoveryTime = switches.AI_logTrigger = switches.AI_logPrepare = true;
        switches.AI_logDamgeTaken = switches.AI_logCurrentState = switches.AI_logBuffDuration = true;
    }
    const battle::GameAILog log(switches, clock);
    DroppingSink sink;
    platform::LogSink* previous = platform::SetLogOverride(&sink);
    int64_t allocations = 0;
    std::chrono::nanoseconds elapsed{0};
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<AIFighterWorld>(5);
        world->input.keep = false;
        world->context.SetServices(battle::AIBattleServices{.log = &log});
        world->AddHero({0.0f, 0.0f, 0.0f});
        for (int i = 0; i < kFighters; ++i) {
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            world->AddMob({side * (3.0f + static_cast<float>(i) * 0.5f), 0.0f, 0.0f}, AIFighterWorld::MixedMobRecords());
        }
        world->Step(300);  // every list has grown to its size
        const std::uint64_t allocationsBefore = bench::AllocationCount();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        world->Step(kSteps);
        elapsed += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        allocations += static_cast<int64_t>(bench::AllocationCount() - allocationsBefore);
        benchmark::DoNotOptimize(world->input.count);
        world.reset();
        state.ResumeTiming();
    }
    platform::SetLogOverride(previous);
    const double runs = static_cast<double>(state.iterations());
    state.counters["ns_per_fighter_step"] =
        static_cast<double>(elapsed.count()) / (runs * kFighters * kSteps);
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / (runs * kSteps);
}

void BM_AIFighters(benchmark::State& state) { RunFighters(state, false); }
void BM_AIFightersTraceOn(benchmark::State& state) { RunFighters(state, true); }

BENCHMARK(BM_AIFighters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AIFightersTraceOn)->Unit(benchmark::kMillisecond);

}  // namespace GAME_FILE_LOCAL
