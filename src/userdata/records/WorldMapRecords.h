#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    // The date and time of the first clear as text; empty until then.
    std::string firstTimeClear;
    int32_t loseBeforeClear = 0;

    static const platform::json::FieldTable<NodeProgress>& JsonFields();
};

// A hero's world-map progress: one record per node, keyed by the node id in
// decimal, and the star chests opened, in opening order.
struct WorldMapData {
    platform::json::OrderedMap<NodeProgress> nodeDict;
    std::vector<int32_t> starChestOpened;

    static const platform::json::FieldTable<WorldMapData>& JsonFields();
};

// A tower floor's status; it only rises.
enum class FloorStatus : int32_t { UnAvailable = 0, Locked = 1, Unlocked = 2, Cleared1Star = 3, Cleared2Star = 4, Cleared3Star = 5 };

struct BloodyTowerFloorData {
    int32_t floor = 0;
    FloorStatus floorStatus = FloorStatus::Locked;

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

    // The record of the floor; null when there is none.
    BloodyTowerFloorData* GetBloodyTowerFloorData(int32_t floor);
    // Raises the floor's status to Cleared1Star, Cleared2Star or
    // Cleared3Star for 1, 2 or 3 stars (Unlocked for any other count), never
    // lowering it, and unlocks the next floor's record when it is Locked.
    // Answers the floor it unlocked; null when none. A floor without a
    // record changes nothing but its next floor.
    BloodyTowerFloorData* ClearFloor(int32_t floor, int32_t star);
    // An entry into the tower: one more entry, and the last play time
    // becomes nowSeconds when that is later.
    void OnEnterTower(int32_t nowSeconds);
    // The highest floor whose record is Unlocked or cleared; 0 when none is.
    int32_t GetHighestFloorUnlocked() const;

    static const platform::json::FieldTable<BloodyTowerProgressData>& JsonFields();
};

// One daily-challenge run's record.
struct DailyChallengeRecord {
    int32_t round = 0;
    int32_t enemiesDefeated = 0;
    int32_t battleTime = 0;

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

    static const platform::json::FieldTable<DailyChalllengeData>& JsonFields();
};

}  // namespace userdata
