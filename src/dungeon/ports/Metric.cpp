/*
 * Builds the progression record by copying the hero's and node's ids, while the hero and dungeon
 * table are kept as plain pointers it does not own.
 */
#include "dungeon/ports/Metric.h"

#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

DefaultPlayerProgressionData::DefaultPlayerProgressionData(const userdata::MainCharacterData& mainCharacterData,
                                                           int32_t nodeId, const config::DungeonConfig& dungeonConfig)
    : hero(&mainCharacterData), dungeons(&dungeonConfig), heroGroupId(mainCharacterData.groupId), heroSubId(mainCharacterData.subId), nodeId(nodeId) {
    // Null means no such node; mapId then keeps its member initializer.
    if (const config::Dungeon* node = dungeonConfig.GetDungeonInfo(nodeId)) mapId = node->mapId;
}

}  // namespace dungeon
