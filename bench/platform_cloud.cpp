// Writes and reads of an account-sized record (a thousand members in two
// levels) through the local cloud, each a whole operation from the call to
// its answer out of the main-thread queue: records per second.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/cloud/CloudService.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/json/Json.h"

namespace GAME_FILE_LOCAL {

using platform::cloud::CloudService;
using platform::cloud::DataSnapshot;
using platform::cloud::TaskResult;

// A signed-in local cloud in a folder of its own, removed at the end.
class BenchCloud {
public:
    BenchCloud() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cloud-bench-XXXXXX").string();
        // mkdtemp creates the folder and replaces the six X characters in place, so it needs a
        // writable string, and pattern holds the real path only after the call.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        folder_ = pattern;
        auto opened = CloudService::Open({folder_, &queue, {}, platform::cloud::LocalAuth::Role::Player, nullptr});
        if (!opened.Ok()) throw std::runtime_error(opened.ErrorMessage());
        service = std::move(opened).Value();
        service->GetAuth().SignInAnonymously({});
        // The answer to the sign-in arrives through the queue, so the queue is drained before
        // CurrentUser() is read for the record's path.
        queue.Drain();
        record = "usersData/" + service->GetAuth().CurrentUser()->userId;
    }
    // The service goes first, so that it is no longer working in the folder when the folder is
    // deleted.
    ~BenchCloud() {
        service.reset();
        std::filesystem::remove_all(folder_);
    }

    // Declared before the service, which holds a pointer to it, so the queue is destroyed after
    // the service.
    platform::engine::MainThreadQueue queue;
    std::unique_ptr<CloudService> service;
    std::string record;

private:
    std::filesystem::path folder_;
};

// Five heroes with 200 items each make the thousand members, and each item has three fields. The
// text is the same on every call, so the write and read benchmarks handle the same number of
// bytes.
std::string AccountSizedRecord() {
    platform::json::Json record = platform::json::Json::object();
    for (int hero = 0; hero < 5; ++hero) {
        platform::json::Json items = platform::json::Json::object();
        for (int i = 0; i < 200; ++i) items[std::to_string(i) + "_"] = {{"id", i}, {"level", 3}, {"name", "item"}};
        record["hero" + std::to_string(hero)] = std::move(items);
    }
    return platform::json::Dump(record);
}

void BM_LocalCloudWriteRecord(benchmark::State& state) {
    BenchCloud cloud;
    const std::string text = AccountSizedRecord();
    auto& database = cloud.service->Database(CloudService::kDefaultDatabaseUrl);
    for (auto _ : state) {
        bool done = false;
        database.SetRawJsonValue(cloud.record, text, [&done](TaskResult result) { done = result.Completed(); });
        // Runs the callback, which writes to the local done. It has to happen before the iteration
        // ends, while that variable still exists. If no completed answer has come by then, done is
        // still false and the benchmark stops with an error.
        cloud.queue.Drain();
        if (!done) state.SkipWithError("the write failed");
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LocalCloudWriteRecord)->Unit(benchmark::kMillisecond);

void BM_LocalCloudReadRecord(benchmark::State& state) {
    BenchCloud cloud;
    const std::string text = AccountSizedRecord();
    auto& database = cloud.service->Database(CloudService::kDefaultDatabaseUrl);
    // Not followed by a Drain, so whatever this write leaves on the queue is run by the Drain of
    // the first iteration.
    database.SetRawJsonValue(cloud.record, text, {});
    for (auto _ : state) {
        std::size_t size = 0;
        database.GetValue(cloud.record, [&size](TaskResult, DataSnapshot snapshot) { size = snapshot.GetRawJsonValue().size(); });
        cloud.queue.Drain();
        // Compares lengths only. Since size starts at 0, a callback that did not run, or that
        // brought no data, ends here as well.
        if (size != text.size()) state.SkipWithError("the read gave another record");
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LocalCloudReadRecord)->Unit(benchmark::kMillisecond);

}  // namespace GAME_FILE_LOCAL
