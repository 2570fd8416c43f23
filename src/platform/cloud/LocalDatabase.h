#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/cloud/Database.h"
#include "platform/cloud/DatabaseRules.h"
#include "platform/engine/Result.h"

namespace platform::engine {
class MainThreadQueue;
}

namespace platform::cloud {

// Failures the local cloud can be told to give, so every path its callers
// handle can be taken.
struct CloudFaults {
    // Writes end cancelled, or faulted with "Forced fault", storing nothing.
    bool cancelWrites = false;
    bool faultWrites = false;
};

// The cloud's realtime database kept on this machine: one SQLite file, one
// row per node (table node: instance, path, parent, ordinal, kind, value),
// each write one transaction. Every answer is posted to the main-thread
// queue. Writes and reads go through the rules: a refused one is faulted
// "Permission denied", a malformed path or JSON text faulted with why.
class LocalDatabase final : public Database {
public:
    static constexpr const char* kFileName = "cloud.sqlite";

    struct Options {
        std::filesystem::path file;
        // The database instance, as its address names it ("default").
        std::string instance = "default";
        DatabaseRules rules;
        engine::MainThreadQueue* queue = nullptr;
    };

    // Opens or creates the file (readable by its owner only). Fails naming
    // the file and SQLite's reason.
    static engine::Result<std::unique_ptr<LocalDatabase>> Open(Options options);
    ~LocalDatabase() override;

    void SetRawJsonValue(const std::string& path, std::string json, WriteCallback done) override;
    void GetValue(const std::string& path, ReadCallback done) override;

    CloudFaults& Faults() { return faults_; }

private:
    class Store;
    LocalDatabase(Options options, std::unique_ptr<Store> store);

    void Answer(WriteCallback done, TaskResult result);

    Options options_;
    std::unique_ptr<Store> store_;
    CloudFaults faults_;
};

}  // namespace platform::cloud
