#pragma once

#include "skills/assembly/SceneObjectSpawner.h"

namespace dungeon {

// The battle's monster spawner, as the stage parts and the battle's skills
// alike reach it.
using GameObjectSpawner = skills::SceneObjectSpawner;

}  // namespace dungeon
