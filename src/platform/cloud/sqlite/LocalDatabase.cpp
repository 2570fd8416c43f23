#include "platform/cloud/LocalDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/json/Json.h"

namespace platform::cloud {
namespace {

using json::Json;

// One prepared statement; every value goes in as a bound parameter.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
            throw Error(fmt::format("SQLite cannot prepare a statement: {0}", sqlite3_errmsg(db)));
    }
    ~SqliteStatement() { sqlite3_finalize(statement_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, std::string_view text) {
        Check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    SqliteStatement& Bind(int index, int64_t value) {
        Check(sqlite3_bind_int64(statement_, index, value));
        return *this;
    }
    // True while there is a row to read.
    bool Step() {
        const int code = sqlite3_step(statement_);
        if (code == SQLITE_ROW) return true;
        if (code == SQLITE_DONE) return false;
        throw Error(fmt::format("SQLite step failed: {0}", sqlite3_errmsg(db_)));
    }
    int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
    }

private:
    void Check(int code) const {
        if (code != SQLITE_OK) throw Error(fmt::format("SQLite cannot bind a value: {0}", sqlite3_errmsg(db_)));
    }

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

std::string NodeParentPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string NodeChildPath(std::string_view parent, std::string_view key) {
    return parent.empty() ? std::string(key) : std::string(parent) + "/" + std::string(key);
}

// Null, or a list or object holding nothing but such values: nothing is kept.
bool IsEmptyNodeTree(const Json& value) {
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

}  // namespace

// The node table of one file.
class LocalDatabase::Store {
public:
    enum class NodeKind : int64_t { Object = 0, Boolean = 1, Integer = 2, Real = 3, Text = 4 };

    static engine::Result<std::unique_ptr<Store>> Open(const std::filesystem::path& file) {
        // Made readable by its owner only before SQLite opens it.
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return engine::Failure{fmt::format("Cannot open the cloud database '{0}'", file.string())};
        ::close(fd);
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            std::string why = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            return engine::Failure{fmt::format("Cannot open the cloud database '{0}': {1}", file.string(), why)};
        }
        auto store = std::unique_ptr<Store>(new Store(db));
        try {
            store->Execute(
                "CREATE TABLE IF NOT EXISTS node (instance TEXT NOT NULL, path TEXT NOT NULL, parent TEXT NOT NULL, "
                "ordinal INTEGER NOT NULL, kind INTEGER NOT NULL, value TEXT, PRIMARY KEY (instance, path))");
            store->Execute("CREATE INDEX IF NOT EXISTS node_parent ON node (instance, parent, ordinal)");
        } catch (const Error& error) {
            return engine::Failure{fmt::format("Cannot open the cloud database '{0}': {1}", file.string(), error.what())};
        }
        return store;
    }

    ~Store() { sqlite3_close(db_); }

    bool Exists(const std::string& instance, const std::string& path) {
        if (path.empty()) {
            SqliteStatement any(db_, "SELECT 1 FROM node WHERE instance = ?1 LIMIT 1");
            return any.Bind(1, instance).Step();
        }
        return Find(instance, path).has_value();
    }

    // Replaces the subtree at the path with the value, in one transaction.
    void Write(const std::string& instance, const std::string& path, const Json& value) {
        Execute("BEGIN IMMEDIATE");
        try {
            const std::optional<int64_t> ordinal = Remove(instance, path);
            if (!IsEmptyNodeTree(value)) {
                if (path.empty()) {
                    InsertChildren(instance, path, value);
                } else {
                    const std::string parent = NodeParentPath(path);
                    MakeObjectsAlong(instance, parent);
                    InsertTree(instance, path, parent, ordinal ? *ordinal : NextOrdinal(instance, parent), value);
                }
            }
            Execute("COMMIT");
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    // The subtree at the path as JSON text; none when nothing is there.
    std::optional<std::string> Read(const std::string& instance, const std::string& path) {
        SqliteStatement rows(db_,
                       "SELECT path, parent, kind, value FROM node WHERE instance = ?1 AND "
                       "(?2 = '' OR path = ?2 OR substr(path, 1, length(?3)) = ?3) ORDER BY ordinal, path");
        rows.Bind(1, instance).Bind(2, path).Bind(3, path + "/");
        std::map<std::string, std::vector<Row>> children;
        std::optional<Row> top;
        while (rows.Step()) {
            Row row{rows.Text(0), static_cast<NodeKind>(rows.Integer(2)), rows.Text(3)};
            if (row.path == path) top = row;
            children[rows.Text(1)].push_back(std::move(row));
        }
        if (path.empty()) {
            if (children.empty()) return std::nullopt;
            return json::Dump(Build(Row{"", NodeKind::Object, ""}, children));
        }
        if (!top) return std::nullopt;
        return json::Dump(Build(*top, children));
    }

private:
    struct Row {
        std::string path;
        NodeKind kind;
        std::string value;
    };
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

    std::optional<Found> Find(const std::string& instance, const std::string& path) {
        SqliteStatement find(db_, "SELECT ordinal, kind FROM node WHERE instance = ?1 AND path = ?2");
        if (!find.Bind(1, instance).Bind(2, path).Step()) return std::nullopt;
        return Found{find.Integer(0), static_cast<NodeKind>(find.Integer(1))};
    }

    int64_t NextOrdinal(const std::string& instance, const std::string& parent) {
        SqliteStatement next(db_, "SELECT COALESCE(MAX(ordinal) + 1, 0) FROM node WHERE instance = ?1 AND parent = ?2");
        next.Bind(1, instance).Bind(2, parent).Step();
        return next.Integer(0);
    }

    // Removes the node and everything under it; answers the ordinal it had.
    std::optional<int64_t> Remove(const std::string& instance, const std::string& path) {
        std::optional<int64_t> ordinal;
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
        MakeObjectsAlong(instance, parent);
        const auto found = Find(instance, path);
        if (found && found->kind == NodeKind::Object) return;
        const int64_t ordinal = found ? found->ordinal : NextOrdinal(instance, parent);
        if (found) Remove(instance, path);
        Insert(instance, path, parent, ordinal, NodeKind::Object, "");
    }

    void Insert(const std::string& instance, const std::string& path, const std::string& parent, int64_t ordinal,
                NodeKind kind, std::string_view value) {
        SqliteStatement insert(db_, "INSERT INTO node (instance, path, parent, ordinal, kind, value) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        insert.Bind(1, instance).Bind(2, path).Bind(3, parent).Bind(4, ordinal).Bind(5, static_cast<int64_t>(kind));
        insert.Bind(6, value).Step();
    }

    void InsertTree(const std::string& instance, const std::string& path, const std::string& parent, int64_t ordinal,
                    const Json& value) {
        if (IsEmptyNodeTree(value)) return;
        if (value.is_object() || value.is_array()) {
            Insert(instance, path, parent, ordinal, NodeKind::Object, "");
            InsertChildren(instance, path, value);
        } else if (value.is_boolean()) {
            Insert(instance, path, parent, ordinal, NodeKind::Boolean, value.get<bool>() ? "1" : "0");
        } else if (value.is_number_integer()) {
            Insert(instance, path, parent, ordinal, NodeKind::Integer, json::Dump(value));
        } else if (value.is_number()) {
            Insert(instance, path, parent, ordinal, NodeKind::Real, json::Dump(value));
        } else {
            Insert(instance, path, parent, ordinal, NodeKind::Text, value.get_ref<const std::string&>());
        }
    }

    void InsertChildren(const std::string& instance, const std::string& path, const Json& value) {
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

    static std::string KeyOf(const std::string& path) {
        const std::size_t slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    static Json Build(const Row& row, const std::map<std::string, std::vector<Row>>& children) {
        switch (row.kind) {
            case NodeKind::Boolean: return Json(row.value == "1");
            case NodeKind::Integer:
            case NodeKind::Real: return json::Parse(row.value);
            case NodeKind::Text: return Json(row.value);
            case NodeKind::Object: break;
        }
        const auto found = children.find(row.path);
        if (found == children.end()) return Json::object();
        const std::vector<Row>& members = found->second;
        bool isList = true;
        for (std::size_t i = 0; i < members.size() && isList; ++i) isList = KeyOf(members[i].path) == std::to_string(i);
        Json tree = isList ? Json::array() : Json::object();
        for (const Row& member : members) {
            if (isList)
                tree.push_back(Build(member, children));
            else
                tree[KeyOf(member.path)] = Build(member, children);
        }
        return tree;
    }

    sqlite3* db_;
};

engine::Result<std::unique_ptr<LocalDatabase>> LocalDatabase::Open(Options options) {
    if (options.queue == nullptr) return engine::Failure{"The cloud database needs the main-thread queue"};
    auto store = Store::Open(options.file);
    if (!store.Ok()) return engine::Failure{store.ErrorMessage()};
    return std::unique_ptr<LocalDatabase>(new LocalDatabase(std::move(options), std::move(store).Value()));
}

LocalDatabase::LocalDatabase(Options options, std::unique_ptr<Store> store)
    : options_(std::move(options)), store_(std::move(store)) {}

LocalDatabase::~LocalDatabase() = default;

void LocalDatabase::Answer(WriteCallback done, TaskResult result) {
    if (!done) return;
    options_.queue->Post([done = std::move(done), result = std::move(result)] { done(result); });
}

void LocalDatabase::SetRawJsonValue(const std::string& path, std::string json, WriteCallback done) {
    if (!IsValidDatabasePath(path)) return Answer(std::move(done), TaskResult::Faulted(fmt::format("Invalid database path '{0}'", path)));
    if (faults_.cancelWrites) return Answer(std::move(done), TaskResult{TaskStatus::Cancelled, ""});
    if (faults_.faultWrites) return Answer(std::move(done), TaskResult::Faulted("Forced fault"));
    try {
        const Json value = json::Parse(json);
        CheckNodeKeys(value);
        if (!options_.rules.MayWrite(path, store_->Exists(options_.instance, path), IsEmptyNodeTree(value)))
            return Answer(std::move(done), TaskResult::Faulted(std::string(DatabaseRules::kPermissionDenied)));
        store_->Write(options_.instance, path, value);
    } catch (const Error& error) {
        return Answer(std::move(done), TaskResult::Faulted(error.what()));
    }
    Answer(std::move(done), TaskResult{});
}

void LocalDatabase::GetValue(const std::string& path, ReadCallback done) {
    TaskResult result;
    DataSnapshot snapshot;
    if (!IsValidDatabasePath(path)) {
        result = TaskResult::Faulted(fmt::format("Invalid database path '{0}'", path));
    } else if (!options_.rules.MayRead(path)) {
        result = TaskResult::Faulted(std::string(DatabaseRules::kPermissionDenied));
    } else {
        try {
            if (auto text = store_->Read(options_.instance, path)) snapshot = DataSnapshot(std::move(*text));
        } catch (const Error& error) {
            result = TaskResult::Faulted(error.what());
        }
    }
    if (!done) return;
    options_.queue->Post([done = std::move(done), result = std::move(result), snapshot = std::move(snapshot)] {
        done(result, snapshot);
    });
}

}  // namespace platform::cloud
