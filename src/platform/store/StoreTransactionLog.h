#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"

struct sqlite3;

namespace platform::store {

// A purchase the store delivered and the game has not confirmed yet.
struct PendingTransaction {
    std::string transactionId;
    std::string productId;
    std::string receipt;
};

// The local store's record of its purchases: the table "store_txn" of the
// cloud's file. A purchase stays pending until it is confirmed, so one the
// game never confirmed is delivered again at the next start.
class StoreTransactionLog {
public:
    static constexpr const char* kFileName = "cloud.sqlite";

    // Opens (or creates) the table in the file; fails naming the file.
    static engine::Result<std::unique_ptr<StoreTransactionLog>> Open(const std::filesystem::path& file);
    ~StoreTransactionLog();
    StoreTransactionLog(const StoreTransactionLog&) = delete;
    StoreTransactionLog& operator=(const StoreTransactionLog&) = delete;

    // Records a new pending purchase; an id already recorded is kept as it is.
    void Record(const PendingTransaction& transaction);
    // Marks the purchase confirmed; an unknown id changes nothing.
    void Confirm(std::string_view transactionId);
    // The unconfirmed purchases, oldest first.
    std::vector<PendingTransaction> Pending() const;

private:
    explicit StoreTransactionLog(sqlite3* db) : db_(db) {}
    sqlite3* db_;
};

}  // namespace platform::store
