#pragma once

#include <functional>
#include <string>

#include "skills/engine/EngineTypes.h"

namespace skills {

// Places a monster for a skill; the battle world implements it.
class MonsterSpawner {
public:
    // Called once the monster's scene object exists, possibly later than the
    // spawn request.
    using OnSpawnSuccess = std::function<void(platform::engine::SceneObject* monster, int value)>;

    virtual ~MonsterSpawner() = default;

    virtual void Spawn(const std::string& id, float x, float y, OnSpawnSuccess onSpawnSuccess) = 0;
};

}  // namespace skills
