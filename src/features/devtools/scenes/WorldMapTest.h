#pragma once

#include <cstdint>

#include "platform/engine/scene/Component.h"
#include "userdata/records/WorldMapRecords.h"

namespace config {
class DungeonConfig;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// A developer's rewrite of the current hero's world-map progress: every
// node unlocked, or one or every node given the status `star`. The
// operations act on the account registered now (a test scene's own in the
// developer scenes) and save nothing themselves.
class WorldMapTest final : public platform::engine::Component {
public:
    userdata::NodeStatus star = userdata::NodeStatus::THREE_STAR;
    int32_t nodeId = 0;

    // Every locked node of the dungeon table becomes unlocked; the others
    // keep their status, stars included.
    void UnlockAllNode();
    void SetStarToAllNode();
    // Logs "Node ID doesn't exist!" and changes nothing for an id the
    // dungeon table does not know.
    void SetStarToNode();

    // The same on a given hero and dungeon table.
    static void UnlockAllNode(userdata::MainCharacterData& hero, const config::DungeonConfig& dungeons);
    static void SetStarToAllNode(userdata::MainCharacterData& hero, const config::DungeonConfig& dungeons,
                                 userdata::NodeStatus star);
    static void SetStarToNode(userdata::MainCharacterData& hero, const config::DungeonConfig& dungeons, int32_t nodeId,
                              userdata::NodeStatus star);
};

}  // namespace features
