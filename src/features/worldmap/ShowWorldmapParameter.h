#pragma once

#include <cstdint>

#include "config/enums/WorldMapEnums.h"

namespace config {
class DungeonConfig;
}
namespace userdata {
struct WorldMapData;
}

namespace features {

// How the world map opens: on which node (computed once, when made),
// whether the node's info popup opens over it, and whether the way back to
// the hub may show an interstitial ad.
class ShowWorldmapParameter {
public:
    // `currentAdventureNode` is the node of the last adventure run entered,
    // -1 before the first. CurrentNode before any run becomes HighestNode:
    // the highest unlocked or cleared node of the record (the current node
    // when it has none); SpecificNode opens on `specificNodeId`.
    ShowWorldmapParameter(config::ShowWorldMapType type, bool showInfo, int32_t specificNodeId,
                          bool enableInterstitialAds, const userdata::WorldMapData& worldMapData,
                          const config::DungeonConfig& dungeons, int32_t currentAdventureNode);

    config::ShowWorldMapType type;
    bool showInfo;
    int32_t specificNodeId;
    bool enableInterstitialAds;

    int32_t GetNodeTarget() const { return nodeTarget; }
    bool ShowInfo() const { return showInfo; }
    bool EnableInterstitialAds() const { return enableInterstitialAds; }

private:
    int32_t GenerateNodeTarget(const userdata::WorldMapData& worldMapData, const config::DungeonConfig& dungeons,
                               int32_t currentAdventureNode);

    int32_t nodeTarget = 0;
};

}  // namespace features
