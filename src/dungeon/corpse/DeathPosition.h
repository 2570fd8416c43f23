#pragma once

#include <cstdint>

#include "platform/json/JsonFwd.h"

namespace dungeon::corpse {

// Where a hero fell: the world-map node and the whole part of its x.
class DeathPosition {
public:
    DeathPosition() = default;
    DeathPosition(int32_t nodeId, int32_t posOnXAxis) : nodeId(nodeId), posOnXAxis(posOnXAxis) {}

    int32_t NodeId() const { return nodeId; }
    int32_t PosOnXAxis() const { return posOnXAxis; }

    // "NodeId", "PosOnXAxis".
    static const platform::json::FieldTable<DeathPosition>& JsonFields();

private:
    int32_t nodeId = 0;
    int32_t posOnXAxis = 0;
};

}  // namespace dungeon::corpse
