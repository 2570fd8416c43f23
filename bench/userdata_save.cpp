// Saving and loading an account of five heroes with full inventories. A save
// is measured beside a raw write of the same bytes, so the cost of the record
// mapping shows as their ratio, and the serialiser (the record written as
// JSON and encoded as the file's bytes) is timed on its own as well.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/PersistentFolder.h"
#include "userdata_FullAccount.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/SaveFileFormat.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

using namespace userdata;
using bench::FullAccount;

// A data folder of its own, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() / ("save-bench-" + std::to_string(::getpid()))),
          folder_(platform::engine::PersistentFolder::Open(path_).Value()) {
        folder_->CreateDirectories("data").Value();
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    platform::engine::PersistentFolder& Folder() { return *folder_; }

private:
    std::filesystem::path path_;
    std::unique_ptr<platform::engine::PersistentFolder> folder_;
};

void SetBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration saves the account, writes the same bytes raw to a file
// beside it, so both meet the same disk, and serialises the account alone;
// the iteration time is the save's, "save_over_raw" is the ratio of the
// save's and the raw write's totals and "serialise_ms" the serialiser's share.
void SaveAgainstRawWrite(benchmark::State& state) {
    ScratchFolder scratch;
    SaveAndLoadDataController controller(scratch.Folder(), {});
    const std::shared_ptr<UserData> account = FullAccount();
    controller.SetTarget(account);
    controller.ForceSave();
    const std::string bytes = scratch.Folder().ReadText(SaveAndLoadDataController::fileName2).Value();
    const std::string rawPath = std::string(SaveAndLoadDataController::fileName2) + ".raw";
    double saveSeconds = 0;
    double rawSeconds = 0;
    double serialiseSeconds = 0;
    SaveFileWriter writer;
    for (auto _ : state) {
        const double save = SecondsOf([&] {
            if (!controller.ForceSave()) state.SkipWithError("the save failed");
        });
        rawSeconds += SecondsOf([&] { scratch.Folder().WriteTextAtomic(rawPath, bytes).Value(); });
        serialiseSeconds += SecondsOf([&] { benchmark::DoNotOptimize(writer.Write(*account)); });
        saveSeconds += save;
        state.SetIterationTime(save);
    }
    SetBytes(state, bytes.size());
    const double iterations = static_cast<double>(state.iterations());
    state.counters["save_ms"] = 1000 * saveSeconds / iterations;
    state.counters["raw_write_ms"] = 1000 * rawSeconds / iterations;
    state.counters["serialise_ms"] = 1000 * serialiseSeconds / iterations;
    state.counters["save_over_raw"] = saveSeconds / rawSeconds;
}

void LoadAccount(benchmark::State& state) {
    ScratchFolder scratch;
    SaveAndLoadDataController controller(scratch.Folder(), {});
    controller.SetTarget(FullAccount());
    controller.ForceSave();
    for (auto _ : state) {
        auto account = controller.LoadUserData();
        if (!account.Ok()) state.SkipWithError(account.ErrorMessage().c_str());
        benchmark::DoNotOptimize(account);
    }
    SetBytes(state, scratch.Folder().ReadText(SaveAndLoadDataController::fileName2).Value().size());
}

BENCHMARK(SaveAgainstRawWrite)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LoadAccount)->Unit(benchmark::kMillisecond);

}  // namespace
