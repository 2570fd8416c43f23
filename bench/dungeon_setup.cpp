// Node 1's battle set-up from LoadDungeonSignal to the last set-up step over
// the shipped content, beside loading the same templates through the asset
// store alone.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core_AllocationCounter.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

// The set-up alone: the game's parts are made and dropped outside the timing.
void BM_NodeOneSetupFromLoadToLastStep(benchmark::State& state) {
    test_support::LogCapture quiet;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto setup = std::make_unique<app_test::NodeOneBattle>(app_test::NodeOneMode::SetUpSteps);
        state.ResumeTiming();
        const std::uint64_t before = bench::AllocationCount();
        setup->RunToTheStart();
        allocations += bench::AllocationCount() - before;
        state.PauseTiming();
        if (!setup->Finished()) state.SkipWithError("the set-up did not finish");
        setup.reset();
        state.ResumeTiming();
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NodeOneSetupFromLoadToLastStep)->Unit(benchmark::kMillisecond);

// Every template the set-up asked for, loaded at once from a fresh store.
void BM_NodeOneTemplatesThroughTheAssetStore(benchmark::State& state) {
    test_support::LogCapture quiet;
    std::vector<std::string> paths;
    {
        app_test::NodeOneBattle setup(app_test::NodeOneMode::SetUpSteps);
        setup.RunToTheStart();
        paths = setup.TemplatesAsked();
    }
    state.counters["templates"] = static_cast<double>(paths.size());
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::engine::MainThreadQueue queue;
        auto store = std::make_unique<platform::engine::DirectoryAssetStore>(
            std::filesystem::path(GAME_SOURCE_DIR) / "data", queue);
        state.ResumeTiming();
        const std::uint64_t before = bench::AllocationCount();
        for (const auto& path : paths)
            benchmark::DoNotOptimize(store->LoadAsset(path, platform::engine::AssetKind::Template));
        allocations += bench::AllocationCount() - before;
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NodeOneTemplatesThroughTheAssetStore)->Unit(benchmark::kMillisecond);

}  // namespace GAME_FILE_LOCAL
