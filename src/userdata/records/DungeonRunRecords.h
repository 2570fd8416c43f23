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
struct HellModeData {
    int32_t id = 0;
    std::vector<DeathLocation> deathLocations;
    std::unique_ptr<DeathLocation> lastestRemovedLocation;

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
