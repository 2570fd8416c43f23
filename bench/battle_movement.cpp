// The movement system's cost: 40 fighters running, jumping and dashing on
// the test map for 3,000 steps, in nanoseconds per fighter step, beside the
// plain translation of 40 positions for as many steps; and the heap
// allocations per step of a busy world once it has warmed up (none).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core_AllocationCounter.h"
#include "platform/engine/Vector3.h"
#include "support/battle/FighterDrills.h"
#include "support/battle/MovementTestWorld.h"

namespace GAME_FILE_LOCAL {

using battle::testing::FighterDrills;
using battle::testing::MovementTestWorld;

constexpr int kFighters = 40;
constexpr int kSteps = 3000;
constexpr int kWarmUpSteps = 100;

struct BusyWorld {
    BusyWorld() {
        std::vector<core::Entity*> fighters;
        for (int i = 0; i < kFighters; ++i) {
            fighters.push_back(&world.AddFighter({-8.0f + 1.5f * static_cast<float>(i), 0.0f, 0.0f}));
        }
        drills = std::make_unique<FighterDrills>(std::move(fighters));
    }
    void Step() {
        drills->Post(step++);
        world.Step();
    }

    MovementTestWorld world;
    std::unique_ptr<FighterDrills> drills;
    int step = 0;
};

void BM_MovementSystemFighterSteps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto busy = std::make_unique<BusyWorld>();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) busy->Step();
        benchmark::DoNotOptimize(busy->world.system.Frame());
        state.PauseTiming();
        busy.reset();
        state.ResumeTiming();
    }
    state.counters["ns_per_fighter_step"] = benchmark::Counter(
        static_cast<double>(kFighters) * kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MovementSystemFighterSteps)->Unit(benchmark::kMillisecond);

// The floor of any movement: positions translated by their velocities.
void BM_PlainTranslationOf40Positions(benchmark::State& state) {
    std::vector<platform::engine::Vector3> positions(kFighters);
    std::vector<platform::engine::Vector3> velocities(kFighters);
    for (int i = 0; i < kFighters; ++i) velocities[static_cast<size_t>(i)] = {4.0f + 0.01f * i, -1.0f, 0.0f};
    for (auto _ : state) {
        for (int step = 0; step < kSteps; ++step) {
            for (int i = 0; i < kFighters; ++i) {
                auto& p = positions[static_cast<size_t>(i)];
                const auto& v = velocities[static_cast<size_t>(i)];
                p = {p.x + v.x * 0.02f, p.y + v.y * 0.02f, p.z};
            }
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(positions.data());
    }
    state.counters["ns_per_fighter_step"] = benchmark::Counter(
        static_cast<double>(kFighters) * kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainTranslationOf40Positions)->Unit(benchmark::kMillisecond);

// One step of the busy world per iteration, after the warm-up.
void BM_MovementSystemAllocationsPerStep(benchmark::State& state) {
    BusyWorld busy;
    for (int i = 0; i < kWarmUpSteps; ++i) busy.Step();
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) busy.Step();
}
BENCHMARK(BM_MovementSystemAllocationsPerStep);

}  // namespace
