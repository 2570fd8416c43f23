/*
 * Maps the crafting record and its crafts under way to JSON through tables that are built once, on
 * first use.
 */
#include "userdata/records/CraftingData.h"

#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

const FieldTable<CraftItemProgress>& CraftItemProgress::JsonFields() {
    static const auto table = FieldTable<CraftItemProgress>("CraftItemProgress")
                                  .Field("recipeId", &CraftItemProgress::recipeId)
                                  .Field("visualId", &CraftItemProgress::visualId)
                                  .Field("startTime", &CraftItemProgress::startTime);
    return table;
}

// The items are written through CraftItemProgress's own table, so a field added to a craft must be
// listed there to be saved.
const FieldTable<CraftingData>& CraftingData::JsonFields() {
    static const auto table = FieldTable<CraftingData>("CraftingData")
                                  .Field("items", &CraftingData::items)
                                  .Field("initRewardsClaimed", &CraftingData::initRewardsClaimed);
    return table;
}

}  // namespace userdata
