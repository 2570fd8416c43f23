/*
 * Reads and writes the cloud's file over a separate SQLite connection, mostly with one prepared
 * statement per method. Arena, duel and raid state lives in flat tables made by Open, while
 * snapshots and counters live in the node table, which holds a JSON tree as one row per value with
 * its path, parent, ordinal, kind and text. Tree writes go through MakeObject, which fills in
 * missing ancestors, and InsertNode, which appends a row after its siblings. Methods that read and
 * then write take no lock themselves, so callers wrap such work in a Transaction.
 */
#include "platform/cloud/functions/FunctionStore.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/cloud/Database.h"
#include "platform/cloud/NodeRows.h"
#include "platform/json/Json.h"
#include "platform/cloud/sqlite/SqliteStatement.h"

namespace platform::cloud::functions {

namespace function_store {

// Run at each opening, so a table that exists is left as it is, even if its columns differ from
// these. The primary keys decide what the INSERT OR REPLACE statements below overwrite. The key of
// raid_session leaves out the season, so a user has at most one session per difficulty.
constexpr const char* kTables[] = {
    "CREATE TABLE IF NOT EXISTS season (feature TEXT NOT NULL, id INTEGER NOT NULL, start_ms INTEGER NOT NULL, "
    "end_ms INTEGER NOT NULL, PRIMARY KEY (feature, id))",
    "CREATE TABLE IF NOT EXISTS arena_progress (season INTEGER NOT NULL, uid TEXT NOT NULL, l INTEGER NOT NULL, "
    "ls INTEGER NOT NULL, m INTEGER NOT NULL, s INTEGER NOT NULL, w INTEGER NOT NULL, ws INTEGER NOT NULL, "
    "level INTEGER NOT NULL, power INTEGER NOT NULL, PRIMARY KEY (season, uid))",
    "CREATE TABLE IF NOT EXISTS duel (id TEXT PRIMARY KEY, season INTEGER NOT NULL, uid TEXT NOT NULL, "
    "opponent TEXT NOT NULL, opened_ms INTEGER NOT NULL, settled INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS raid_progress (season INTEGER NOT NULL, uid TEXT NOT NULL, di INTEGER NOT NULL, "
    "bc INTEGER NOT NULL, bk INTEGER NOT NULL, tpt INTEGER NOT NULL, PRIMARY KEY (season, uid, di))",
    "CREATE TABLE IF NOT EXISTS raid_session (uid TEXT NOT NULL, di INTEGER NOT NULL, season INTEGER NOT NULL, "
    "opened_ms INTEGER NOT NULL, PRIMARY KEY (uid, di))",
};

// Some queries below spell kinds as literals (kind = 0, kind <> 0, kind = 1), so renumbering
// NodeKind means changing those texts too.
constexpr int64_t kObjectKind = static_cast<int64_t>(NodeKind::Object);
constexpr int64_t kIntegerKind = static_cast<int64_t>(NodeKind::Integer);

// Reads the leading whole number and falls back to 0: absent text, "abc" and a number too large
// for 64 bits all give 0, and "12.5" gives 12.
int64_t IntegerOf(const std::optional<std::string>& text) {
    int64_t value = 0;
    if (text) std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

// Columns are read by position, so the SELECT lists of ArenaProgress and ArenaProgresses must keep
// this order.
ArenaProgressRow ArenaRowOf(const SqliteStatement& select) {
    ArenaProgressRow row;
    row.uid = select.Text(0);
    row.l = select.Integer(1);
    row.ls = select.Integer(2);
    row.m = select.Integer(3);
    row.s = select.Integer(4);
    row.w = select.Integer(5);
    row.ws = select.Integer(6);
    row.level = select.Integer(7);
    row.power = select.Integer(8);
    return row;
}

// Relies on the column order uid, di, bc, bk, tpt in both raid queries.
RaidProgressRow RaidRowOf(const SqliteStatement& select) {
    return {select.Text(0), static_cast<int32_t>(select.Integer(1)), select.Integer(2), select.Integer(3), select.Integer(4)};
}

}  // namespace function_store

using namespace function_store;

// Opened without the create flag, so a missing file is a failure and not a new, empty database.
engine::Result<std::unique_ptr<FunctionStore>> FunctionStore::Open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite may hand back a connection even when opening fails. The message belongs to it, so
        // it is copied before the close.
        std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return engine::Failure{fmt::format("The cloud's functions cannot open '{0}': {1}", file.string(), why)};
    }
    // The database's connections share the file.
    sqlite3_busy_timeout(db, 5000);
    // The store owns the connection from here on, so the failure return below closes it too.
    auto store = std::unique_ptr<FunctionStore>(new FunctionStore(db));
    try {
        for (const char* table : kTables) store->Execute(table);
        // An empty owner table is fine, so the result is dropped. What counts is that SQLite
        // cannot prepare the query when the table is missing.
        SqliteStatement owner(db, "SELECT 1 FROM owner LIMIT 1");
        owner.Step();
    } catch (const Error& error) {
        return engine::Failure{fmt::format("The cloud's functions cannot open '{0}': {1}", file.string(), error.what())};
    }
    return store;
}

