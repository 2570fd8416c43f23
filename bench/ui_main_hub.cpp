#include <benchmark/benchmark.h>

#include "core_AllocationCounter.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "support/ui/ShellWorld.h"

// The main scene's hub open in the game's application context, one 20 ms
// tick an iteration over 3,000 ticks (a minute of play: the 15-second
// re-checks run four times), beside the same context's tick with no screen
// open.
namespace GAME_FILE_LOCAL {

constexpr int kTicks = 3000;

void BM_MainSceneHubOpenTick(benchmark::State& state) {
    ui_test::ShellWorld world;
    world.Get<dungeon::ShowMainScenePopupSignal>().Dispatch();
    world.Opened();
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) world.Frames(1);
}
BENCHMARK(BM_MainSceneHubOpenTick)->Iterations(kTicks);

void BM_EmptySceneTick(benchmark::State& state) {
    ui_test::ShellWorld world;
    world.Opened();
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) world.Frames(1);
}
BENCHMARK(BM_EmptySceneTick)->Iterations(kTicks);

}  // namespace GAME_FILE_LOCAL
