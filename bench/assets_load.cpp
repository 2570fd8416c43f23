// Loading 200 templates by path through the assets loader: cold (a fresh
// loader and store, or a fresh bundle store that opens its bundle) and cached
// (the same loader again), from the built-in resources and from a bundle,
// beside the asset store alone. Counters: ns and allocations per load.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetsLoader.h"
#include "app/assets/bundles/AssetBundleManager.h"
#include "core_AllocationCounter.h"
#include "config/constants/AssetsVersionConfig.h"
#include "core/Service.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/resources/BundleArchive.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/platform/TempFolder.h"
#include "support/platform/http/ScriptedHttpClient.h"

namespace GAME_FILE_LOCAL {

// Measures template loads through three routes that share one lazily built fixture of files and a
// packed bundle. Each benchmark prepares its stores and loaders untimed, sends all the loads
// through Timed, which adds their allocations to a global total, and ends with PerLoad, which
// turns that total into counters and clears it. A benchmark that warms a loader first must clear
// the total itself before its loop, or the warm-up would be counted.
constexpr int kTemplates = 200;

std::string Path(int i) { return fmt::format("Bench/Popup{0}", i); }

// Doubled braces are fmt's escape for a single one, so only {0} is replaced: Body(7) is a JSON
// object named Popup7 with two children, Title and Button.
std::string Body(int i) {
    return fmt::format(R"({{"name": "Popup{0}", "layer": "UI", "children": [{{"name": "Title"}}, {{"name": "Button"}}]}})", i);
}

// A content folder and a persistent folder with the same 200 templates, the
// second packed into the bundle "bench".
struct AssetsFixture {
    AssetsFixture() {
        std::vector<platform::engine::BundleEntrySource> entries;
        for (int i = 0; i < kTemplates; ++i) {
            content.Write("templates/" + Path(i) + ".json", Body(i));
            // The entry's name comes from the loader's own path conversion, so packing and loading
            // agree on it.
            entries.push_back({app::AssetsLoader::ResourcePathToBundlePath(Path(i), true), Body(i)});
        }
        persistent.Write("Bundles/bench", platform::engine::BundleArchive::Pack(entries).Value());
        // The key repeats the file name under Bundles/, which ties the table's entry to the packed
        // file.
        table->assets.Set("bench", config::AssetsBundleData{"bench", "local://bundles", "cdn", "1", 1});
    }

