#pragma once

#include <cstdint>
#include <vector>

#include "skills/engine/EngineTypes.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills {
class Character;
class DefaultRangerSkill;
class EventFrame;
}  // namespace skills

namespace skills::Monster3100 {

// One gate of monster 3100: where it opens, when, and the stream of shots
// it fires from slots stacked up its height.
struct GateOfBabylonConfig {
    enum class Side : int32_t { Front = 1, Behind = -1 };
    enum class Direction : int32_t { Forward = 1, Backward = -1 };

    // Seconds of the skill's clock at which the gate shows.
    float activateTime = 0.0f;
    // From the gate to the first shot's start-up effect.
    float delayActivateGateTime = 0.0f;
    // From a start-up effect to its shot.
    float delayProjectileTime = 0.0f;
    Side gateSide = Side::Front;
    // The shots' horizontal direction.
    Direction gateDirection = Direction::Forward;
    // The gate's centre; its x is taken to the gate's side.
    Vector2 center;
    int32_t spawnerCount = 0;
    // The height the slots are spread over.
    float size = 0.0f;
    int32_t projectileCount = 0;
    // Seconds between two shots.
    float spawnInterval = 0.0f;
    float speed = 0.0f;

    static const platform::json::FieldTable<GateOfBabylonConfig>& JsonFields();
};

// What a gate schedules its copies with: the owning ranged skill (whose
// template frames are set, so what it adds goes to the timeline), its
// caster, and the shot, gate and start-up effect templates.
struct GateOfBabylonDependencies {
    DefaultRangerSkill* baseSkill = nullptr;
    Character* caster = nullptr;
    const EventFrame* projectileEventFrame = nullptr;
    const EventFrame* gateVfxEventFrame = nullptr;
    const EventFrame* startupProjectileVfxEventFrame = nullptr;
};

// A gate of one cast: it puts its effect, its shots' start-up effects and
// its shots on the owning skill's timeline. Every shot takes a slot drawn
// from those not used yet in the current cycle; a cycle starts over once
// every slot was used.
class GateOfBabylon {
public:
    GateOfBabylon(GateOfBabylonConfig config, GateOfBabylonDependencies dependencies);

    // Schedules every shot with its start-up effect, then the gate's
    // effect. Fails with core::InvalidOperationError for a gate that fires
    // without slots, and with core::NullReferenceError without the shot or
    // effect templates it needs.
    void OnCast();

    const std::vector<Vector2>& SpawnerPositions() const { return spawnerPos; }
    // The slots still free in the current cycle.
    const std::vector<Vector2>& FreeSpawnerPositions() const { return tempSpawnerPos; }

    // One battle draw among the free slots; that slot is used.
    Vector2 GetProjectileSpawnPosition(int32_t index);
    // The shot's velocity: along the gate's direction at its speed.
    Vector2 GetProjectileVelocity() const;
    // (-side x centre.x, centre.y): the placement of effects mirrors it by
    // the caster's facing.
    Vector2 GetGateVfxOffset() const;

private:
    void InitSpawners();
    void SpawnStartupProjectileVfx(Vector2 pos, int32_t index);
    void SpawnProjectile(Vector2 pos, int32_t index);
    void SpawnGateVfx();
    // A slot's place as an effect offset: x by the caster's facing.
    Vector2 ConvertToVfxOffset(Vector2 offset) const;

    GateOfBabylonConfig config;
    GateOfBabylonDependencies dependencies;
    std::vector<Vector2> spawnerPos;
    std::vector<Vector2> tempSpawnerPos;
};

}  // namespace skills::Monster3100
