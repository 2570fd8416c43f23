#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/registry/ConfigWithCharacter.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

class DungeonConfig;

// A shard of a memory mirror, dropped by one world-map node.
struct MemoryShardInfo {
    int32_t mirror = 0;
    // The shard's number within its mirror.
    int32_t shard = 0;
    // The node key: map id, node order and difficulty name joined by "_".
    std::string node;
    // Drop chance in percent when the node's dungeon is won.
    int32_t rate = 0;
    ConfigWithCharacter texturePath;

    static const FieldTable<MemoryShardInfo>& JsonFields();

    std::string GetTexturePath(int32_t groupId, int32_t subId) const { return texturePath.GetInfo(groupId, subId); }
};

struct MirrorInfo {
    int32_t mirror = 0;
    std::string nameLocalize;
    ConfigWithCharacter storyLocalize;
    // The mirror is open and its shards can drop.
    bool available = false;

    static const FieldTable<MirrorInfo>& JsonFields();

    std::string GetStoryLocalize(int32_t groupId, int32_t subId) const { return storyLocalize.GetInfo(groupId, subId); }
};

// A story video, played from the resource folder "VideoClip/".
struct ClipInfo {
    int32_t id = 0;
    bool available = false;
    std::string localizeName;
    std::string clipName;

    static const FieldTable<ClipInfo>& JsonFields();
};

// The memory mirrors, the shards that complete them and the story clips.
// The post-load step lists each mirror's shards in table order and sorts the
// mirrors by id and the clips by id (neither sort is stable).
class MemoryShardConfig : public IConfig {
public:
    OrderedMap<MemoryShardInfo> shards;
    OrderedMap<MirrorInfo> mirrors;
    OrderedMap<ClipInfo> clips;

    MemoryShardConfig() = default;
    MemoryShardConfig(const MemoryShardConfig&) = delete;
    MemoryShardConfig& operator=(const MemoryShardConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<MemoryShardConfig>& JsonFields();

    void OnMapValue(const std::string& content) override;

    const std::vector<const MirrorInfo*>& GetMirrorInfos() const { return m_mirror; }
    // The first mirror of that id in the sorted list, or null.
    const MirrorInfo* GetMirrorInfo(int32_t mirror) const;
    // The mirror's shards in table order; empty when it has none.
    std::vector<const MemoryShardInfo*> GetListShardInfos(int32_t mirror) const;
    // The first shard of the mirror and number in table order, or null.
    const MemoryShardInfo* GetShardInfo(int32_t mirror, int32_t shard) const;
    // The first shard in table order whose node resolves, through the
    // dungeon table, to that dungeon id and whose mirror exists and is
    // available; null when none. A node that does not resolve is logged.
    const MemoryShardInfo* GetShardDropByDungeon(int32_t nodeId, const DungeonConfig& dungeons) const;
    const std::vector<const ClipInfo*>& GetClipInfos() const { return clipInfos; }

private:
    std::map<int32_t, std::vector<const MemoryShardInfo*>> mirrorToShardList;
    std::vector<const MirrorInfo*> m_mirror;
    std::vector<const ClipInfo*> clipInfos;
};

}  // namespace config
