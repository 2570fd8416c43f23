#pragma once

#include <cstdint>

#include "userdata/records/WorldMapRecords.h"

namespace config {

class BloodyTowerConfig;

// The tower's rules over a hero's tower progress and the tower table: the
// playable floors, the level a floor needs, the tower's own unlock, and the
// daily entries with their costs.
struct BloodyTowerUtils {
    static int32_t GetHighestFloorPlayable(const BloodyTowerConfig& tower);
    static int32_t GetHighestFloorUnlocked(const userdata::BloodyTowerProgressData& progress);
    static int32_t GetHighestClearedFloor(const userdata::BloodyTowerProgressData& progress);
    // The floor row's levelRequire; a floor the table lacks throws
    // ConfigDataError (after the table logged it).
    static int32_t GetLevelRequiredToUnlockFloor(int32_t floor, const BloodyTowerConfig& tower);
    // Unlocks a tower not yet unlocked when the tower feature is and the
    // level reaches floor 1's requirement: the record is marked, and the
    // challenge map's tower badge and then the hub's challenge badge are
    // switched on. Answers whether it unlocked the tower now. A table
    // without floor 1 unlocks nothing (logged).
    static bool CheckUnLockBloodyTower(userdata::BloodyTowerProgressData& progress, const BloodyTowerConfig& tower,
                                       int32_t characterLevel, bool towerFeatureUnlocked);
    // The status a floor shows: UnAvailable past the highest playable floor
    // or when the table lacks the floor (which the table logs); else its
    // record's, Locked without one.
    static userdata::FloorStatus GetFloorStatus(const userdata::BloodyTowerProgressData& progress,
                                                const BloodyTowerConfig& tower, int32_t floor);
    // 1, 2 and 3 stars give their cleared status; every other count
    // Unlocked.
    static userdata::FloorStatus ParseStarToFloorStatus(int32_t star);
    // 0 or less: no daily limit.
    static int32_t GetMaxEntryPerDay(const BloodyTowerConfig& tower);
    static int32_t GetFreeEntriesPerDay(const BloodyTowerConfig& tower);
    // A daily limit exists and today's entries reached it.
    static bool IsMaxEntryToday(const userdata::BloodyTowerProgressData& progress, const BloodyTowerConfig& tower);
    // True with cost 0 while today's entries are below the free ones;
    // otherwise false with the cost of the next entry of the day.
    static bool GetCurrentEntryCost(const userdata::BloodyTowerProgressData& progress, const BloodyTowerConfig& tower,
                                    int32_t& cost);
    // The cost of that entry of a day, from 1.
    static int32_t GetConfigEntryCost(int32_t entryCount, const BloodyTowerConfig& tower);
};

}  // namespace config
