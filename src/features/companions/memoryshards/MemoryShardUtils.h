#pragma once

#include <cstdint>

namespace config {
class DungeonConfig;
class MemoryShardConfig;
struct MemoryShardInfo;
}  // namespace config
namespace platform::engine {
class SceneObject;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
struct InventoryData;
}

namespace features {

// The memory shard rules the drop and the screens share, over the shard
// table and the hero's inventory. Nothing here changes either.
struct MemoryShardUtils {
    static constexpr const char* kMirrorTemplatePath = "GUIPrefabs/MemoryShard/MirrorEffectView";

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
    // The mirror's picture for the current hero, made under the parent on
    // its layer; null, logged, without the template or a current hero. A
    // fault of the picture's layout is logged and the picture stays.
    static platform::engine::SceneObject* InstantiateMirrorVisual(const platform::inject::InjectionBinder& binder,
                                                                  platform::engine::SceneObject& parent, int32_t mirrorId);
};

}  // namespace features
