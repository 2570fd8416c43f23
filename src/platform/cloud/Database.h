#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/JsonFwd.h"

namespace platform::cloud {

// How an asynchronous cloud operation ended. NotCompleted is an answer that
// is neither done, faulted nor cancelled.
enum class TaskStatus { Completed, Faulted, Cancelled, NotCompleted };

struct TaskResult {
    TaskResult() = default;
    TaskResult(TaskStatus status, std::string fault = {}) : status(status), fault(std::move(fault)) {}

    TaskStatus status = TaskStatus::Completed;
    // Why a faulted operation failed; empty otherwise.
    std::string fault;
    // Where it failed, and the failure that caused it, when there is one.
    std::string faultStack;
    std::string innerFault;
    std::string innerFaultStack;

    bool Completed() const { return status == TaskStatus::Completed; }
    static TaskResult Faulted(std::string why) { return {TaskStatus::Faulted, std::move(why)}; }
    static TaskResult Faulted(std::string why, std::string stack, std::string innerWhy, std::string innerStack) {
        TaskResult result(TaskStatus::Faulted, std::move(why));
        result.faultStack = std::move(stack);
        result.innerFault = std::move(innerWhy);
        result.innerFaultStack = std::move(innerStack);
        return result;
    }
    static TaskResult Cancelled() { return {TaskStatus::Cancelled}; }
    static TaskResult NotCompleted() { return {TaskStatus::NotCompleted}; }
};

// What one read found at a path: nothing, or a value and its JSON text.
class DataSnapshot {
public:
    DataSnapshot() = default;
    explicit DataSnapshot(std::string rawJson) : rawJson_(std::move(rawJson)) {}

    bool Exists() const { return rawJson_.has_value(); }
    // The value as a tree; null when nothing is there.
    json::Json Value() const;
    // The value's JSON text; empty when nothing is there.
    std::string GetRawJsonValue() const { return rawJson_.value_or(""); }

private:
    std::optional<std::string> rawJson_;
};

class DatabaseReference;
class Query;

// Whether a key may name a child: UTF-8 text, not empty, none of "/", ".",
// "#", "$", "[", "]" and no control character.
bool IsValidDatabaseKey(std::string_view key);
// The root (empty) or keys joined by "/".
bool IsValidDatabasePath(std::string_view path);

// A JSON tree kept by path ("a/b/c"). Every answer arrives later through the
// main-thread queue, never inside the call. Children keep the order they
// were first written in; an object whose keys are exactly "0".."n-1" reads
// back as a list. A key may hold none of "/", ".", "#", "$", "[", "]" nor a
// control character, and no segment of a path may be empty: such a path is
// refused as "Invalid database path '{0}'". Inside a written value the object
// {".sv":"timestamp"} stands for the time of the write in milliseconds.
class Database {
public:
    using WriteCallback = std::function<void(TaskResult)>;
    using ReadCallback = std::function<void(TaskResult, DataSnapshot)>;
    // Values by path below the updated place ("a/b"), in writing order.
    using Updates = std::vector<std::pair<std::string, json::Json>>;

    virtual ~Database() = default;

    DatabaseReference Root();
    DatabaseReference GetReference(std::string_view path);

    // Replaces the subtree at `path` with the JSON text (null removes it).
    virtual void SetRawJsonValue(const std::string& path, std::string json, WriteCallback done) = 0;
    virtual void GetValue(const std::string& path, ReadCallback done) = 0;
    // The first `limit` children of the place in key order: keys that are
    // 32-bit integers first, by number, then the others as texts.
    virtual void GetFirstChildren(const std::string& path, int limit, ReadCallback done) = 0;
    // Replaces every listed subtree below `path`, all of them or none.
    virtual void UpdateChildren(const std::string& path, Updates updates, WriteCallback done) = 0;
};

// A place in a database; cheap to copy. The database must outlive it.
class DatabaseReference {
public:
    DatabaseReference(Database& database, std::string path) : database_(&database), path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    DatabaseReference Child(std::string_view path) const;

    void SetRawJsonValue(std::string json, Database::WriteCallback done = {}) const;
    void SetValue(const json::Json& value, Database::WriteCallback done = {}) const;
    void RemoveValue(Database::WriteCallback done = {}) const;
    void UpdateChildren(Database::Updates updates, Database::WriteCallback done = {}) const;
    void GetValue(Database::ReadCallback done) const;
    Query LimitToFirst(int limit) const;

private:
    friend class Query;
    Database* database_;
    std::string path_;
};

// The first children of a place (see Database::GetFirstChildren).
class Query {
public:
    Query(DatabaseReference reference, int limit) : reference_(std::move(reference)), limit_(limit) {}

    void GetValue(Database::ReadCallback done) const;

private:
    DatabaseReference reference_;
    int limit_;
};

}  // namespace platform::cloud
