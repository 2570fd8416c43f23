/*
 * Loads memory shards, mirrors and clips, and indexes them for look-ups by mirror, shard and
 * dungeon. The post-load step fills the indexes with pointers into the loaded maps. The mirror,
 * shard list and dungeon drop queries rely on those indexes, so they need that step to have run.
 */
#include "config/economy/collection/MemoryShardConfig.h"

#include <algorithm>

#include "config/economy/WorldMapUtils.h"
#include "config/registry/MakeTableType.h"

namespace config {

const FieldTable<MemoryShardInfo>& MemoryShardInfo::JsonFields() {
    using S = MemoryShardInfo;
    static const auto fields = FieldTable<S>("MemoryShardInfo")
                                   .Field("mirror", &S::mirror)
                                   .Field("shard", &S::shard)
                                   .Field("node", &S::node)
                                   .Field("rate", &S::rate)
                                   .Field("texturePath", &S::texturePath);
    return fields;
}

const FieldTable<MirrorInfo>& MirrorInfo::JsonFields() {
    using S = MirrorInfo;
    static const auto fields = FieldTable<S>("MirrorInfo")
                                   .Field("mirror", &S::mirror)
                                   .Field("nameLocalize", &S::nameLocalize)
                                   .Field("storyLocalize", &S::storyLocalize)
                                   .Field("available", &S::available);
    return fields;
}

const FieldTable<ClipInfo>& ClipInfo::JsonFields() {
    using S = ClipInfo;
    static const auto fields = FieldTable<S>("ClipInfo")
                                   .Field("id", &S::id)
                                   .Field("available", &S::available)
                                   .Field("localizeName", &S::localizeName)
                                   .Field("clipName", &S::clipName);
    return fields;
}

const TableType& MemoryShardConfig::Type() {
    static const TableType type = MakeTableType<MemoryShardConfig>("MemoryShardConfig");
    return type;
}

const FieldTable<MemoryShardConfig>& MemoryShardConfig::JsonFields() {
    using S = MemoryShardConfig;
    static const auto fields = FieldTable<S>("MemoryShardConfig")
                                   .Field("shards", &S::shards)
                                   .Field("mirrors", &S::mirrors)
                                   .Field("clips", &S::clips);
    return fields;
}

void MemoryShardConfig::OnMapValue(const std::string&) {
    // Emptying the indexes first keeps a repeated load from leaving old pointers or listing rows
    // twice. The pointers refer to rows inside the maps, so this step must run again whenever the
    // maps change.
    mirrorToShardList.clear();
    m_mirror.clear();
    clipInfos.clear();
    // Each mirror's shards are listed in the order the table is walked, not sorted by shard
    // number.
    for (const auto& [key, shard] : shards) mirrorToShardList[shard.mirror].push_back(&shard);
    for (const auto& [key, clip] : clips) clipInfos.push_back(&clip);
    // The order of clips sharing an id is unspecified, because this sort is not stable.
    std::sort(clipInfos.begin(), clipInfos.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
    for (const auto& [key, mirror] : mirrors) m_mirror.push_back(&mirror);
    std::sort(m_mirror.begin(), m_mirror.end(), [](const auto* a, const auto* b) { return a->mirror < b->mirror; });
}

// Mirrors that are not available are returned as well, so callers check that flag themselves. An
// unknown mirror gives null.
const MirrorInfo* MemoryShardConfig::GetMirrorInfo(int32_t mirror) const {
    for (const auto* info : m_mirror) {
        if (info->mirror == mirror) return info;
    }
    return nullptr;
}

std::vector<const MemoryShardInfo*> MemoryShardConfig::GetListShardInfos(int32_t mirror) const {
    const auto found = mirrorToShardList.find(mirror);
    // Returns a copy of the pointer list, so the caller may reorder it freely, while the rows
    // still belong to the table. A mirror without shards gives an empty list.
    return found == mirrorToShardList.end() ? std::vector<const MemoryShardInfo*>{} : found->second;
}

const MemoryShardInfo* MemoryShardConfig::GetShardInfo(int32_t mirror, int32_t shard) const {
    // Searches the table itself and not the per-mirror index, matching on both numbers because the
    // shard number is compared only within its mirror.
    return FindFirst(shards, [&](const auto& info) { return info.mirror == mirror && info.shard == shard; });
}

const MemoryShardInfo* MemoryShardConfig::GetShardDropByDungeon(int32_t nodeId, const DungeonConfig& dungeons) const {
    for (const auto& [key, shard] : shards) {
        int32_t dungeonId = 0;
        // The shard stores its node as something to be resolved against the dungeon table, so it
        // is parsed before the ids are compared. A node that can't be parsed skips the shard.
        if (!WorldMapUtils::ParseToNodeId(shard.node, dungeons, dungeonId) || dungeonId != nodeId) continue;
        const MirrorInfo* mirror = GetMirrorInfo(shard.mirror);
        // A matching shard whose mirror is missing or unavailable doesn't end the search. If two
        // shards drop at node 12 and only the second one's mirror is available, the second is
        // returned. The rate plays no part in the choice.
        if (mirror && mirror->available) return &shard;
    }
    return nullptr;
}

}  // namespace config
