#pragma once

#include <cstdint>
#include <memory>

#include "helpers/EnumNames.h"
#include "platform/engine/Vector3.h"

namespace config {
class MonsterData;
}

namespace dungeon {

// Who asked for a monster.
enum class SpawnSource : int32_t { Dungeon_System = 0, Skill = 1, MimicSystem = 2 };

constexpr auto EnumNames(SpawnSource) {
    using E = SpawnSource;
    return helpers::MakeEnumNames<E>(
        "SpawnSource", {{E::Dungeon_System, "Dungeon_System"}, {E::Skill, "Skill"}, {E::MimicSystem, "MimicSystem"}});
}

// One spawn request. A request from prepared monster data carries group id,
// sub id and level 0 and ticket 0.
struct MobSpawnInfo {
    platform::engine::Vector3 position{};
    int32_t groupId = 0;
    int32_t subId = 0;
    int32_t level = 0;
    int32_t ticketId = 0;
    SpawnSource spawnSource = SpawnSource::Dungeon_System;
    std::shared_ptr<const config::MonsterData> monsterData;

    static MobSpawnInfo FromMonsterData(platform::engine::Vector3 position,
                                        std::shared_ptr<const config::MonsterData> monsterData,
                                        SpawnSource spawnSource) {
        MobSpawnInfo info;
        info.position = position;
        info.spawnSource = spawnSource;
        info.monsterData = std::move(monsterData);
        return info;
    }
};

}  // namespace dungeon