    test_support::TempFolder content;
    test_support::TempFolder persistent;
    // Opened from persistent.Path(), so it has to stay declared after persistent: members are
    // initialised in the order of declaration.
    std::unique_ptr<platform::engine::PersistentFolder> folder = platform::engine::PersistentFolder::Open(persistent.Path()).Value();
    std::shared_ptr<config::AssetsVersionConfig> table = std::make_shared<config::AssetsVersionConfig>();
    platform::engine::MainThreadQueue queue;
    test_support::ScriptedHttpClient http;
};

AssetsFixture& Fixture() {
    // Built on the first call and kept until the program exits, so the files are written once and
    // the references that stores and managers take stay valid.
    static AssetsFixture fixture;
    return fixture;
}

// Allocations made inside the timed loads only (set-up is paused and not counted).
std::uint64_t gAllocations = 0;

template <class Load>
void Timed(Load load) {
    const std::uint64_t before = bench::AllocationCount();
    load();
    gAllocations += bench::AllocationCount() - before;
}

void LoadAll(app::AssetsLoader& loader) {
    // Path(i) is formatted inside the timed part, so each load's figures include making its path;
    // the store-alone loop does the same, which keeps the two comparable.
    Timed([&] {
        for (int i = 0; i < kTemplates; ++i) benchmark::DoNotOptimize(loader.Load<platform::engine::SceneTemplate>(Path(i)));
    });
}

// Reports the time and the allocations per load.
void PerLoad(benchmark::State& state) {
    const double loads = static_cast<double>(state.iterations()) * kTemplates;
    // The flags give time / (200 * iterations): an iteration of 1 ms reads as 5 microseconds per
    // load.
    state.counters["time/load"] =
        benchmark::Counter(kTemplates, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs/load"] = benchmark::Counter(static_cast<double>(gAllocations) / loads);
    // The next benchmark starts counting from this zero; BM_AssetStoreAloneCold does not clear the
    // total itself.
    gAllocations = 0;
}

void BM_AssetStoreAloneCold(benchmark::State& state) {
    AssetsFixture& fixture = Fixture();
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<platform::engine::DirectoryAssetStore>(fixture.content.Path(), fixture.queue);
        state.ResumeTiming();
        Timed([&] {
            for (int i = 0; i < kTemplates; ++i) benchmark::DoNotOptimize(store->Load<platform::engine::SceneTemplate>(Path(i)));
        });
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    PerLoad(state);
}
BENCHMARK(BM_AssetStoreAloneCold)->Unit(benchmark::kMicrosecond);

void BM_AssetsLoaderBuiltIn(benchmark::State& state, bool cached) {
    AssetsFixture& fixture = Fixture();
    platform::engine::DirectoryAssetStore warmStore(fixture.content.Path(), fixture.queue);
    app::AssetsLoader warm(warmStore);
    // Fills the warm loader for the cached case. It runs for the cold case too, so cold there
    // means new loader and store objects, not files that were never read.
    LoadAll(warm);
    gAllocations = 0;
    for (auto _ : state) {
        if (cached) {
            LoadAll(warm);
            continue;
        }
        state.PauseTiming();
        auto store = std::make_unique<platform::engine::DirectoryAssetStore>(fixture.content.Path(), fixture.queue);
        auto loader = std::make_unique<app::AssetsLoader>(*store);
        state.ResumeTiming();
        LoadAll(*loader);
        state.PauseTiming();
        // The loader goes before the store it was built on, and both go while the timer is paused.
        loader.reset();
        store.reset();
        state.ResumeTiming();
    }
    PerLoad(state);
}
BENCHMARK_CAPTURE(BM_AssetsLoaderBuiltIn, Cold, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AssetsLoaderBuiltIn, Cached, true)->Unit(benchmark::kMicrosecond);

void BM_AssetsLoaderBundle(benchmark::State& state, bool cached) {
    AssetsFixture& fixture = Fixture();
    platform::engine::DirectoryAssetStore store(fixture.content.Path(), fixture.queue);
    auto makeLoader = [&] {
        auto loader = std::make_unique<app::AssetsLoader>(store);
        loader->SetLoadAssetsMode(app::LoadAssetsMode::Bundle);
        loader->SetAssetVersionConfig(fixture.table);
        return loader;
    };
    // The manager reaches the loaders through the service registry, not as an argument, so it is
    // registered before the first load.
    auto manager = std::make_shared<app::AssetBundleManager>(*fixture.folder, fixture.http);
    core::Service::Set<app::AssetBundleManager>(manager);
    auto warm = makeLoader();
    LoadAll(*warm);
    gAllocations = 0;
    {
        for (auto _ : state) {
            if (cached) {
                LoadAll(*warm);
                continue;
            }
            state.PauseTiming();
            // Replaces the manager as well as the loader, since a manager kept from the last
            // iteration could still hold the bundle open. The swap is untimed; the loads after it
            // are not.
            core::Service::Unset<app::AssetBundleManager>();
            manager = std::make_shared<app::AssetBundleManager>(*fixture.folder, fixture.http);
            core::Service::Set<app::AssetBundleManager>(manager);
            auto loader = makeLoader();
            state.ResumeTiming();
            LoadAll(*loader);
            state.PauseTiming();
            loader.reset();
            state.ResumeTiming();
        }
    }
    // Takes the manager out of the registry so that it does not stay registered after this
    // benchmark.
    core::Service::Unset<app::AssetBundleManager>();
    PerLoad(state);
}
BENCHMARK_CAPTURE(BM_AssetsLoaderBundle, Cold, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AssetsLoaderBundle, Cached, true)->Unit(benchmark::kMicrosecond);

}  // namespace
