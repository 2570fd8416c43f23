#pragma once

#include <functional>
#include <string>

#include "skills/engine/EngineTypes.h"

namespace skills {

class Character;
class SpawnMonster;

// Places a monster for a skill; the battle world implements it.
class MonsterSpawner {
public:
    // Called once the monster's scene object exists, possibly later than the
    // spawn request.
    using OnSpawnSuccess = std::function<void(platform::engine::SceneObject* monster, int value)>;

    virtual ~MonsterSpawner() = default;

    virtual void Spawn(const std::string& id, float x, float y, OnSpawnSuccess onSpawnSuccess) = 0;
};

// The id of the monster a spawn frame summons for its caster: a frame that
// names a group and sub-id alone summons at the caster's level (a caster
// without fighter data leaves the id as it is).
std::string SummonedMonsterId(const SpawnMonster& spawn, const Character* caster);

}  // namespace skills
