#pragma once

#include <cstdint>
#include <map>

#include "skills/assembly/SceneObjectSpawner.h"

namespace core {
class Entity;
}

namespace dungeon {

// The enemies killed in the run, by the source that spawned them, and the
// bosses among them. Deaths of every reason count, summoned monsters too
// (under their own source).
class DungeonMonsterKilledManager {
public:
    // Counts a dead enemy (group "e"); any other entity is ignored.
    void DamageCalculationSystemOnEntityDeathEvent(core::Entity& entity);

    int32_t GetListMonsterKilled() const;
    // Kills of monsters the dungeon itself spawned.
    int32_t GetListMonsterKilledExcluteSpawner() const;
    int32_t GetBossKilled() const { return bossKilled; }
    int32_t GetMonsterKilledExcludeBoss() const { return GetListMonsterKilled() - bossKilled; }

    std::map<skills::SpawnSource, int32_t> dictionary;
    int32_t bossKilled = 0;
};

}  // namespace dungeon
