#pragma once

#include <string>

#include "skills/engine/MonsterSpawner.h"

namespace devtools {

// Spawns nothing and never answers: a skill that waits for its monsters
// never sees them.
class DoNothingMonsterSpawner final : public skills::MonsterSpawner {
public:
    // Logs "Default impl, just do log".
    void Spawn(const std::string& id, float x, float y, OnSpawnSuccess onSpawnSuccess) override;
};

}  // namespace devtools
