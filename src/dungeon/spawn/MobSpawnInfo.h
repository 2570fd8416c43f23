#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "skills/assembly/SceneObjectSpawner.h"
#include "platform/engine/Vector3.h"

namespace config {
class MonsterData;
}

namespace dungeon {

using skills::SpawnSource;

// One spawn request. Ready-made monster data, when given, is what the spawn
// builds; otherwise it builds the monster of group id, sub id and level. A
// request from monster data carries group id, sub id and level 0 and ticket
// 0. No part of the game sends MimicSystem; readers treat it like any source
// other than Dungeon_System.
struct MobSpawnInfo {
    static constexpr const char* SPAWNER = "spawner";

    platform::engine::Vector3 position{};
    int32_t groupId = 0;
    int32_t subId = 0;
    int32_t level = 0;
    // The spawn ticket; 0 for none.
    int32_t ticketId = 0;
    SpawnSource spawnSource = SpawnSource::Dungeon_System;
    std::shared_ptr<config::MonsterData> monsterData;

    MobSpawnInfo() = default;
    MobSpawnInfo(platform::engine::Vector3 position, int32_t groupId, int32_t subId, int32_t level, int32_t ticketId,
                 SpawnSource spawnSource)
        : position(position), groupId(groupId), subId(subId), level(level), ticketId(ticketId), spawnSource(spawnSource) {}
    MobSpawnInfo(platform::engine::Vector3 position, int32_t groupId, int32_t subId, int32_t level)
        : MobSpawnInfo(position, groupId, subId, level, 0, SpawnSource::Dungeon_System) {}
    MobSpawnInfo(platform::engine::Vector3 position, std::shared_ptr<config::MonsterData> monsterData)
        : position(position), monsterData(std::move(monsterData)) {}

    static MobSpawnInfo FromMonsterData(platform::engine::Vector3 position,
                                        std::shared_ptr<config::MonsterData> monsterData,
                                        SpawnSource spawnSource) {
        MobSpawnInfo info(position, std::move(monsterData));
        info.spawnSource = spawnSource;
        return info;
    }
};

}  // namespace dungeon
