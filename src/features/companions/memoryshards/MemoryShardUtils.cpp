/*
 * Answers questions about shards from the table and the inventory passed in, and builds the
 * picture of a mirror. The queries keep no state and leave the lookups to those two objects.
 * InstantiateMirrorVisual instead gathers the hero, the table and the assets itself, and hands
 * them to a MirrorEffectView that does the layout.
 */
#include "features/companions/memoryshards/MemoryShardUtils.h"

#include "config/economy/collection/MemoryShardConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "features/companions/memoryshards/MirrorEffectView.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace features {

int32_t MemoryShardUtils::MirrorIdAndShardToCollectId(int32_t mirrorId, int32_t shardId) {
    // A temporary record computes the id, so the formula stays in one place. Mirror 1001 and shard
    // 3 give 1001003; a shard number of 1000 would run into the next mirror's ids.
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
    // A mirror that the table doesn't know counts as locked, just like an unavailable one.
    if (mirror == nullptr || !mirror->available) return false;
    const auto shards = memoryShardConfig.GetListShardInfos(mirrorId);
    // With no shards the loop below would find nothing missing and report the mirror as unlocked.
    if (shards.empty()) return false;
    for (const config::MemoryShardInfo* shard : shards)
        if (!IsShardCollected(inventory, *shard)) return false;
    return true;
}

platform::engine::SceneObject* MemoryShardUtils::InstantiateMirrorVisual(const platform::inject::InjectionBinder& binder,
                                                                         platform::engine::SceneObject& parent,
                                                                         int32_t mirrorId) {
    // Checked before anything is made, so this failure leaves no object under the parent.
    const userdata::MainCharacterData* hero = CurrentHero();
    if (hero == nullptr) {
        core::DLog::LogError("No current hero: the mirror cannot be shown");
        return nullptr;
    }
    platform::engine::SceneObject* visual =
        MakeTemplateUnder(&binder, kMirrorTemplatePath, parent);
    if (visual == nullptr) return nullptr;
    auto* view = visual->GetComponent<MirrorEffectView>();
    if (view == nullptr) {
        core::DLog::LogError("The mirror template has no MirrorEffectView");
        return visual;
    }
    // A missing manager, table or loader does not stop the call: the view gets null, and
    // UpdateTexture logs that and skips the layout.
    const auto configs = binder.TryGet<config::ConfigManager>();
    const auto table = configs ? configs->GetConfig<config::MemoryShardConfig>() : nullptr;
    const auto resources = binder.TryGet<core::ResourcesLoader>();
    // Both fields must be set before UpdateTexture, which reads them.
    view->shards = table;
    view->assets = resources ? &resources->Assets() : nullptr;
    view->UpdateTexture(hero->groupId, hero->subId, mirrorId);
    return visual;
}

}  // namespace features
