#pragma once

#include <cstdint>
#include <string_view>

namespace config {

class DungeonConfig;

struct WorldMapUtils {
    // The dungeon id of a node key: the map id, the node order and a
    // ScenarioDifficulty member name joined by "_" ("1_3_NORMAL"). Any
    // failure (too few parts, a part that does not parse, no such node) is
    // logged as "Parse node id error: " and the reason, sets `nodeID` to 0
    // and answers false.
    static bool ParseToNodeId(std::string_view nodeIdString, const DungeonConfig& dungeons, int32_t& nodeID);
};

}  // namespace config
