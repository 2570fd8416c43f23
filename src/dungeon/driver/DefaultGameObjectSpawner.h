#pragma once

#include <string>

#include "dungeon/environment/GameObjectSpawner.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

struct SpawnMonsterSignal;

// Turns the dungeon's spawn requests (and the skills' summons) into spawn
// signals of the battle world: each request takes a ticket of the current
// stage from the SpawnedMonsterList bound in the scene's binder, and once
// the monster entity exists its ticket is marked spawned and beatable as the
// entity's health says before the caller hears of it. The binder must
// outlive the spawner.
class DefaultGameObjectSpawner final : public GameObjectSpawner {
public:
    // Takes SpawnMonsterSignal from the binder.
    explicit DefaultGameObjectSpawner(platform::inject::InjectionBinder& injectionBinder);

    // Throw core::InvalidOperationError "... is not implemented": the dungeon
    // never spawns these.
    platform::engine::SceneObject* SpawnCharacter();
    platform::engine::SceneObject* SpawnMonster(const std::string& id);

    // id is group id, sub id and level joined by "_" (core::FormatError otherwise); the
    // spawn happens later, through the signal.
    void SpawnMonster(const std::string& id, float spawnX, float spawnY, skills::SpawnSource spawnSource,
                      OnSpawnSuccess onSpawnSuccess) override;

private:
    platform::inject::InjectionBinder& injectionBinder_;
    SpawnMonsterSignal& spawnMonsterSignal_;
};

}  // namespace dungeon
