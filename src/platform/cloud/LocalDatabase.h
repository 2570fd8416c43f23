#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/cloud/CloudFaults.h"
#include "platform/cloud/Database.h"
#include "platform/cloud/DatabaseRules.h"
#include "platform/engine/Result.h"

namespace platform::engine {
class MainThreadQueue;
}

namespace platform::cloud {

class Auth;

// The cloud's realtime database kept on this machine: one SQLite file, one
// row per node (table node: instance, path, parent, ordinal, kind, value),
// each write one transaction, so a write cut short by a crash leaves the
// value it was replacing. Every answer is posted to the main-thread queue.
// Operations go through the rules on the identity the sign-in reports at
// the call: a refused one is faulted "Permission denied", a malformed path
// or JSON text faulted with why, before anything is stored.
class LocalDatabase final : public Database {
public:
    static constexpr const char* kFileName = "cloud.sqlite";

    struct Options {
        std::filesystem::path file;
        // The database instance, as its address names it ("default").
        std::string instance = "default";
        DatabaseRules rules;
        engine::MainThreadQueue* queue = nullptr;
        // Who is signed in; without it nobody is.
        const Auth* auth = nullptr;
        // The switchboard, when others share it; else the database's own.
        std::shared_ptr<CloudFaults> faults = nullptr;
        // Milliseconds since 1970 (UTC) for server timestamps; the system
        // clock when empty.
        std::function<int64_t()> clock = nullptr;
    };

    // Opens or creates the file (readable by its owner only). Fails naming
    // the file and SQLite's reason.
    static engine::Result<std::unique_ptr<LocalDatabase>> Open(Options options);
    // Why the file cannot be trusted: SQLite finds it is no database or is
    // damaged, its node table is not the one the game makes, or a row is
    // not one the game writes (see NodeFileCheck). Nothing when it can be
    // trusted, is not there, or cannot be looked at now (Open then says why).
    // Names the file and the fault, never a row's content.
    static std::optional<std::string> FileFault(const std::filesystem::path& file);
    ~LocalDatabase() override;

    void SetRawJsonValue(const std::string& path, std::string json, WriteCallback done) override;
    void GetValue(const std::string& path, ReadCallback done) override;
    void GetFirstChildren(const std::string& path, int limit, ReadCallback done) override;
    void UpdateChildren(const std::string& path, Updates updates, WriteCallback done) override;

    CloudFaults& Faults() { return *faults_; }

private:
    class Store;
    class Worker;
    struct Held;
    // What a piece of work answers.
    struct Answer {
        TaskResult result;
        DataSnapshot snapshot;
    };
    using Work = std::function<Answer(const DatabaseIdentity&)>;

    LocalDatabase(Options options, std::unique_ptr<Store> store);

    // Answers with a forced outcome, or runs the work (here or on the
    // worker thread) and answers with what it gives.
    void Submit(const char* operation, bool writes, Work work, ReadCallback done);
    void Deliver(const CloudFaults& faults, std::function<void()> answer);
    DatabaseIdentity Who() const;
    // The rules on a write, with what is stored and who owns the path's
    // character id; the store's lock is held.
    bool MayWrite(const std::string& path, const json::Json& value, const DatabaseIdentity& who);
    // After a write: the writer owns the path's character id if nobody did.
    void ClaimOwnerOf(const std::string& path, const DatabaseIdentity& who);
    int64_t Now() const;

    Options options_;
    // The switchboard the cloud's services share (see Options::faults).
    std::shared_ptr<CloudFaults> faults_;
    // Shared with answers still queued on the main thread when the database goes.
    std::shared_ptr<Held> held_;
    std::mutex storeMutex_;
    std::unique_ptr<Store> store_;
    // Last, so it stops before the store closes.
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform::cloud
