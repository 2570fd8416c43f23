#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/enums/ScenarioDifficulty.h"
#include "platform/json/JsonFwd.h"
#include "helpers/EnumNames.h"
#include "platform/json/OrderedMap.h"

namespace userdata {

// A node's status; above 0 it is also the node's star count.
enum class NodeStatus : int32_t { LOCKED = -1, UNLOCKED = 0, ONE_STAR = 1, TWO_STAR = 2, THREE_STAR = 3 };

constexpr auto EnumNames(NodeStatus) {
    using E = NodeStatus;
    return helpers::MakeEnumNames<E>("NodeStatus", {
        {E::LOCKED, "LOCKED"},
        {E::UNLOCKED, "UNLOCKED"},
        {E::ONE_STAR, "ONE_STAR"},
        {E::TWO_STAR, "TWO_STAR"},
        {E::THREE_STAR, "THREE_STAR"},
    });
}

// The progress of one world-map node.
struct NodeProgress {
    NodeStatus status = NodeStatus::LOCKED;
    int32_t nodeId = 0;
    // The date and time of the first clear as text ("yyyy-MM-ddTHH:mm:ss" of
    // the game clock); empty until then.
    std::string firstTimeClear;
    int32_t loseBeforeClear = 0;

    // A LOCKED record of the node.
    static NodeProgress Of(int32_t nodeId) {
        NodeProgress progress;
        progress.nodeId = nodeId;
        return progress;
    }

    // Sets the status; the first positive status also stamps the first
    // clear with the current time.
    void SetNodeStatus(NodeStatus newStatus);
    NodeStatus GetNodeStatus() const { return status; }
    // One more loss while the node is not cleared.
    void UpdateLose();
    bool IsCleared() const { return static_cast<int32_t>(status) > 0; }

    static const platform::json::FieldTable<NodeProgress>& JsonFields();
};

// A hero's world-map progress: one record per node, keyed by the node id in
// decimal, and the star chests opened, in opening order. Records are never
// removed. The operations that read the dungeon table are
// config::WorldMapUtils's.
struct WorldMapData {
    platform::json::OrderedMap<NodeProgress> nodeDict;
    std::vector<int32_t> starChestOpened;

    // Fills a new record from the node a new hero starts on: the nodes 0 to
    // `start` - 1 with one star (and a first-clear time), `start` unlocked;
    // with a negative start, node 0 unlocked alone.
    void LoadDataSave(int32_t start);
    // Adds a LOCKED record for every node id that has none.
    void ValidateWithConfig(const std::vector<int32_t>& nodeIds);

    // The stored record; null when the id has none.
    NodeProgress* FindNodeProgress(int32_t nodeId);
    const NodeProgress* FindNodeProgress(int32_t nodeId) const;
    // A copy of the stored record; a LOCKED record of the id, not stored,
    // when it has none.
    NodeProgress GetNodeProgress(int32_t nodeId) const;
    // SetNodeStatus on the stored record; nothing for an id without one.
    void UpdateNodeProgress(int32_t nodeId, NodeStatus status);
    // One more loss on the stored record while it is not cleared.
    void UpdateLoseProgress(int32_t nodeId);
    bool HasCleared(int32_t nodeId) const;
    // The stars of every record, all maps and difficulties.
    int32_t GetTotalStarCollected() const;
    // Appends the chest unless it is opened already.
    void OpenStarChest(int32_t chestId);
    bool IsStarChestOpened(int32_t chestId) const;
    // Orders two records by ascending node id (negative, 0, positive).
    static int32_t ComparerNode(const NodeProgress& a, const NodeProgress& b);

    static const platform::json::FieldTable<WorldMapData>& JsonFields();
};

// A tower floor's status; it only rises.
enum class FloorStatus : int32_t { UnAvailable = 0, Locked = 1, Unlocked = 2, Cleared1Star = 3, Cleared2Star = 4, Cleared3Star = 5 };

struct BloodyTowerFloorData {
    int32_t floor = 0;
    FloorStatus floorStatus = FloorStatus::Locked;

    // Raises the status to the given one; never lowers it.
    void UpdateStatus(FloorStatus status);
    FloorStatus GetFloorStatus() const { return floorStatus; }

    static const platform::json::FieldTable<BloodyTowerFloorData>& JsonFields();
};

// A hero's tower progress: one record per floor, by ascending floor.
struct BloodyTowerProgressData {
    std::vector<BloodyTowerFloorData> bloodyTowerFloorDatas;
    bool hasUnlock = false;
    bool hasNotifyUnlock = false;
    int32_t entryCount = 0;
    int32_t lastTimePlay = 0;

