/*
 * Keeps a tree of JSON values as rows of one SQLite table and answers reads and writes on it
 * through callbacks. A public call packs its checks and store access into a work item; Submit
 * first lets the fault settings decide the answer, else runs the item on the caller's thread or
 * the worker, under the store's mutex. Deliver then hands the result to the main-thread queue.
 * Writes go in the order path, value, permission, transaction, owner claim, so a refused one
 * changes nothing.
 */
#include "platform/cloud/LocalDatabase.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/cloud/Auth.h"
#include "platform/cloud/NodeRows.h"
#include "platform/cloud/sqlite/SqliteStatement.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/json/Json.h"

namespace platform::cloud {

namespace {

using json::Json;

// Null, or a list or object holding nothing but such values: nothing is kept.
bool IsEmptyNodeTree(const Json& value) {
    // {"a": {"b": null}} and [] both count as empty, while false, 0 and "" are values and are
    // kept.
    if (value.is_null()) return true;
    if (!value.is_object() && !value.is_array()) return false;
    for (const Json& member : value)
        if (!IsEmptyNodeTree(member)) return false;
    return true;
}

// Refuses a value holding a key no path may hold.
void CheckNodeKeys(const Json& value) {
    if (!value.is_object()) {
        if (value.is_array())
            for (const Json& item : value) CheckNodeKeys(item);
        return;
    }
    for (const auto& [key, member] : value.items()) {
        if (!IsValidDatabaseKey(key)) throw Error(fmt::format("Invalid database key '{0}'", key));
        CheckNodeKeys(member);
    }
}

// Puts the time of the write in place of every {".sv":"timestamp"}.
void ResolveServerValues(Json& value, int64_t now) {
    if (value.is_object() && value.size() == 1 && value.begin().key() == ".sv" && value.begin().value() == "timestamp") {
        value = now;
        return;
    }
    if (value.is_object() || value.is_array())
        for (Json& member : value) ResolveServerValues(member, now);
}

// A written value: the JSON text, its server values resolved, its keys
// checked. Throws platform::Error saying what is wrong.
Json WrittenValue(std::string_view text, int64_t now) {
    Json value = json::Parse(text);
    // The placeholder goes first, so that its ".sv" key is not put to the key check.
    ResolveServerValues(value, now);
    CheckNodeKeys(value);
    return value;
}

// Key order: integer keys first, by number, then the others as texts.
bool KeyBefore(const std::string& a, const std::string& b) {
    const auto left = IntegerNodeKey(a);
    const auto right = IntegerNodeKey(b);
    // "2" comes before "10" and both before "a"; compared as texts, "10" would come first.
    if (left && right) return *left < *right;
    if (left || right) return left.has_value();
    return a < b;
}

// The first `limit` children of an object in key order; a list or a plain
// value keeps its first `limit` items or stays as it is.
Json FirstChildren(const Json& value, std::size_t limit) {
    if (value.is_array()) {
        Json first = Json::array();
        for (std::size_t i = 0; i < value.size() && i < limit; ++i) first.push_back(value[i]);
        return first;
    }
    if (!value.is_object()) return value;
    std::vector<std::string> keys;
    for (const auto& member : value.items()) keys.push_back(member.key());
    std::stable_sort(keys.begin(), keys.end(), KeyBefore);
    Json first = Json::object();
    for (std::size_t i = 0; i < keys.size() && i < limit; ++i) first[keys[i]] = value[keys[i]];
    return first;
}

}  // namespace

// The node table of one file.
class LocalDatabase::Store {
public:
    static engine::Result<std::unique_ptr<Store>> Open(const std::filesystem::path& file) {
        // Made readable by its owner only before SQLite opens it.
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return engine::Failure{fmt::format("Cannot open the cloud database '{0}'", file.string())};
        ::close(fd);
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            // The message belongs to the connection, so it is copied before the close. A failed
            // open can still leave a handle to close; it is null when memory ran out.
            std::string why = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            return engine::Failure{fmt::format("Cannot open the cloud database '{0}': {1}", file.string(), why)};
        }
        // The raid's instance and the default one share the file.
        sqlite3_busy_timeout(db, 5000);
        // From here the store owns the connection, so the failure return below closes it.
        auto store = std::unique_ptr<Store>(new Store(db));
        try {
            store->Execute(fmt::format("CREATE TABLE IF NOT EXISTS {0}", kNodeTableDefinition).c_str());
            store->Execute(kCreateNodeIndex);
            store->Execute(kCreateOwnerTable);
        } catch (const Error& error) {
            return engine::Failure{fmt::format("Cannot open the cloud database '{0}': {1}", file.string(), error.what())};
        }
        return store;
    }

