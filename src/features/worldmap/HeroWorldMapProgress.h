#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "dungeon/ports/WorldMapProgress.h"

namespace config {
class ConfigManager;
class WorldMapClearMetric;
}  // namespace config
namespace userdata {
struct WorldMapData;
}

namespace features {

// The current hero's world-map progress as a run's end and the win popup
// reach it: the world map's rules (config::WorldMapUtils) over the hero's
// record and the dungeon table. Without a hero record or a table a win or
// loss changes nothing, the next node is 0 and no node is valid.
class HeroWorldMapProgress final : public dungeon::WorldMapProgress, public dungeon::WorldMapNodes {
public:
    using WorldMapSource = std::function<userdata::WorldMapData*()>;
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    // The metric must outlive the progress.
    HeroWorldMapProgress(WorldMapSource worldMap, ConfigSource configManager, config::WorldMapClearMetric& metric)
        : worldMap(std::move(worldMap)), configManager(std::move(configManager)), metric(metric) {}

    void ClearDungeonAndUnLockNextDungeon(int32_t nodeId, int32_t star) override;
    void UpdateLoseProgress(int32_t nodeId) override;
    // 0 for a node the table lacks.
    int32_t GetNextNodeId(int32_t nodeId) override;
    bool NextNodeIsValid(int32_t nodeId) override;
    userdata::NodeStatus GetNodeStatus(int32_t nodeId) override;

private:
    WorldMapSource worldMap;
    ConfigSource configManager;
    config::WorldMapClearMetric& metric;
};

}  // namespace features
