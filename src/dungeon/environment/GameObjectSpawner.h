#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "dungeon/spawn/MobSpawnInfo.h"

namespace platform::engine {
class SceneObject;
}

namespace dungeon {

// The battle's monster spawner as the stage parts use it. A spawn happens
// later; onSpawnSuccess gets the monster's scene object and its ticket.
class GameObjectSpawner {
public:
    using SpawnSuccess = std::function<void(platform::engine::SceneObject&, int32_t ticketId)>;

    virtual ~GameObjectSpawner() = default;
    // id: group id, sub id and level joined by "_".
    virtual void SpawnMonster(const std::string& id, float spawnX, float spawnY, SpawnSource spawnSource,
                              SpawnSuccess onSpawnSuccess) = 0;
};

}  // namespace dungeon
