#pragma once

#include <string>

#include "dungeon/environment/GameObjectSpawner.h"

namespace devtools {

// The spawner of the stage benches: it builds no monster and never answers,
// but logs each request as "Spawn <id> at (<x>, <y>)", so a trigger's
// batches show in the log.
class BenchSpawner final : public dungeon::GameObjectSpawner {
public:
    void SpawnMonster(const std::string& id, float x, float y, skills::SpawnSource spawnSource,
                      OnSpawnSuccess onSpawnSuccess) override;
};

}  // namespace devtools
