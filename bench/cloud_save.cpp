// Saving and loading an account of five heroes with full inventories through
// the local cloud, beside the local save of the same account. The counters
// give the time of each, the bytes each stores, and their ratios.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/PersistentFolder.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/UserData.h"
#include "userdata/cloud/CirrusUserDataLoadingOperation.h"
#include "userdata/cloud/CirrusUserDataSavingOperation.h"
#include "userdata/cloud/CloudSaveSwitches.h"
#include "userdata/records/CompressedSections.h"
#include "userdata_FullAccount.h"

namespace GAME_FILE_LOCAL {

using namespace userdata;
using userdata::cloud::CirrusUserDataLoadingOperation;
using userdata::cloud::CirrusUserDataSavingOperation;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A data folder with the local save and the local cloud, signed in, holding
// the full account; removed afterwards.
class Scratch {
public:
    // The directory name carries the process id, so two benchmark processes do not share files.
    // Within one process each Scratch gets the same path, so one must be destroyed before the next
    // is built; the benchmarks hold a single one as a local.
    Scratch() : path_(std::filesystem::temp_directory_path() / ("cloud-save-bench-" + std::to_string(::getpid()))) {
        RegisterCompressedSectionTypes();
        std::filesystem::create_directories(path_);
        folder_ = platform::engine::PersistentFolder::Open(path_).Value();
        folder_->CreateDirectories("data").Value();
        local_ = std::make_unique<SaveAndLoadDataController>(*folder_, std::function<std::string()>{});
        local_->SetTarget(bench::FullAccount());
        remoteConfig_.SetDefaults(config::FirebaseRemoteConfigUtils::Defaults());
        // The service is given the address of queue_, and its answers are delivered when that
        // queue is drained on this thread. queue_ is declared before cloud_, so it outlives the
        // service.
        cloud_ = platform::cloud::CloudService::Open({path_, &queue_, platform::cloud::DatabaseRules{}}).Value();
        cloud_->GetAuth().SignInAnonymously([](platform::cloud::TaskResult) {});
        // The sign-in answer has to be delivered before CurrentUser() is read on the next line.
        // The user id taken there names the node that every later save, load and size query works
        // on.
        queue_.Drain();
        uid_ = cloud_->GetAuth().CurrentUser()->userId;
        platform::cloud::Database& database = cloud_->Database(platform::cloud::CloudService::kDefaultDatabaseUrl);
        saving_ = std::make_unique<CirrusUserDataSavingOperation>(database, remoteConfig_);
        loading_ = std::make_unique<CirrusUserDataLoadingOperation>(database, remoteConfig_);
    }
    ~Scratch() {
        // The service was opened on path_, so it is closed before the directory is deleted; the
        // other way round it would still be running over files that are gone.
        cloud_.reset();
        std::filesystem::remove_all(path_);
    }

    // Saves the account to the cloud; the time is the save's until its
    // answer arrives.
    void CloudSave() {
        // Empty means no answer yet, false a failed save, true a finished one. The callback writes
        // to this local by reference, which holds because Await does not return normally before
        // the callback has run.
        std::optional<bool> saved;
        saving_->Save(uid_, *local_->Target(), [&saved](bool success, std::string) { saved = success; });
        Await(saved);
    }
    // Only the error code decides success; the callback's flag and message are ignored. The
    // callback sets done before loaded, but Await looks at done only after a drain has returned,
    // so both are set by then. A failed load throws and no account is returned.
    std::unique_ptr<UserData> CloudLoad() {
        std::unique_ptr<UserData> loaded;
        std::optional<bool> done;
        loading_->Load(uid_, [&](bool, std::string, CirrusUserDataLoadingOperation::ErrorCode code, std::unique_ptr<UserData> account) {
            done = code == CirrusUserDataLoadingOperation::ErrorCode::Ok;
            loaded = std::move(account);
        });
        Await(done);
        return loaded;
    }
    // Reads the user's whole node back and counts the characters of its JSON text. The figure is
    // therefore the size of the data as JSON, not of the files the local cloud keeps on disk.
    std::size_t StoredBytes() {
        std::optional<std::size_t> bytes;
        cloud_->Database(platform::cloud::CloudService::kDefaultDatabaseUrl)
            .GetValue("usersData/" + uid_, [&bytes](platform::cloud::TaskResult, platform::cloud::DataSnapshot snapshot) {
                bytes = snapshot.GetRawJsonValue().size();
            });
        while (!bytes) queue_.Drain();
        return *bytes;
    }

