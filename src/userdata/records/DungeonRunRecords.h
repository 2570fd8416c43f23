#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/json/JsonFwd.h"

namespace userdata {

// Where a hero died in a hell-difficulty dungeon and the souls left there.
struct DeathLocation {
    int32_t id = 0;
    int32_t dungeonId = 0;
    float x = 0;
    int32_t soul = 0;

    static const platform::json::FieldTable<DeathLocation>& JsonFields();
};

// The hero's tombstones of hell difficulty: the last id given out, the
// locations in adding order, and the one removed last (none when cleared).
// Ids increase for the hero's lifetime and are never given out twice, so the
// smallest id is the oldest location.
struct HellModeData {
    int32_t id = 0;
    std::vector<DeathLocation> deathLocations;
    std::unique_ptr<DeathLocation> lastestRemovedLocation;

    // Appends a location with the next id and answers it.
    const DeathLocation& AddDeathLocation(int32_t dungeonId, float x, int32_t soul);
    const std::vector<DeathLocation>& ShowDeathLocations() const { return deathLocations; }
    // The locations of that dungeon, in stored order.
    std::vector<DeathLocation> FindDeathLocationsOfDungeon(int32_t dungeonId) const;
    // False, and nothing changed, when no location has that id.
    bool RemoveDeathLocation(int32_t locationId);
    // Removes the location with the smallest id and remembers it as the last
    // removed; false for an empty record.
    bool RemoveOldestDeathLocation();
    // Null for an empty record.
    const DeathLocation* GetOldestDeathLocation() const;
    int32_t GetNumberOfDeathLocations() const { return static_cast<int32_t>(deathLocations.size()); }
    const DeathLocation* GetLastestRemovedLocation() const { return lastestRemovedLocation.get(); }
    void ClearLastestRemovedLocation() { lastestRemovedLocation.reset(); }

    static const platform::json::FieldTable<HellModeData>& JsonFields();
};

// Rewarded videos watched for win bonuses, counted until the next new day.
struct DungeonWatchVodData {
    int32_t watchVodBonusExpCount = 0;
    int32_t watchVodBonusSoulCount = 0;
    int32_t watchVodRandomItemCount = 0;

    static const platform::json::FieldTable<DungeonWatchVodData>& JsonFields();
};

}  // namespace userdata
