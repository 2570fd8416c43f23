// Whether the cloud's file is one the game can read without trusting it
// blindly: the start-up looks at it before opening it, and keeps a file that
// fails aside.

#include <sqlite3.h>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/cloud/LocalDatabase.h"
#include "platform/cloud/NodeRows.h"
#include "platform/cloud/sqlite/SqliteStatement.h"

namespace platform::cloud {
namespace {

// What SQLite's failure says of the file; none when it says nothing of the
// file (it is locked, the disk failed, memory ran out).
std::optional<std::string> FaultOfCode(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB: return std::string("it is not a SQLite database");
        case SQLITE_CORRUPT: return std::string("SQLite finds it damaged");
        default: return std::nullopt;
    }
}

class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
            return;
        }
        sqlite3_busy_timeout(db_, 5000);
    }
    ~OpenFile() { sqlite3_close(db_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    sqlite3* Handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

std::optional<std::string> QuickCheckFault(sqlite3* db) {
    SqliteStatement check(db, "PRAGMA quick_check(1)");
    if (check.Step() && check.Text(0) != "ok") return std::string("SQLite finds it damaged");
    return std::nullopt;
}

// The node table is missing (the open makes it) or made as the game makes it.
std::optional<std::string> TableFault(sqlite3* db) {
    SqliteStatement table(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'node'");
    if (!table.Step()) return std::nullopt;
    if (table.Text(0) != fmt::format("CREATE TABLE {0}", kNodeTableDefinition))
        return std::string("its node table is not the one the game makes");
    return std::nullopt;
}

std::optional<std::string> RowFault(sqlite3* db) {
    SqliteStatement tableExists(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'node'");
    if (!tableExists.Step()) return std::nullopt;
    static const std::string kSelect = fmt::format(
        "SELECT rowid, instance, path, parent, {0}, value FROM node ORDER BY instance, parent, rowid", kKindColumn);
    SqliteStatement rows(db, kSelect.c_str());
    NodeFileCheck check;
    while (rows.Step()) {
        const NodeRow row{rows.Text(2), rows.Text(3), rows.Integer(4), rows.Text(5)};
        if (auto fault = check.Add(rows.Text(1), row, rows.Integer(0))) return fault;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> LocalDatabase::FileFault(const std::filesystem::path& file) {
    const OpenFile open(file);
    if (open.Handle() == nullptr) return std::nullopt;
    std::optional<std::string> fault;
    try {
        fault = QuickCheckFault(open.Handle());
        if (!fault) fault = TableFault(open.Handle());
        if (!fault) fault = RowFault(open.Handle());
    } catch (const Error&) {
        fault = FaultOfCode(sqlite3_errcode(open.Handle()));
    }
    if (!fault) return std::nullopt;
    return fmt::format("The cloud file '{0}' cannot be trusted: {1}", file.string(), *fault);
}

}  // namespace platform::cloud