// SQLite refuses to close a connection with unfinished statements. The methods keep theirs as
// locals, so none outlives its call.
FunctionStore::~FunctionStore() { sqlite3_close(db_); }

void FunctionStore::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied before the free, since SQLite allocated the message and the throw below would
        // otherwise leak it.
        const std::string why = message ? message : "unknown error";
        sqlite3_free(message);
        throw Error(fmt::format("SQLite failed: {0}", why));
    }
}

// IMMEDIATE takes the write lock at the start, so a call that reads first cannot be refused the
// lock halfway through. Waiting for another connection happens here, up to the 5000 ms set in
// Open. SQLite does not nest transactions, so a second one on the same store throws.
FunctionStore::Transaction::Transaction(FunctionStore& store) : store_(store) { store_.Execute("BEGIN IMMEDIATE"); }

// Uses sqlite3_exec directly and ignores its result, because Execute would throw out of a
// destructor that may run during unwinding.
FunctionStore::Transaction::~Transaction() {
    if (!done_) sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void FunctionStore::Transaction::Commit() {
    // When COMMIT fails, Execute throws before done_ is set, and the destructor still rolls back.
    store_.Execute("COMMIT");
    done_ = true;
}

// The first dates kept for a feature and id stay: a later call with other dates changes nothing
// and reports nothing.
void FunctionStore::KeepSeason(const std::string& feature, int32_t id, int64_t startMs, int64_t endMs) {
    SqliteStatement insert(db_, "INSERT OR IGNORE INTO season (feature, id, start_ms, end_ms) VALUES (?1, ?2, ?3, ?4)");
    insert.Bind(1, feature).Bind(2, int64_t{id}).Bind(3, startMs).Bind(4, endMs).Step();
}

// "default" sorts before "raid", so if the instances name different owners, the default one's is
// answered.
std::string FunctionStore::OwnerOf(const std::string& charId) {
    SqliteStatement find(db_, "SELECT uid FROM owner WHERE charId = ?1 ORDER BY instance LIMIT 1");
    return find.Bind(1, charId).Step() ? find.Text(0) : std::string();
}

// Each instance is claimed separately, and the caller is not told when an owner was already there;
// OwnerOf gives the outcome.
void FunctionStore::ClaimOwner(const std::string& charId, const std::string& uid) {
    for (const char* instance : {"default", "raid"}) {
        SqliteStatement insert(db_, "INSERT OR IGNORE INTO owner (instance, charId, uid) VALUES (?1, ?2, ?3)");
        insert.Bind(1, instance).Bind(2, charId).Bind(3, uid).Step();
    }
}

// An object row is passed over, so a place holding an object answers the same as an absent one.
std::optional<std::string> FunctionStore::Leaf(const std::string& instance, const std::string& path) {
    SqliteStatement find(db_, "SELECT value FROM node WHERE instance = ?1 AND path = ?2 AND kind <> 0");
    if (!find.Bind(1, instance).Bind(2, path).Step()) return std::nullopt;
    return find.Text(0);
}

// Only the object itself must exist. A missing displayName becomes empty and a missing number 0,
// so an incomplete snapshot is still answered.
std::optional<SnapshotFields> FunctionStore::Snapshot(const std::string& instance, const std::string& path) {
    SqliteStatement find(db_, "SELECT 1 FROM node WHERE instance = ?1 AND path = ?2 AND kind = 0");
    if (!find.Bind(1, instance).Bind(2, path).Step()) return std::nullopt;
    SnapshotFields fields;
    fields.displayName = Leaf(instance, NodeChildPath(path, "displayName")).value_or("");
    fields.level = IntegerOf(Leaf(instance, NodeChildPath(path, "level")));
    fields.power = IntegerOf(Leaf(instance, NodeChildPath(path, "power")));
    fields.groupId = IntegerOf(Leaf(instance, NodeChildPath(path, "groupId")));
    return fields;
}

// Child rows store full paths, so the parent's path and its slash are cut off: under "a/b", the
// row "a/b/c" gives "c".
std::vector<std::string> FunctionStore::ChildKeys(const std::string& instance, const std::string& path) {
    SqliteStatement select(db_, "SELECT path FROM node WHERE instance = ?1 AND parent = ?2 ORDER BY ordinal");
    select.Bind(1, instance).Bind(2, path);
    std::vector<std::string> keys;
    while (select.Step()) keys.push_back(select.Text(0).substr(path.size() + 1));
    return keys;
}

// Both kind and text must match, so an integer 1 or the text "1" does not count as true.
bool FunctionStore::IsTrue(const std::string& instance, const std::string& path) {
    SqliteStatement find(db_, "SELECT value FROM node WHERE instance = ?1 AND path = ?2 AND kind = 1");
    return find.Bind(1, instance).Bind(2, path).Step() && find.Text(0) == "1";
}

// Works from the root down: for "a/b/c" it sees to "a", then "a/b", then the path itself, and the
// empty root path ends the recursion. Existing objects are left alone. A plain value on the way
// throws, since a node cannot hold both a value and children.
void FunctionStore::MakeObject(const std::string& instance, const std::string& path) {
    if (path.empty()) return;
    const std::string parent = NodeParentPath(path);
    MakeObject(instance, parent);
    SqliteStatement find(db_, "SELECT kind FROM node WHERE instance = ?1 AND path = ?2");
    if (find.Bind(1, instance).Bind(2, path).Step()) {
        if (find.Integer(0) != kObjectKind) throw Error("A place on the way holds a plain value");
        return;
    }
    InsertNode(instance, path, kObjectKind, "");
}

// A stored "7" becomes "8" in place and keeps its ordinal. A leaf of another kind is turned into
// an integer, and text without a leading number counts from 0, giving 1. Reading and writing are
// separate statements, so a surrounding Transaction is what keeps another connection's change from
// slipping in between.
int64_t FunctionStore::IncrementCounter(const std::string& instance, const std::string& path) {
    const std::optional<std::string> stored = Leaf(instance, path);
    const int64_t count = IntegerOf(stored) + 1;
    if (stored) {
        SqliteStatement update(db_, "UPDATE node SET kind = ?3, value = ?4 WHERE instance = ?1 AND path = ?2");
        update.Bind(1, instance).Bind(2, path).Bind(3, kIntegerKind).Bind(4, std::to_string(count)).Step();
        return count;
    }
    MakeObject(instance, NodeParentPath(path));
    InsertNode(instance, path, kIntegerKind, std::to_string(count));
    return count;
}

std::optional<ArenaProgressRow> FunctionStore::ArenaProgress(int32_t season, const std::string& uid) {
    SqliteStatement select(db_, "SELECT uid, l, ls, m, s, w, ws, level, power FROM arena_progress WHERE season = ?1 AND uid = ?2");
    if (!select.Bind(1, int64_t{season}).Bind(2, uid).Step()) return std::nullopt;
    return ArenaRowOf(select);
}

// Sorted by uid for a stable order, not by rank; ranking is left to the caller.
std::vector<ArenaProgressRow> FunctionStore::ArenaProgresses(int32_t season) {
    SqliteStatement select(db_, "SELECT uid, l, ls, m, s, w, ws, level, power FROM arena_progress WHERE season = ?1 ORDER BY uid");
    select.Bind(1, int64_t{season});
    std::vector<ArenaProgressRow> rows;
    while (select.Step()) rows.push_back(ArenaRowOf(select));
    return rows;
}

// Replaces the whole row, so fields left at their defaults overwrite stored ones. To change one
// value, read the row, alter it and put it back.
void FunctionStore::PutArenaProgress(int32_t season, const ArenaProgressRow& row) {
    SqliteStatement put(db_,
                        "INSERT OR REPLACE INTO arena_progress (season, uid, l, ls, m, s, w, ws, level, power) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    put.Bind(1, int64_t{season}).Bind(2, row.uid).Bind(3, row.l).Bind(4, row.ls).Bind(5, row.m).Bind(6, row.s);
    put.Bind(7, row.w).Bind(8, row.ws).Bind(9, row.level).Bind(10, row.power).Step();
}

// A plain INSERT, so an id already in use runs into the primary key and cannot overwrite the
// earlier duel.
void FunctionStore::OpenDuel(const std::string& duelId, int32_t season, const std::string& uid, const std::string& opponent,
                             int64_t nowMs) {
    SqliteStatement insert(db_, "INSERT INTO duel (id, season, uid, opponent, opened_ms, settled) VALUES (?1, ?2, ?3, ?4, ?5, 0)");
    insert.Bind(1, duelId).Bind(2, int64_t{season}).Bind(3, uid).Bind(4, opponent).Bind(5, nowMs).Step();
}

std::optional<FunctionStore::Duel> FunctionStore::FindDuel(const std::string& duelId) {
    SqliteStatement find(db_, "SELECT season, uid, opponent, settled FROM duel WHERE id = ?1");
    if (!find.Bind(1, duelId).Step()) return std::nullopt;
    return Duel{static_cast<int32_t>(find.Integer(0)), find.Text(1), find.Text(2), find.Integer(3) != 0};
}

// Sets the flag without looking at it, and an unknown id changes no row. Whether the duel was
// already settled has to be checked through FindDuel beforehand.
void FunctionStore::SettleDuel(const std::string& duelId) {
    SqliteStatement update(db_, "UPDATE duel SET settled = 1 WHERE id = ?1");
    update.Bind(1, duelId).Step();
}

std::vector<RaidProgressRow> FunctionStore::RaidProgress(int32_t season, const std::string& uid) {
    SqliteStatement select(db_, "SELECT uid, di, bc, bk, tpt FROM raid_progress WHERE season = ?1 AND uid = ?2 ORDER BY di");
    select.Bind(1, int64_t{season}).Bind(2, uid);
    std::vector<RaidProgressRow> rows;
    while (select.Step()) rows.push_back(RaidRowOf(select));
    return rows;
}

std::vector<RaidProgressRow> FunctionStore::RaidProgresses(int32_t season, int32_t di) {
    SqliteStatement select(db_, "SELECT uid, di, bc, bk, tpt FROM raid_progress WHERE season = ?1 AND di = ?2 ORDER BY uid");
    select.Bind(1, int64_t{season}).Bind(2, int64_t{di});
    std::vector<RaidProgressRow> rows;
    while (select.Step()) rows.push_back(RaidRowOf(select));
    return rows;
}

// Stores the given totals as they are and adds nothing to the old row, so the caller does the
// summing.
void FunctionStore::PutRaidProgress(int32_t season, const RaidProgressRow& row) {
    SqliteStatement put(db_, "INSERT OR REPLACE INTO raid_progress (season, uid, di, bc, bk, tpt) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    put.Bind(1, int64_t{season}).Bind(2, row.uid).Bind(3, int64_t{row.di}).Bind(4, row.bc).Bind(5, row.bk).Bind(6, row.tpt).Step();
}

// A new search for the same user and difficulty replaces the earlier session, and its opening time
// starts over.
void FunctionStore::OpenSession(const std::string& uid, int32_t di, int32_t season, int64_t nowMs) {
    SqliteStatement put(db_, "INSERT OR REPLACE INTO raid_session (uid, di, season, opened_ms) VALUES (?1, ?2, ?3, ?4)");
    put.Bind(1, uid).Bind(2, int64_t{di}).Bind(3, int64_t{season}).Bind(4, nowMs).Step();
}

// The season is part of the match: a session opened in season 4 is not found when asked for season
// 5, even though its row is still there.
std::optional<int64_t> FunctionStore::SessionOpened(const std::string& uid, int32_t di, int32_t season) {
    SqliteStatement find(db_, "SELECT opened_ms FROM raid_session WHERE uid = ?1 AND di = ?2 AND season = ?3");
    if (!find.Bind(1, uid).Bind(2, int64_t{di}).Bind(3, int64_t{season}).Step()) return std::nullopt;
    return find.Integer(0);
}

// Removes the session whatever its season; having none to remove is no error.
void FunctionStore::CloseSession(const std::string& uid, int32_t di) {
    SqliteStatement remove(db_, "DELETE FROM raid_session WHERE uid = ?1 AND di = ?2");
    remove.Bind(1, uid).Bind(2, int64_t{di}).Step();
}

// The new row goes after its siblings: ordinals 0, 1 and 4 give 5. With no siblings MAX is NULL
// and COALESCE makes it 0; the aggregate still yields one row then, so a first child is inserted
// too. The root has no row of its own, hence the refusal of an empty path.
void FunctionStore::InsertNode(const std::string& instance, const std::string& path, int64_t kind, const std::string& value) {
    if (!IsValidDatabasePath(path) || path.empty()) throw Error("A key is not one the database takes");
    SqliteStatement insert(db_,
                           "INSERT INTO node (instance, path, parent, ordinal, kind, value) SELECT ?1, ?2, ?3, "
                           "COALESCE(MAX(ordinal) + 1, 0), ?4, ?5 FROM node WHERE instance = ?1 AND parent = ?3");
    insert.Bind(1, instance).Bind(2, path).Bind(3, NodeParentPath(path)).Bind(4, kind).Bind(5, value).Step();
}

// Stores a JSON value depth first, each object's row before its members' rows. Nulls match no
// branch and store nothing. A throw partway leaves the rows already written, so the caller's
// transaction must undo them.
void FunctionStore::PutTree(const std::string& instance, const std::string& path, const json::Json& value) {
    SqliteStatement find(db_, "SELECT 1 FROM node WHERE instance = ?1 AND path = ?2");
    if (find.Bind(1, instance).Bind(2, path).Step()) throw Error("A seeded place already holds a value");
    MakeObject(instance, NodeParentPath(path));
    if (value.is_object() || value.is_array()) {
        // An empty object or array gets no row, though the objects above it have been made by now.
        if (value.empty()) return;
        InsertNode(instance, path, kObjectKind, "");
        if (value.is_array()) {
            // Arrays become objects keyed by index, with nulls leaving gaps: [5, null, 7] gives
            // the children "0" and "2".
            for (std::size_t i = 0; i < value.size(); ++i) PutTree(instance, NodeChildPath(path, std::to_string(i)), value[i]);
        } else {
            for (const auto& [key, member] : value.items()) PutTree(instance, NodeChildPath(path, key), member);
        }
    } else if (value.is_boolean()) {
        InsertNode(instance, path, static_cast<int64_t>(NodeKind::Boolean), value.get<bool>() ? "1" : "0");
    } else if (value.is_number_integer()) {
        // Tested before is_number, which holds for integers too and would store them as reals.
        InsertNode(instance, path, kIntegerKind, json::Dump(value));
    } else if (value.is_number()) {
        InsertNode(instance, path, static_cast<int64_t>(NodeKind::Real), json::Dump(value));
    } else if (value.is_string()) {
        InsertNode(instance, path, static_cast<int64_t>(NodeKind::Text), value.get<std::string>());
    }
}

std::optional<int64_t> FunctionStore::SeasonStart(const std::string& feature, int32_t id) {
    SqliteStatement find(db_, "SELECT start_ms FROM season WHERE feature = ?1 AND id = ?2");
    if (!find.Bind(1, feature).Bind(2, int64_t{id}).Step()) return std::nullopt;
    return find.Integer(0);
}

// Looks at nodes and progress rows only. A file with nothing but season rows, such as the one
// SettleFirstStart keeps, still counts as empty.
bool FunctionStore::IsEmpty() {
    for (const char* sql : {"SELECT 1 FROM node LIMIT 1", "SELECT 1 FROM arena_progress LIMIT 1", "SELECT 1 FROM raid_progress LIMIT 1"}) {
        SqliteStatement any(db_, sql);
        if (any.Step()) return false;
    }
    return true;
}

}  // namespace platform::cloud::functions
