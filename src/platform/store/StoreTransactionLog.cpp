/*
 * Keeps the local store's purchases in a SQLite table that outlives the process. Open prepares the
 * file, the connection and the table, and returns the log that owns the connection. Record adds a
 * row with confirmed at 0, Confirm turns it to 1, and Pending reads the rows still at 0. Nothing
 * here deletes a row, so recording a confirmed id again does not make it pending.
 */
#include "platform/store/StoreTransactionLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/cloud/sqlite/SqliteStatement.h"

namespace platform::store {

using cloud::SqliteStatement;

engine::Result<std::unique_ptr<StoreTransactionLog>> StoreTransactionLog::Open(const std::filesystem::path& file) {
    // Made readable by its owner only before SQLite opens it.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return engine::Failure{fmt::format("Cannot open the store's purchases in '{0}'", file.string())};
    ::close(fd);
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE this relies on the file made above; SQLite takes an empty file as
    // an empty database.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        // A failed open can still leave a handle to release, and the message is copied first
        // because it belongs to that handle.
        sqlite3_close(db);
        return engine::Failure{fmt::format("Cannot open the store's purchases in '{0}': {1}", file.string(), why)};
    }
    // The cloud keeps the same file open.
    sqlite3_busy_timeout(db, 5000);
    // The log owns the connection from here on, so the failure return below closes it through the
    // destructor.
    auto log = std::unique_ptr<StoreTransactionLog>(new StoreTransactionLog(db));
    char* error = nullptr;
    if (sqlite3_exec(db,
                     "CREATE TABLE IF NOT EXISTS store_txn (id TEXT PRIMARY KEY NOT NULL, product TEXT NOT NULL, "
                     "receipt TEXT NOT NULL, confirmed INTEGER NOT NULL DEFAULT 0, ordinal INTEGER NOT NULL)",
                     nullptr, nullptr, &error) != SQLITE_OK) {
        std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        return engine::Failure{fmt::format("Cannot open the store's purchases in '{0}': {1}", file.string(), why)};
    }
    return log;
}

StoreTransactionLog::~StoreTransactionLog() { sqlite3_close(db_); }

void StoreTransactionLog::Record(const PendingTransaction& transaction) {
    // The ordinal is one above the highest so far, 1 in an empty table, which gives Pending its
    // order.
    SqliteStatement insert(db_,
                           "INSERT OR IGNORE INTO store_txn (id, product, receipt, ordinal) "
                           "VALUES (?1, ?2, ?3, (SELECT COALESCE(MAX(ordinal), 0) + 1 FROM store_txn))");
    insert.Bind(1, transaction.transactionId).Bind(2, transaction.productId).Bind(3, transaction.receipt).Step();
}

void StoreTransactionLog::Confirm(std::string_view transactionId) {
    SqliteStatement update(db_, "UPDATE store_txn SET confirmed = 1 WHERE id = ?1");
    update.Bind(1, transactionId).Step();
}

std::vector<PendingTransaction> StoreTransactionLog::Pending() const {
    SqliteStatement select(db_, "SELECT id, product, receipt FROM store_txn WHERE confirmed = 0 ORDER BY ordinal");
    std::vector<PendingTransaction> pending;
    while (select.Step()) pending.push_back({select.Text(0), select.Text(1), select.Text(2)});
    return pending;
}

}  // namespace platform::store