    SaveAndLoadDataController& Local() { return *local_; }
    // Needs a local save to have been written; in both benchmarks ForceSave has run before the
    // counters are set.
    std::size_t LocalBytes() { return folder_->ReadText(SaveAndLoadDataController::fileName2).Value().size(); }

private:
    // Pumps the queue until a callback fills done. There is no time limit, so a callback passed
    // along with done must set it on failure as well as on success, or this loop does not end. A
    // false answer becomes an exception, which ends the benchmark instead of timing a failed
    // request.
    void Await(std::optional<bool>& done) {
        while (!done) queue_.Drain();
        if (!*done) throw std::runtime_error("the cloud request failed");
    }

    std::filesystem::path path_;
    std::unique_ptr<platform::engine::PersistentFolder> folder_;
    std::unique_ptr<SaveAndLoadDataController> local_;
    platform::cloud::RemoteConfig remoteConfig_;
    platform::engine::MainThreadQueue queue_;
    std::unique_ptr<platform::cloud::CloudService> cloud_;
    std::string uid_;
    std::unique_ptr<CirrusUserDataSavingOperation> saving_;
    std::unique_ptr<CirrusUserDataLoadingOperation> loading_;
};

// Runs after the timed loop, so its own cloud read is not part of any measured time. With 3000
// bytes in the cloud and 2000 locally the ratio is 1.5.
void SetBytesCounters(benchmark::State& state, Scratch& scratch) {
    const auto stored = static_cast<double>(scratch.StoredBytes());
    const auto local = static_cast<double>(scratch.LocalBytes());
    state.counters["cloud_bytes"] = stored;
    state.counters["local_bytes"] = local;
    state.counters["cloud_over_local_bytes"] = stored / local;
}

// Each iteration runs the cloud step and then the local one, so both meet
// the same disk; the iteration time is the cloud step's, and
// "cloud_over_local" the ratio of the two totals.
void CloudAgainstLocal(benchmark::State& state, Scratch& scratch, const std::string& what, const std::function<void()>& cloudStep,
                       const std::function<void()>& localStep) {
    double cloudSeconds = 0;
    double localSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        cloudStep();
        // Taken before start is reused for the local step; otherwise the cloud time would be lost.
        const double cloud = SecondsSince(start);
        start = std::chrono::steady_clock::now();
        localStep();
        localSeconds += SecondsSince(start);
        cloudSeconds += cloud;
        // Reports only the cloud step to the library. The local step shares the iteration but
        // shows up in the counters alone.
        state.SetIterationTime(cloud);
    }
    const double iterations = static_cast<double>(state.iterations());
    // The name is built from what, so "save" gives cloud_save_ms and local_save_ms. The value is
    // the mean in milliseconds: 0.3 seconds over 100 iterations gives 3.
    state.counters["cloud_" + what + "_ms"] = 1000 * cloudSeconds / iterations;
    state.counters["local_" + what + "_ms"] = 1000 * localSeconds / iterations;
    state.counters["cloud_over_local"] = cloudSeconds / localSeconds;
    SetBytesCounters(state, scratch);
}

void CloudSaveAgainstLocalSave(benchmark::State& state) {
    Scratch scratch;
    CloudAgainstLocal(
        state, scratch, "save", [&] { scratch.CloudSave(); },
        [&] {
            if (!scratch.Local().ForceSave()) state.SkipWithError("the local save failed");
        });
}

void CloudLoadAgainstLocalLoad(benchmark::State& state) {
    Scratch scratch;
    // Both stores need the account before the first load. These two saves run outside the loop and
    // are not timed.
    scratch.CloudSave();
    scratch.Local().ForceSave();
    CloudAgainstLocal(
        state, scratch, "load", [&] { benchmark::DoNotOptimize(scratch.CloudLoad()); },
        [&] {
            auto local = scratch.Local().LoadUserData();
            if (!local.Ok()) state.SkipWithError(local.ErrorMessage().c_str());
        });
}

// UseManualTime makes the library use the values given to SetIterationTime, also when it decides
// how many iterations to run.
BENCHMARK(CloudSaveAgainstLocalSave)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CloudLoadAgainstLocalLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace GAME_FILE_LOCAL