    // The first record of the floor; null when there is none.
    BloodyTowerFloorData* GetBloodyTowerFloorData(int32_t floor);
    const BloodyTowerFloorData* GetBloodyTowerFloorData(int32_t floor) const;
    // Completes the floor list up to `highestFloor` with Locked records
    // (a longer list stays as it is), then unlocks the first record and
    // every Locked record that follows a cleared one.
    void ValidateWithConfig(int32_t highestFloor);
    // Raises the floor's status to Cleared1Star, Cleared2Star or
    // Cleared3Star for 1, 2 or 3 stars (Unlocked for any other count), never
    // lowering it, and unlocks the next floor's record when it is Locked.
    // Answers the floor it unlocked; null when none, and for a floor
    // without a record, which changes nothing.
    BloodyTowerFloorData* ClearFloor(int32_t floor, int32_t star);
    // An entry into the tower: one more entry, and the last play time
    // becomes nowSeconds when that is later.
    void OnEnterTower(int32_t nowSeconds);
    // The new day's reset: the entries return to 0 when `nowSeconds` lies
    // on a later calendar day than the last entry.
    void ResetEntry(int32_t nowSeconds);
    // The highest floor whose record is Unlocked or cleared; 1 when none is,
    // floor 1 being always playable.
    int32_t GetHighestFloorUnlocked() const;
    // The highest floor cleared with at least one star; 0 when none is.
    int32_t GetHighestClearedFloor() const;
#ifdef GAME_DEVELOPER_TOOLS
    // Every Locked floor becomes Unlocked (the developer's test scenes).
    void UnlockAllFloor();
#endif

    static const platform::json::FieldTable<BloodyTowerProgressData>& JsonFields();
};

// One daily-challenge run's record.
struct DailyChallengeRecord {
    int32_t round = 0;
    int32_t enemiesDefeated = 0;
    int32_t battleTime = 0;

    int32_t Round() const { return round; }
    int32_t EnemiesDefeated() const { return enemiesDefeated; }
    int32_t BattleTime() const { return battleTime; }

    // Above 0 when this record is the better one: a higher round weighs 100,
    // at equal rounds more enemies defeated 10, at equal rounds and enemies
    // a shorter battle 1; 0 for equal records.
    int32_t CompareTo(const DailyChallengeRecord& other) const;

    static const platform::json::FieldTable<DailyChallengeRecord>& JsonFields();
};

// The daily-challenge progress at one difficulty.
struct DailyChallengeProgress {
    int32_t battleCount = 0;
    int32_t roundPassed = 0;
    int64_t totalPlayTime = 0;
    DailyChallengeRecord highestRecord;

    static const platform::json::FieldTable<DailyChallengeProgress>& JsonFields();
};

// A hero's daily-challenge record; progresses are keyed by the difficulty
// name ("NORMAL", "HARD", "HELL", "INSANE").
struct DailyChalllengeData {
    int32_t entryCount = 0;
    int32_t lastTimePlay = 0;
    platform::json::OrderedMap<DailyChallengeProgress> progresses;

    int32_t EntryCount() const { return entryCount; }
    int32_t LastTimePlay() const { return lastTimePlay; }
    // An entry started: one more entry, and the last play time becomes
    // nowSeconds when that is later. The entry counts whatever becomes of
    // the run.
    void OnEnterChallenge(int32_t nowSeconds);
    // The new day's reset: the entries return to 0 when nowSeconds lies on a
    // later day than the last entry; the last play time stays.
    void ResetEntry(int32_t nowSeconds);
    // The progress at that difficulty, added empty the first time it is
    // asked for.
    DailyChallengeProgress& GetProgress(config::ScenarioDifficulty difficulty);
    // A finished run: counted at its difficulty, its round and battle time
    // summed, and kept as the best record when it beats the stored one.
    void AddLocalResult(config::ScenarioDifficulty difficulty, int32_t round, int32_t enemiesKilled,
                        int32_t battleTime);
    // The stored best record at that difficulty becomes `record` only when
    // `record` is strictly better.
    void UpdateHighestRecord(config::ScenarioDifficulty difficulty, const DailyChallengeRecord& record);

    static const platform::json::FieldTable<DailyChalllengeData>& JsonFields();
};

}  // namespace userdata
