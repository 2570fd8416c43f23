#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "helpers/EnumNames.h"

namespace platform::engine {
class SceneObject;
}

namespace skills {

// Who asked for a monster to be spawned.
enum class SpawnSource : int32_t { Dungeon_System = 0, Skill = 1, MimicSystem = 2 };

constexpr auto EnumNames(SpawnSource) {
    using E = SpawnSource;
    return helpers::MakeEnumNames<E>("SpawnSource", {
        {E::Dungeon_System, "Dungeon_System"},
        {E::Skill, "Skill"},
        {E::MimicSystem, "MimicSystem"},
    });
}

// The dungeon's monster spawner as the battle's skills reach it; the dungeon
// runtime implements it.
class SceneObjectSpawner {
public:
    // Called with the monster's scene object and its spawn ticket id once the
    // monster entity exists.
    using OnSpawnSuccess = std::function<void(platform::engine::SceneObject* monster, int ticketId)>;

    virtual ~SceneObjectSpawner() = default;

    virtual void SpawnMonster(const std::string& id, float x, float y, SpawnSource spawnSource,
                              OnSpawnSuccess onSpawnSuccess) = 0;
};

}  // namespace skills
