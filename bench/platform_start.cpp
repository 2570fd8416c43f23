// Starting and closing the platform of a headless run: the data folder, the
// stores, the clocks, the events and the sound output. A headless start opens
// no sound device, so it costs no device start or shut-down.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/engine/Platform.h"

namespace GAME_FILE_LOCAL {

void BM_HeadlessPlatformStart(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("bench-platform-" + std::to_string(::getpid()));
    const platform::engine::PlatformOptions options{true, true, folder.string()};
    // The first start writes the device id; later ones only read it.
    if (auto first = platform::engine::Platform::Create(options); !first.Ok()) {
        state.SkipWithError(first.ErrorMessage().c_str());
        return;
    }
    for (auto _ : state) {
        auto platform = platform::engine::Platform::Create(options);
        if (!platform.Ok()) {
            state.SkipWithError(platform.ErrorMessage().c_str());
            break;
        }
        benchmark::DoNotOptimize(platform.Value().get());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HeadlessPlatformStart)->Unit(benchmark::kMillisecond);

}  // namespace
