/*
 * Passes a skill's monster request on to the scene's spawner, adding the skill source mark and
 * moving the success callback along with it.
 */
#include "skills/assembly/DefaultMonsterSpawner.h"

#include <utility>

#include "core/NotNullReference.h"

namespace skills {

DefaultMonsterSpawner::DefaultMonsterSpawner(SceneObjectSpawner* spawner) : spawner(spawner) {
    core::NotNullReference::Check(spawner, "spawner");
}

void DefaultMonsterSpawner::Spawn(const std::string& id, float x, float y, OnSpawnSuccess onSpawnSuccess) {
    spawner->SpawnMonster(id, x, y, SpawnSource::Skill, std::move(onSpawnSuccess));
}

}  // namespace skills
