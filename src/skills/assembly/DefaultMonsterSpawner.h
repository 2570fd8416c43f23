#pragma once

#include <string>

#include "skills/assembly/SceneObjectSpawner.h"
#include "skills/engine/MonsterSpawner.h"

namespace skills {

// The skills' monster spawner of one battle: puts a skill's minions into the
// dungeon through the dungeon's own spawner, marked as spawned by a skill.
class DefaultMonsterSpawner final : public MonsterSpawner {
public:
    // The spawner must outlive this one. Throws core::NullReferenceError
    // "spawner is null" without one.
    explicit DefaultMonsterSpawner(SceneObjectSpawner* spawner);

    void Spawn(const std::string& id, float x, float y, OnSpawnSuccess onSpawnSuccess) override;

private:
    SceneObjectSpawner* spawner;
};

}  // namespace skills
