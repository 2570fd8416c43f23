/*
 * Records where a hero died in the dungeons and maps these records, along with the counters of
 * watched videos, to JSON. Each new death location takes the next number of a running counter, so
 * the smallest id marks the oldest one. Removal works either by id or by age, and only removal by
 * age keeps a copy of what it removed.
 */
#include "userdata/records/DungeonRunRecords.h"

#include <algorithm>
#include <iterator>

#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

const FieldTable<DeathLocation>& DeathLocation::JsonFields() {
    static const auto table = FieldTable<DeathLocation>("DeathLocation")
                                  .Field("id", &DeathLocation::id)
                                  .Field("dungeonId", &DeathLocation::dungeonId)
                                  .Field("x", &DeathLocation::x)
                                  .Field("soul", &DeathLocation::soul);
    return table;
}

const FieldTable<HellModeData>& HellModeData::JsonFields() {
    static const auto table = FieldTable<HellModeData>("HellModeData")
                                  .Field("id", &HellModeData::id)
                                  .Field("deathLocations", &HellModeData::deathLocations)
                                  .Field("lastestRemovedLocation", &HellModeData::lastestRemovedLocation);
    return table;
}

const DeathLocation& HellModeData::AddDeathLocation(int32_t dungeonId, float x, int32_t soul) {
    // Raised before use, so the counter holds the id given out last: at 4, the new location gets
    // 5. Removals do not lower it.
    ++id;
    deathLocations.push_back(DeathLocation{id, dungeonId, x, soul});
    // The reference points into the vector, so it holds only until the list next changes.
    return deathLocations.back();
}

// Returns copies in list order; changing them does not alter the record. The result is empty when
// the dungeon has none.
std::vector<DeathLocation> HellModeData::FindDeathLocationsOfDungeon(int32_t dungeonId) const {
    std::vector<DeathLocation> found;
    std::copy_if(deathLocations.begin(), deathLocations.end(), std::back_inserter(found),
                 [dungeonId](const DeathLocation& location) { return location.dungeonId == dungeonId; });
    return found;
}

// Erases the first location with this id and leaves lastestRemovedLocation as it was.
bool HellModeData::RemoveDeathLocation(int32_t locationId) {
    const auto found = std::find_if(deathLocations.begin(), deathLocations.end(),
                                    [locationId](const DeathLocation& location) { return location.id == locationId; });
    if (found == deathLocations.end()) return false;
    deathLocations.erase(found);
    return true;
}

const DeathLocation* HellModeData::GetOldestDeathLocation() const {
    // The first of equal ids, should a hand-edited save hold two.
    const auto oldest = std::min_element(deathLocations.begin(), deathLocations.end(),
                                         [](const DeathLocation& a, const DeathLocation& b) { return a.id < b.id; });
    // Turns the iterator into a pointer into the list, which must not be kept across a change to
    // the list.
    return oldest == deathLocations.end() ? nullptr : &*oldest;
}

bool HellModeData::RemoveOldestDeathLocation() {
    const DeathLocation* oldest = GetOldestDeathLocation();
    if (oldest == nullptr) return false;
    // The copy has to come before the erase, because oldest points at the very element that goes.
    // It replaces the copy from an earlier removal.
    lastestRemovedLocation = std::make_unique<DeathLocation>(*oldest);
    // Subtracting the start of the storage gives the element's index, which erase needs as an
    // iterator: for the third element the difference is 2.
    deathLocations.erase(deathLocations.begin() + (oldest - deathLocations.data()));
    return true;
}

const FieldTable<DungeonWatchVodData>& DungeonWatchVodData::JsonFields() {
    static const auto table = FieldTable<DungeonWatchVodData>("DungeonWatchVodData")
                                  .Field("watchVodBonusExpCount", &DungeonWatchVodData::watchVodBonusExpCount)
                                  .Field("watchVodBonusSoulCount", &DungeonWatchVodData::watchVodBonusSoulCount)
                                  .Field("watchVodRandomItemCount", &DungeonWatchVodData::watchVodRandomItemCount);
    return table;
}

}  // namespace userdata
