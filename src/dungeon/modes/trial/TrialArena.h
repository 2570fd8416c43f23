#pragma once

#include <cstdint>
#include <set>

#include "battle/camera/CameraData.h"

namespace core {
class Entity;
class EntityWorld;
}  // namespace core

namespace dungeon {

struct SpawnMonsterSignal;

// The practice battleground every trial fights in: one training monster at
// a time, standing alternately at x = 14 and x = 2; when one dies the next
// one comes. Its skills never update. The hero's attack damage is fixed at
// 100 and the camera stays between -3 and 20. Deaths of anything but a
// training monster (the hero, pets, summons) are left to the battle.
class TrialArena {
public:
    static constexpr int32_t kTrainingMonsterGroupId = 1003;
    static constexpr int32_t kTrainingMonsterSubId = 1;
    static constexpr int32_t kTrainingMonsterLevel = 2;
    static constexpr float kSpawnPointsX[] = {14.0f, 2.0f};
    static constexpr float kGateX = 20.0f;
    static constexpr float kCameraLeft = -3.0f;
    static constexpr float kCameraRight = 20.0f;
    static constexpr float kHeroAttackDamage = 100.0f;

    explicit TrialArena(SpawnMonsterSignal& spawnMonster) : spawnMonster(spawnMonster) {}

    // Asks for the next training monster at the next spawn point.
    void SpawnMonster();
    // A training monster's death: it dies at once (InstantKill) and the
    // next one is asked for.
    void OnEntityDeath(core::Entity& entity);
    bool IsTrainingMonster(int32_t entityId) const { return trainingMonsters.contains(entityId); }

    // The given bounds with the arena's left and right sides in use.
    static battle::CameraBoundariesData Bounds(battle::CameraBoundariesData boundaries);
    // Every allied fighter's base and current attack damage become 100.
    static void ModifyMainStat(core::EntityWorld& world);

private:
    SpawnMonsterSignal& spawnMonster;
    int32_t index = 0;
    std::set<int32_t> trainingMonsters;
};

}  // namespace dungeon
