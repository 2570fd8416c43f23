// An equipment grid of 1,000 pieces (200 rows of 5 in a window of 5 rows)
// scrolled 37 units a tick for 3,000 ticks, turning at either end, beside
// the same grid standing still. Time and heap allocations per tick, and the
// row objects made (the window's rows plus three, all on the first show).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "core_AllocationCounter.h"
#include "platform/ui/ScrollView.h"
#include "support/dungeon/InventoryGridWorld.h"

namespace GAME_FILE_LOCAL {

constexpr int kPieces = 1000;
constexpr int kTicks = 3000;
constexpr float kTick = 0.02f;
constexpr float kStep = 37.0f;

void Tick(testsupport::InventoryGridWorld& world) {
    world.scene.Update(kTick);
    world.scene.LateUpdate(kTick);
}

// Scrolls one tick's step, turning back when the view stopped at an end.
float ScrollTick(testsupport::InventoryGridWorld& world, float step) {
    const float before = world.scroll->GetTransform().LocalPosition().y;
    world.scroll->Scroll(step);
    if (std::fabs(world.scroll->GetTransform().LocalPosition().y - before - step) > 0.01f) step = -step;
    Tick(world);
    return step;
}

void BM_InventoryGridScrolled(benchmark::State& state) {
    testsupport::InventoryGridWorld world;
    world.AddEquipment(kPieces);
    world.Show();
    float step = kStep;
    for (int i = 0; i < kTicks; ++i) step = ScrollTick(world, step);  // warm-up: one pass over the list
    std::uint64_t allocations = 0;
    std::size_t ticks = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        for (int i = 0; i < kTicks; ++i) step = ScrollTick(world, step);
        allocations += bench::AllocationCount() - before;
        ticks += kTicks;
    }
    state.SetItemsProcessed(static_cast<int64_t>(ticks));
    state.counters["time_per_tick"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_tick"] = static_cast<double>(allocations) / static_cast<double>(ticks);
    state.counters["rows_made"] = world.wrap->RowsMade();
}
BENCHMARK(BM_InventoryGridScrolled)->Unit(benchmark::kMillisecond);

void BM_InventoryGridIdle(benchmark::State& state) {
    testsupport::InventoryGridWorld world;
    world.AddEquipment(kPieces);
    world.Show();
    for (int i = 0; i < kTicks; ++i) Tick(world);
    std::uint64_t allocations = 0;
    std::size_t ticks = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        for (int i = 0; i < kTicks; ++i) Tick(world);
        allocations += bench::AllocationCount() - before;
        ticks += kTicks;
    }
    state.counters["time_per_tick"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_tick"] = static_cast<double>(allocations) / static_cast<double>(ticks);
    state.counters["rows_made"] = world.wrap->RowsMade();
}
BENCHMARK(BM_InventoryGridIdle)->Unit(benchmark::kMillisecond);

}  // namespace GAME_FILE_LOCAL
