#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/dungeon/level/DungeonConfigInspector.h"

namespace platform::engine {
class Random;
}

namespace config {

// The arena's ground: the layout and where the opponent starts.
class ArenaConfigInspector final : public DungeonConfigInspector {
public:
    platform::engine::ObjectHandle EnemySpawnPosition;
    // As the template writes it: the path of the opponent's position object.
    std::string enemySpawnPositionPath;

protected:
    void ResolveReferences() override;
};

// The raid's room: the layout and the positions of the companions.
class RaidConfigInspector final : public DungeonConfigInspector {
public:
    std::vector<platform::engine::ObjectHandle> CompanionSpawnPositions;
    // As the template writes them: the paths of the companions' position
    // objects.
    std::vector<std::string> companionSpawnPositionPaths;

    // A position not handed out since the pool was last filled (with the
    // hero's position, then the companions' in order), drawn with the
    // battle's generator; the pool refills once it is used up.
    platform::engine::Vector3 GetSpawnPositon(platform::engine::Random& battleRandom);

protected:
    void ResolveReferences() override;

private:
    std::optional<std::vector<platform::engine::Vector3>> spawnPositions;
};

}  // namespace config
