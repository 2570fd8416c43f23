#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Result.h"
#include "platform/json/JsonFwd.h"

namespace platform::cloud::functions {

// One user's arena play in one season.
struct ArenaProgressRow {
    std::string uid;
    int64_t l = 0, ls = 0, m = 1000, s = 0, w = 0, ws = 0;
    int64_t level = 0, power = 0;
};

// One user's raid play in one season and difficulty; play time in ms.
struct RaidProgressRow {
    std::string uid;
    int32_t di = 0;
    int64_t bc = 0, bk = 0, tpt = 0;
};

// The fields of a hero snapshot the boards and the searches show.
struct SnapshotFields {
    std::string displayName;
    int64_t level = 0;
    int64_t power = 0;
    int64_t groupId = 0;
};

// The functions' own connection to the cloud's file: the tables season,
// arena_progress, duel, raid_progress and raid_session beside the node and
// owner tables of the database, which it reads (snapshots, owners) and
// writes only for the kill counts, the owners of the characters it acts for
// and the operator's seed. Every value goes in as a bound parameter.
// Game thread only.
class FunctionStore {
public:
    // Opens the file the cloud's database made (its node and owner tables
    // must be there) and makes the functions' tables.
    static engine::Result<std::unique_ptr<FunctionStore>> Open(const std::filesystem::path& file);
    ~FunctionStore();

    // One transaction around a call: committed when the call ends normally,
    // rolled back when it throws.
    class Transaction {
    public:
        explicit Transaction(FunctionStore& store);
        ~Transaction();
        void Commit();

    private:
        FunctionStore& store_;
        bool done_ = false;
    };

    // Keeps the season's dates (once per feature and id).
    void KeepSeason(const std::string& feature, int32_t id, int64_t startMs, int64_t endMs);

    // The user owning a character id in either instance; empty while none.
    std::string OwnerOf(const std::string& charId);
    // Makes the user the owner in both instances, where nobody is.
    void ClaimOwner(const std::string& charId, const std::string& uid);

    // Whether a snapshot is stored at the path of the instance, and its fields.
    std::optional<SnapshotFields> Snapshot(const std::string& instance, const std::string& path);
    // The keys of the children of a place, in their order.
    std::vector<std::string> ChildKeys(const std::string& instance, const std::string& path);
    // Whether a plain node holds exactly the JSON true.
    bool IsTrue(const std::string& instance, const std::string& path);
    // Adds one to the integer node at the path (0 when absent), making the
    // objects along the way; answers the new count.
    int64_t IncrementCounter(const std::string& instance, const std::string& path);

    std::optional<ArenaProgressRow> ArenaProgress(int32_t season, const std::string& uid);
    std::vector<ArenaProgressRow> ArenaProgresses(int32_t season);
    void PutArenaProgress(int32_t season, const ArenaProgressRow& row);

    // A duel issued to its owner against the opponent; settled once.
    void OpenDuel(const std::string& duelId, int32_t season, const std::string& uid, const std::string& opponent, int64_t nowMs);
    struct Duel {
        int32_t season = 0;
        std::string uid;
        std::string opponent;
        bool settled = false;
    };
    std::optional<Duel> FindDuel(const std::string& duelId);
    void SettleDuel(const std::string& duelId);

    // The rows of the user in the season, one per difficulty; empty while not joined.
    std::vector<RaidProgressRow> RaidProgress(int32_t season, const std::string& uid);
    std::vector<RaidProgressRow> RaidProgresses(int32_t season, int32_t di);
    void PutRaidProgress(int32_t season, const RaidProgressRow& row);

    // The session a party search opened for the user and difficulty.
    void OpenSession(const std::string& uid, int32_t di, int32_t season, int64_t nowMs);
    // When the session of that season was opened; none when there is none.
    std::optional<int64_t> SessionOpened(const std::string& uid, int32_t di, int32_t season);
    void CloseSession(const std::string& uid, int32_t di);

    // Puts a tree at a free place of the instance (an operator's load),
    // making the objects along the way. Throws platform::Error when a value
    // is already there or a key is not one the database takes.
    void PutTree(const std::string& instance, const std::string& path, const json::Json& value);
    // When the feature's season began, once it was kept.
    std::optional<int64_t> SeasonStart(const std::string& feature, int32_t id);

    // Whether nothing but the database's own tables holds anything: no node
    // row and no functions' row (for the operator's seed).
    bool IsEmpty();

private:
    explicit FunctionStore(sqlite3* db) : db_(db) {}
    void Execute(const char* sql);
    std::optional<std::string> Leaf(const std::string& instance, const std::string& path);
    void MakeObject(const std::string& instance, const std::string& path);
    void InsertNode(const std::string& instance, const std::string& path, int64_t kind, const std::string& value);

    sqlite3* db_;
};

}  // namespace platform::cloud::functions
