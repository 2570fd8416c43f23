/*
 * Settles which node the world map opens on, once, while the parameter is constructed.
 */
#include "features/worldmap/ShowWorldmapParameter.h"

#include "config/economy/WorldMapUtils.h"

namespace features {

ShowWorldmapParameter::ShowWorldmapParameter(config::ShowWorldMapType type, bool showInfo, int32_t specificNodeId,
                                             bool enableInterstitialAds, const userdata::WorldMapData& worldMapData,
                                             const config::DungeonConfig& dungeons, int32_t currentAdventureNode)
    : type(type), showInfo(showInfo), specificNodeId(specificNodeId), enableInterstitialAds(enableInterstitialAds) {
    // Runs in the body because GenerateNodeTarget reads `type` and `specificNodeId`, which the
    // initializers must have set first.
    nodeTarget = GenerateNodeTarget(worldMapData, dungeons, currentAdventureNode);
}

int32_t ShowWorldmapParameter::GenerateNodeTarget(const userdata::WorldMapData& worldMapData,
                                                  const config::DungeonConfig& dungeons, int32_t currentAdventureNode) {
    // Changes the public `type` itself, so later readers also see HighestNode. With CurrentNode
    // and -1, the target becomes the highest node's id, or stays -1 when the record has none.
    if (type == config::ShowWorldMapType::CurrentNode && currentAdventureNode == -1)
        type = config::ShowWorldMapType::HighestNode;
    switch (type) {
        case config::ShowWorldMapType::HighestNode: {
            const userdata::NodeProgress* highest = config::WorldMapUtils::GetHighestNodeWithHigherOrSameStatus(
                worldMapData, dungeons, userdata::NodeStatus::UNLOCKED);
            return highest ? highest->nodeId : currentAdventureNode;
        }
        // The id is returned as given, without a lookup in `dungeons`.
        case config::ShowWorldMapType::SpecificNode: return specificNodeId;
        case config::ShowWorldMapType::CurrentNode: break;
    }
    return currentAdventureNode;
}

}  // namespace features
