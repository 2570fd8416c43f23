/*
 * Resolves the object paths that the template gave the arena and raid layouts into handles, and
 * deals out the raid's spawn positions from a pool.
 */
#include "config/dungeon/level/ModeInspectors.h"

#include "core/Errors.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/SceneObject.h"

namespace config {

void ArenaConfigInspector::ResolveReferences() {
    DungeonConfigInspector::ResolveReferences();
    EnemySpawnPosition = ResolvePath(enemySpawnPositionPath);
}

void RaidConfigInspector::ResolveReferences() {
    DungeonConfigInspector::ResolveReferences();
    // Emptied first so that resolving again does not list the companions twice.
    CompanionSpawnPositions.clear();
    for (const auto& path : companionSpawnPositionPaths) CompanionSpawnPositions.push_back(ResolvePath(path));
}

platform::engine::Vector3 RaidConfigInspector::GetSpawnPositon(platform::engine::Random& battleRandom) {
    // With two companions the pool starts with three positions, and the fourth call fills it
    // again. Positions are copied at filling time, so an object that moves later counts only from
    // the next refill.
    if (!spawnPositions || spawnPositions->empty()) {
        spawnPositions.emplace();
        spawnPositions->push_back(HeroPositionValue());
        for (const auto& companion : CompanionSpawnPositions) {
            const auto* object = companion.Get();
            if (!object) throw core::NullReferenceError("CompanionSpawnPositions is null");
            spawnPositions->push_back(object->GetTransform().Position());
        }
    }
    const int32_t index = battleRandom.Range(0, static_cast<int32_t>(spawnPositions->size()));
    const platform::engine::Vector3 position = (*spawnPositions)[static_cast<std::size_t>(index)];
    // Removing the drawn entry is what prevents a repeat within one filling.
    spawnPositions->erase(spawnPositions->begin() + index);
    return position;
}

}  // namespace config
