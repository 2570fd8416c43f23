#pragma once

#include <cstdint>

namespace config {
class DungeonConfig;
class MemoryShardConfig;
struct MemoryShardInfo;
}  // namespace config
namespace userdata {
struct InventoryData;
}

namespace features {

// The memory shard rules the drop and the screens share, over the shard
// table and the hero's inventory. Nothing here changes either.
struct MemoryShardUtils {
    // mirror id × 1000 + shard number: the collected record's id and key.
    static int32_t MirrorIdAndShardToCollectId(int32_t mirrorId, int32_t shardId);
    // The one shard a node offers: the first in table order whose node is
    // the dungeon and whose mirror is available; null when none. Offered
    // also when the hero has it.
    static const config::MemoryShardInfo* GetShardCanDropByDungeon(int32_t nodeId,
                                                                   const config::MemoryShardConfig& memoryShardConfig,
                                                                   const config::DungeonConfig& dungeons);
    static bool IsShardCollected(const userdata::InventoryData& inventory, const config::MemoryShardInfo& shard);
    // Available, with at least one shard, every one of them collected.
    static bool IsMirrorUnlocked(const config::MemoryShardConfig& memoryShardConfig,
                                 const userdata::InventoryData& inventory, int32_t mirrorId);
};

}  // namespace features
