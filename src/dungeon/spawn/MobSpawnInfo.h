#pragma once

#include <cstdint>
#include <memory>

#include "skills/assembly/SceneObjectSpawner.h"
#include "platform/engine/Vector3.h"

namespace config {
class MonsterData;
}

namespace dungeon {

using skills::SpawnSource;

// One spawn request. A request from prepared monster data carries group id,
// sub id and level 0 and ticket 0.
struct MobSpawnInfo {
    platform::engine::Vector3 position{};
    int32_t groupId = 0;
    int32_t subId = 0;
    int32_t level = 0;
    int32_t ticketId = 0;
    SpawnSource spawnSource = SpawnSource::Dungeon_System;
    std::shared_ptr<config::MonsterData> monsterData;

    static MobSpawnInfo FromMonsterData(platform::engine::Vector3 position,
                                        std::shared_ptr<config::MonsterData> monsterData,
                                        SpawnSource spawnSource) {
        MobSpawnInfo info;
        info.position = position;
        info.spawnSource = spawnSource;
        info.monsterData = std::move(monsterData);
        return info;
    }
};

}  // namespace dungeon
