/*
 * Maps the JSON keys NodeId and PosOnXAxis to the two private fields through one static table,
 * built on the first call and shared afterwards.
 */
#include "dungeon/corpse/DeathPosition.h"

#include "platform/json/FieldTable.h"

namespace dungeon::corpse {

const platform::json::FieldTable<DeathPosition>& DeathPosition::JsonFields() {
    static const auto fields = platform::json::FieldTable<DeathPosition>("DeathPosition")
                                   .Field("NodeId", &DeathPosition::nodeId)
                                   .Field("PosOnXAxis", &DeathPosition::posOnXAxis);
    return fields;
}

}  // namespace dungeon::corpse
