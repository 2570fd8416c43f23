#include "features/companions/memoryshards/MemoryShardUtils.h"

#include "config/economy/collection/MemoryShardConfig.h"
#include "userdata/records/InventoryData.h"

namespace features {

int32_t MemoryShardUtils::MirrorIdAndShardToCollectId(int32_t mirrorId, int32_t shardId) {
    return userdata::MemoryShardCollectData{mirrorId, shardId}.collectID();
}

const config::MemoryShardInfo* MemoryShardUtils::GetShardCanDropByDungeon(
    int32_t nodeId, const config::MemoryShardConfig& memoryShardConfig, const config::DungeonConfig& dungeons) {
    return memoryShardConfig.GetShardDropByDungeon(nodeId, dungeons);
}

bool MemoryShardUtils::IsShardCollected(const userdata::InventoryData& inventory, const config::MemoryShardInfo& shard) {
    return inventory.HasCollectedShard(shard.mirror, shard.shard);
}

bool MemoryShardUtils::IsMirrorUnlocked(const config::MemoryShardConfig& memoryShardConfig,
                                        const userdata::InventoryData& inventory, int32_t mirrorId) {
    const config::MirrorInfo* mirror = memoryShardConfig.GetMirrorInfo(mirrorId);
    if (mirror == nullptr || !mirror->available) return false;
    const auto shards = memoryShardConfig.GetListShardInfos(mirrorId);
    if (shards.empty()) return false;
    for (const config::MemoryShardInfo* shard : shards)
        if (!IsShardCollected(inventory, *shard)) return false;
    return true;
}

}  // namespace features
