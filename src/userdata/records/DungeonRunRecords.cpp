#include "userdata/records/DungeonRunRecords.h"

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

const FieldTable<DungeonWatchVodData>& DungeonWatchVodData::JsonFields() {
    static const auto table = FieldTable<DungeonWatchVodData>("DungeonWatchVodData")
                                  .Field("watchVodBonusExpCount", &DungeonWatchVodData::watchVodBonusExpCount)
                                  .Field("watchVodBonusSoulCount", &DungeonWatchVodData::watchVodBonusSoulCount)
                                  .Field("watchVodRandomItemCount", &DungeonWatchVodData::watchVodRandomItemCount);
    return table;
}

}  // namespace userdata