    ~Store() {
        // SQLite does not close a connection that still has a prepared statement, so the kept
        // insert goes first.
        insert_.reset();
        sqlite3_close(db_);
    }

    bool Exists(const std::string& instance, const std::string& path) {
        // The root has no row of its own; it exists while the instance has any row.
        if (path.empty()) {
            SqliteStatement any(db_, "SELECT 1 FROM node WHERE instance = ?1 LIMIT 1");
            return any.Bind(1, instance).Step();
        }
        return Find(instance, path).has_value();
    }

    // Replaces each subtree with its value (null or an empty tree removes
    // it), all in one transaction: a failure, or a crash, leaves every one
    // of them as it was.
    void Write(const std::string& instance, const std::vector<std::pair<std::string, Json>>& values) {
        // Takes the write lock at once, so a wait for another connection comes here and not
        // halfway through the rows. It stands outside the try because a failed BEGIN leaves
        // nothing to roll back.
        Execute("BEGIN IMMEDIATE");
        try {
            for (const auto& [path, value] : values) Replace(instance, path, value);
            Execute("COMMIT");
        } catch (...) {
            // Called directly, not through Execute, so a failing rollback cannot throw over the
            // error being passed on.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    // The subtree at the path; none when nothing is there. Throws
    // platform::Error when the rows cannot be trusted or are too many (see
    // BuildNodeTree).
    std::optional<Json> Read(const std::string& instance, const std::string& path) {
        // The prefix is compared with its slash: reading "a/b" takes "a/b/c" but not "a/bc". With
        // LIKE, a "_" or "%" in a key would act as a wildcard. An empty path takes the whole
        // instance. One row more than the limit is asked for, so that BuildNodeTree can tell a
        // full read from one that is too large.
        static const std::string kSelect = fmt::format(
            "SELECT path, parent, {0}, value FROM node WHERE instance = ?1 AND "
            "(?2 = '' OR path = ?2 OR substr(path, 1, length(?3)) = ?3) ORDER BY ordinal, path LIMIT ?4",
            kKindColumn);
        SqliteStatement select(db_, kSelect.c_str());
        select.Bind(1, instance).Bind(2, path).Bind(3, path + "/").Bind(4, static_cast<int64_t>(kMaxNodesPerRead + 1));
        std::vector<NodeRow> rows;
        while (select.Step()) rows.push_back(NodeRow{select.Text(0), select.Text(1), select.Integer(2), select.Text(3)});
        return BuildNodeTree(path, rows);
    }

    // The user owning a character id of the instance; empty while nobody does.
    std::string OwnerOf(const std::string& instance, const std::string& characterId) {
        SqliteStatement find(db_, "SELECT uid FROM owner WHERE instance = ?1 AND charId = ?2");
        return find.Bind(1, instance).Bind(2, characterId).Step() ? find.Text(0) : std::string();
    }

    // Makes the user the owner of the character id, unless it has one.
    void ClaimOwner(const std::string& instance, const std::string& characterId, const std::string& userId) {
        SqliteStatement insert(db_, "INSERT OR IGNORE INTO owner (instance, charId, uid) VALUES (?1, ?2, ?3)");
        insert.Bind(1, instance).Bind(2, characterId).Bind(3, userId).Step();
    }

private:
    // Who owns each character id's records: the first user that wrote one.
    static constexpr const char* kCreateOwnerTable =
        "CREATE TABLE IF NOT EXISTS owner (instance TEXT NOT NULL, charId TEXT NOT NULL, uid TEXT NOT NULL, "
        "PRIMARY KEY (instance, charId))";

    struct Found {
        int64_t ordinal;
        NodeKind kind;
    };

    explicit Store(sqlite3* db) : db_(db) {}

    void Execute(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string why = message ? message : "unknown error";
            sqlite3_free(message);
            throw Error(fmt::format("SQLite failed: {0}", why));
        }
    }

    void Replace(const std::string& instance, const std::string& path, const Json& value) {
        // Removing comes first and gives back the old place, which the new value takes over; a new
        // node goes after its last sibling. A value that is empty ends here, with the removal as
        // the whole effect.
        const std::optional<int64_t> ordinal = Remove(instance, path);
        if (IsEmptyNodeTree(value)) return;
        if (path.empty()) return InsertChildren(instance, path, value);
        const std::string parent = NodeParentPath(path);
        MakeObjectsAlong(instance, parent);
        InsertTree(instance, path, parent, ordinal ? *ordinal : NextOrdinal(instance, parent), value);
    }

    std::optional<Found> Find(const std::string& instance, const std::string& path) {
        SqliteStatement find(db_, "SELECT ordinal, kind FROM node WHERE instance = ?1 AND path = ?2");
        if (!find.Bind(1, instance).Bind(2, path).Step()) return std::nullopt;
        return Found{find.Integer(0), static_cast<NodeKind>(find.Integer(1))};
    }

    int64_t NextOrdinal(const std::string& instance, const std::string& parent) {
        // With children at 0, 1 and 4 the next is 5; with none, MAX is null and the answer is 0.
        SqliteStatement next(db_, "SELECT COALESCE(MAX(ordinal) + 1, 0) FROM node WHERE instance = ?1 AND parent = ?2");
        next.Bind(1, instance).Bind(2, parent).Step();
        return next.Integer(0);
    }

    // Removes the node and everything under it; answers the ordinal it had.
    std::optional<int64_t> Remove(const std::string& instance, const std::string& path) {
        std::optional<int64_t> ordinal;
        // The root has no place to give back; with an empty path the delete below clears the whole
        // instance.
        if (!path.empty())
            if (const auto found = Find(instance, path)) ordinal = found->ordinal;
        SqliteStatement remove(db_,
                         "DELETE FROM node WHERE instance = ?1 AND "
                         "(?2 = '' OR path = ?2 OR substr(path, 1, length(?3)) = ?3)");
        remove.Bind(1, instance).Bind(2, path).Bind(3, path + "/").Step();
        return ordinal;
    }

    // Every node from the root down to `path` becomes an object; a plain
    // value in the way is replaced, keeping its place among its siblings.
    void MakeObjectsAlong(const std::string& instance, const std::string& path) {
        if (path.empty()) return;
        const std::string parent = NodeParentPath(path);
        // Ancestors come first: for "a/b/c" the calls settle "a", then "a/b", then the node
        // itself.
        MakeObjectsAlong(instance, parent);
        const auto found = Find(instance, path);
        if (found && found->kind == NodeKind::Object) return;
        const int64_t ordinal = found ? found->ordinal : NextOrdinal(instance, parent);
        if (found) Remove(instance, path);
        Insert(instance, path, parent, ordinal, NodeKind::Object, "");
    }

    void Insert(const std::string& instance, const std::string& path, const std::string& parent, int64_t ordinal,
                NodeKind kind, std::string_view value) {
        // Prepared once: a record is thousands of rows.
        if (!insert_)
            insert_ = std::make_unique<SqliteStatement>(
                db_, "INSERT INTO node (instance, path, parent, ordinal, kind, value) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        SqliteStatement& insert = *insert_;
        // SQLite takes new bindings only after a statement that has run is reset.
        insert.Reset();
        insert.Bind(1, instance).Bind(2, path).Bind(3, parent).Bind(4, ordinal).Bind(5, static_cast<int64_t>(kind));
        insert.Bind(6, value).Step();
    }

    void InsertTree(const std::string& instance, const std::string& path, const std::string& parent, int64_t ordinal,
                    const Json& value) {
        // Empty members get no row, at any depth. A list is stored as an object with its indexes
        // as keys, so ["x", null, "y"] becomes the children "0" and "2".
        if (IsEmptyNodeTree(value)) return;
        if (value.is_object() || value.is_array()) {
            Insert(instance, path, parent, ordinal, NodeKind::Object, "");
            InsertChildren(instance, path, value);
        } else if (value.is_boolean()) {
            Insert(instance, path, parent, ordinal, NodeKind::Boolean, value.get<bool>() ? "1" : "0");
        } else if (value.is_number_integer()) {
            Insert(instance, path, parent, ordinal, NodeKind::Integer, json::Dump(value));
        } else if (value.is_number()) {
            // Integers are numbers too, so they had to be taken by the branch before this one.
            Insert(instance, path, parent, ordinal, NodeKind::Real, json::Dump(value));
        } else {
            Insert(instance, path, parent, ordinal, NodeKind::Text, value.get_ref<const std::string&>());
        }
    }

    void InsertChildren(const std::string& instance, const std::string& path, const Json& value) {
        // Counts skipped members as well. In a list it is both key and place, so later items keep
        // their index; among an object's members a gap does no harm, since only the order is used.
        int64_t ordinal = 0;
        if (value.is_array()) {
            for (const Json& item : value) {
                InsertTree(instance, NodeChildPath(path, std::to_string(ordinal)), path, ordinal, item);
                ++ordinal;
            }
            return;
        }
        for (const auto& [key, member] : value.items()) InsertTree(instance, NodeChildPath(path, key), path, ordinal++, member);
    }

    sqlite3* db_;
    std::unique_ptr<SqliteStatement> insert_;
};

// One thread that runs the work it is given in order; it finishes what it
// holds before it stops.
class LocalDatabase::Worker {
public:
    Worker() : thread_([this] { Run(); }) {}
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            // Set under the lock so that the worker cannot check its condition and fall asleep
            // between the change and the wake-up.
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void Push(std::function<void()> work) {
        {
            std::lock_guard lock(mutex_);
            work_.push_back(std::move(work));
        }
        wake_.notify_one();
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !work_.empty(); });
            // The queue is empty here only when stopping, since the wait lets through nothing
            // else.
            if (work_.empty()) return;
            auto work = std::move(work_.front());
            work_.pop_front();
            // The lock is let go while the work runs, so Push does not wait for it. An exception
            // leaving the work would end the process.
            lock.unlock();
            work();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> work_;
    bool stopping_ = false;
    // Declared last: members are built in order, and the thread uses the others as soon as it
    // starts.
    std::thread thread_;
};

// Answers kept back to be given last first.
struct LocalDatabase::Held {
    std::mutex mutex;
    std::vector<std::function<void()>> answers;
};

engine::Result<std::unique_ptr<LocalDatabase>> LocalDatabase::Open(Options options) {
    if (options.queue == nullptr) return engine::Failure{"The cloud database needs the main-thread queue"};
    auto store = Store::Open(options.file);
    if (!store.Ok()) return engine::Failure{store.ErrorMessage()};
    return std::unique_ptr<LocalDatabase>(new LocalDatabase(std::move(options), std::move(store).Value()));
}

// faults_ is read from options_, so options_ has to be declared before it in the class. When the
// caller gives no settings, default ones are used. held_ is shared, because a posted delivery may
// outlast the database.
LocalDatabase::LocalDatabase(Options options, std::unique_ptr<Store> store)
    : options_(std::move(options)),
      faults_(options_.faults ? options_.faults : std::make_shared<CloudFaults>()),
      held_(std::make_shared<Held>()),
      store_(std::move(store)) {}

// Defined here, where Store, Worker and Held are complete types and can be destroyed.
LocalDatabase::~LocalDatabase() = default;

DatabaseIdentity LocalDatabase::Who() const {
    const AuthUser* user = options_.auth ? options_.auth->CurrentUser() : nullptr;
    if (user == nullptr) return {};
    return {user->userId, options_.auth->IsOperator()};
}

int64_t LocalDatabase::Now() const {
    if (options_.clock) return options_.clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Hands an answer to the main-thread queue. With reordering, answers gather in held_ and only the
// first one of a batch posts the delivery; A, B and C arriving before it runs are given as C, B,
// A. It can be called from the worker as well as from the caller's thread, hence the lock.
void LocalDatabase::Deliver(const CloudFaults& faults, std::function<void()> answer) {
    engine::MainThreadQueue& queue = *options_.queue;
    if (!faults.reorder) return engine::PostAfterDrains(queue, faults.delayTicks, std::move(answer));
    bool first = false;
    {
        std::lock_guard lock(held_->mutex);
        first = held_->answers.empty();
        held_->answers.push_back(std::move(answer));
    }
    if (!first) return;
    engine::PostAfterDrains(queue, faults.delayTicks, [held = held_] {
        std::vector<std::function<void()>> answers;
        {
            std::lock_guard lock(held->mutex);
            // Taken out before any is run: an answer that submits again would otherwise lock this
            // mutex a second time. It now starts a new batch instead.
            answers.swap(held->answers);
        }
        for (auto it = answers.rbegin(); it != answers.rend(); ++it) (*it)();
    });
}

void LocalDatabase::Submit(const char* operation, bool writes, Work work, ReadCallback done) {
    // Copied, so a change of settings while the work waits does not split one call between two
    // sets.
    const CloudFaults faults = *faults_;
    const auto answer = [this, faults, done = std::move(done)](Answer given) {
        if (!done) return;
        Deliver(faults, [done, given = std::move(given)] { done(given.result, given.snapshot); });
    };
    std::optional<TaskResult> forced;
    // The order decides when several are set: unavailable goes before cancelling, then faults,
    // incomplete tasks and denials. With cancelWrites and denyWrites both on, a write is
    // cancelled.
    if (faults.unavailable)
        forced = TaskResult::Faulted(std::string(CloudFaults::kUnavailable));
    else if (writes ? faults.cancelWrites : faults.cancelReads)
        forced = TaskResult::Cancelled();
    else if (writes ? faults.faultWrites : faults.faultReads)
        forced = TaskResult::Faulted(std::string(CloudFaults::kForcedFault), fmt::format("at LocalDatabase.{0}", operation),
                                     std::string(CloudFaults::kForcedInnerFault), "at the local cloud's store");
    else if (writes ? faults.leaveWritesIncomplete : faults.leaveReadsIncomplete)
        forced = TaskResult::NotCompleted();
    else if (writes ? faults.denyWrites : faults.denyReads)
        forced = TaskResult::Faulted(std::string(DatabaseRules::kPermissionDenied));
    // A forced answer skips the work, so the store stays untouched, but it still takes Deliver's
    // path with its delay and order.
    if (forced) return answer(Answer{std::move(*forced), {}});

    // Who() is called now, on the caller's thread, so a later sign-in or sign-out does not change
    // who the queued work acts for.
    auto run = [this, work = std::move(work), who = Who(), answer]() {
        Answer given;
        try {
            // The settings may move later calls to the worker or back, so work can come from two
            // threads; the store is used by one at a time. The lock ends before the answer is
            // delivered.
            std::lock_guard lock(storeMutex_);
            given = work(who);
        } catch (const Error& error) {
            // A failed parse, a refused key or an SQLite error ends up here as a faulted result
            // carrying its message.
            given = Answer{TaskResult::Faulted(error.what()), {}};
        }
        answer(std::move(given));
    };
    if (!faults.workerThread) return run();
    if (!worker_) worker_ = std::make_unique<Worker>();
    worker_->Push(std::move(run));
}

namespace {

// A path a write may name: deeper ones would make rows no read trusts.
bool IsWritablePath(std::string_view path) { return IsValidDatabasePath(path) && PathDepth(path) <= kMaxWritePathDepth; }

TaskResult InvalidPath(const std::string& path) { return TaskResult::Faulted(fmt::format("Invalid database path '{0}'", path)); }

TaskResult PermissionDenied() { return TaskResult::Faulted(std::string(DatabaseRules::kPermissionDenied)); }

Database::ReadCallback AnswerWrite(Database::WriteCallback done) {
    // An empty callback stays empty; wrapped, it would pass Submit's test and then be called.
    if (!done) return {};
    return [done = std::move(done)](TaskResult result, DataSnapshot) { done(std::move(result)); };
}

}  // namespace

// Runs inside a work item, with the store's mutex held. Outside a character's records the rules
// are only told whether something is stored, which spares reading what may be a large subtree.
bool LocalDatabase::MayWrite(const std::string& path, const Json& value, const DatabaseIdentity& who) {
    const auto characterId = DatabaseRules::OwnedCharacterId(path);
    if (!characterId) return options_.rules.MayWrite(path, store_->Exists(options_.instance, path), IsEmptyNodeTree(value), who);
    // A character's records are small: what is stored is read to judge the write.
    WriteFacts facts;
    facts.value = &value;
    const std::optional<Json> stored = store_->Read(options_.instance, path);
    // The facts point at the value and at this local, so they hold only for the call below.
    facts.stored = stored ? &*stored : nullptr;
    facts.owner = store_->OwnerOf(options_.instance, *characterId);
    return options_.rules.MayWrite(path, stored.has_value(), IsEmptyNodeTree(value), who, facts);
}

// Called after the write; a character id that already has an owner keeps it, and other paths are
// passed over.
void LocalDatabase::ClaimOwnerOf(const std::string& path, const DatabaseIdentity& who) {
    if (const auto characterId = DatabaseRules::OwnedCharacterId(path))
        store_->ClaimOwner(options_.instance, *characterId, who.userId);
}

void LocalDatabase::SetRawJsonValue(const std::string& path, std::string json, WriteCallback done) {
    // The time is taken at the call, not when the worker gets to it.
    const int64_t now = Now();
    auto work = [this, path, json = std::move(json), now](const DatabaseIdentity& who) {
        if (!IsWritablePath(path)) return Answer{InvalidPath(path), {}};
        const Json value = WrittenValue(json, now);
        if (!MayWrite(path, value, who)) return Answer{PermissionDenied(), {}};
        store_->Write(options_.instance, {{path, value}});
        ClaimOwnerOf(path, who);
        return Answer{};
    };
    Submit("SetRawJsonValue", true, std::move(work), AnswerWrite(std::move(done)));
}

// Every path and value is checked before the first row is written, so one bad entry refuses the
// whole update.
void LocalDatabase::UpdateChildren(const std::string& path, Updates updates, WriteCallback done) {
    const int64_t now = Now();
    auto work = [this, path, updates = std::move(updates), now](const DatabaseIdentity& who) {
        if (!IsWritablePath(path)) return Answer{InvalidPath(path), {}};
        std::vector<std::pair<std::string, Json>> values;
        for (const auto& [relative, value] : updates) {
            const std::string full = NodeChildPath(path, relative);
            if (relative.empty() || !IsWritablePath(full)) return Answer{InvalidPath(full), {}};
            // For "a" and "a/b" the result would depend on which is written last, so such pairs,
            // and the same path twice, are refused.
            for (const auto& [other, unused] : values)
                if (IsAtOrBelow(full, other) || IsAtOrBelow(other, full))
                    return Answer{TaskResult::Faulted(fmt::format("The update writes '{0}' and '{1}', one inside the other", other, full)), {}};
            // Goes through text so that the value meets the same steps as in SetRawJsonValue.
            values.emplace_back(full, WrittenValue(json::Dump(value), now));
        }
        // A gift code's use is judged as one redemption, whole; operators
        // write the usage records path by path.
        const bool redeems = !who.isOperator && std::any_of(values.begin(), values.end(), [](const auto& entry) {
            return DatabaseRules::IsGiftCodeUsage(entry.first);
        });
        if (redeems) {
            const auto stored = [this](const std::string& at) { return store_->Read(options_.instance, at); };
            // The rule is given seconds, while the clock counts milliseconds. One gift-code path
            // is enough to send all the entries here instead of through MayWrite.
            if (!DatabaseRules::MayRedeemGiftCode(values, now / 1000, stored)) return Answer{PermissionDenied(), {}};
        } else {
            for (const auto& [full, value] : values)
                if (!MayWrite(full, value, who)) return Answer{PermissionDenied(), {}};
        }
        store_->Write(options_.instance, values);
        for (const auto& [full, value] : values) ClaimOwnerOf(full, who);
        return Answer{};
    };
    Submit("UpdateChildren", true, std::move(work), AnswerWrite(std::move(done)));
}

// Nothing stored at the path is a success with an empty snapshot, not a fault. The path needs to
// be valid, but the depth limit for writes does not apply.
void LocalDatabase::GetValue(const std::string& path, ReadCallback done) {
    auto work = [this, path](const DatabaseIdentity& who) {
        if (!IsValidDatabasePath(path)) return Answer{InvalidPath(path), {}};
        if (!options_.rules.MayRead(path, who)) return Answer{PermissionDenied(), {}};
        const auto value = store_->Read(options_.instance, path);
        return Answer{{}, value ? DataSnapshot(json::Dump(*value)) : DataSnapshot()};
    };
    Submit("GetValue", false, std::move(work), std::move(done));
}

void LocalDatabase::GetFirstChildren(const std::string& path, int limit, ReadCallback done) {
    auto work = [this, path, limit](const DatabaseIdentity& who) {
        if (!IsValidDatabasePath(path)) return Answer{InvalidPath(path), {}};
        if (limit < 1) return Answer{TaskResult::Faulted(fmt::format("LimitToFirst needs a limit of 1 or more, not {0}", limit)), {}};
        if (!options_.rules.MayRead(path, who)) return Answer{PermissionDenied(), {}};
        // The whole subtree is read and then cut, so the limit on nodes per read counts the
        // children left out as well.
        const auto value = store_->Read(options_.instance, path);
        if (!value) return Answer{};
        return Answer{{}, DataSnapshot(json::Dump(FirstChildren(*value, static_cast<std::size_t>(limit))))};
    };
    Submit("GetFirstChildren", false, std::move(work), std::move(done));
}

}  // namespace platform::cloud
