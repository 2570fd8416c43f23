#pragma once

#include <cstdint>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "userdata/records/WorldMapRecords.h"

namespace features {

// Rewrites the world-map progress of the current (test) account's hero:
// every locked node unlocked, every node or one node given `star`. Its
// controls set `star` (a status list) and `nodeId` (an input) before each
// operation. Nothing is saved by the operations themselves.
class WorldMapTest final : public platform::engine::Component {
public:
    userdata::NodeStatus star = userdata::NodeStatus::THREE_STAR;
    int32_t nodeId = 1;
    platform::engine::ObjectHandle PopupList, lb_star, input_nodeId, btn_unlockAll, btn_starAll, btn_starNode;
    dungeon::ControlLinks links;

    // Every world-map dungeon's node that is locked becomes unlocked; nodes
    // with stars keep them.
    void UnlockAllNode();
    void SetStarToAllNode();
    // Only a node of a dungeon the table knows (world map or tutorial);
    // "Node ID doesn't exist!" is logged for any other.
    void SetStarToNode();

private:
    void Start() override;
    // Reads `star` and `nodeId` from the controls; throws core::FormatError
    // for a node id that is no whole number or a status that is none.
    void ReadControls();
};

}  // namespace features
