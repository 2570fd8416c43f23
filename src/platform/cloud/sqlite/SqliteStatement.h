#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/Error.h"

namespace platform::cloud {

// The node table of the cloud's file, after "CREATE TABLE ": SQLite keeps
// the statement that made a table as "CREATE TABLE " and this text, so a
// file whose table was made otherwise is not the game's (see
// LocalDatabase::FileFault).
inline constexpr std::string_view kNodeTableDefinition =
    "node (instance TEXT NOT NULL, path TEXT NOT NULL, parent TEXT NOT NULL, "
    "ordinal INTEGER NOT NULL, kind INTEGER NOT NULL, value TEXT, PRIMARY KEY (instance, path))";
inline constexpr const char* kCreateNodeIndex = "CREATE INDEX IF NOT EXISTS node_parent ON node (instance, parent, ordinal)";
// The kind column as a read takes it: a value that is not an integer reads
// as -1, a kind no node has.
inline constexpr const char* kKindColumn = "CASE typeof(kind) WHEN 'integer' THEN kind ELSE -1 END";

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
    // Ready to be bound and stepped again.
    void Reset() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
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

}  // namespace platform::cloud
