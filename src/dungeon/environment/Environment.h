#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "dungeon/environment/GameObjectSpawner.h"
#include "helpers/EnumNames.h"
#include "platform/engine/Vector3.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace platform::engine {
class SceneObject;
}

namespace dungeon {

enum class MonsterType : int32_t { Undefined = 0, Normal = 1, Champion = 2, MiniBoss = 3, Boss = 4 };

constexpr auto EnumNames(MonsterType) {
    using E = MonsterType;
    return helpers::MakeEnumNames<E>("MonsterType", {{E::Undefined, "Undefined"},
                                                     {E::Normal, "Normal"},
                                                     {E::Champion, "Champion"},
                                                     {E::MiniBoss, "MiniBoss"},
                                                     {E::Boss, "Boss"}});
}

// The hero as the stage parts see it.
class Character {
public:
    virtual ~Character() = default;
    // World units.
    virtual platform::engine::Vector3 Position() const = 0;
    virtual bool IsDead() const = 0;
};

// A dead monster as the stage parts see it.
class Monster {
public:
    virtual ~Monster() = default;
    // Environment seconds at the death.
    virtual float DeadTime() const = 0;
    virtual MonsterType Type() const = 0;
    virtual std::string ConfigId() const = 0;
    // The spawn ticket.
    virtual int32_t SpawnId() const = 0;
};

// The battle as the stage parts of a dungeon see it.
class Environment {
public:
    // Called with the spawned effect once it is there, or with null when
    // nothing was spawned.
    using EffectArrived = std::function<void(platform::engine::SceneObject*)>;

    virtual ~Environment() = default;
    virtual bool IsIdle() const = 0;
    virtual Character& GetCharacter() = 0;
    virtual std::span<const Monster* const> DeadMonstersSoFar() const = 0;
    virtual std::span<const Monster* const> DeadMonstersSoFarIncludingOnesSpawnedByOthers() const = 0;
    // Seconds the dungeon has run.
    virtual float ElapsedTime() const = 0;
    virtual GameObjectSpawner& GetGameObjectSpawner() = 0;
    // The gate's scene object; throws "Cannot find gate of id '{0}'".
    virtual platform::engine::SceneObject& GetGateById(int32_t gateId) = 0;
    virtual bool AreAllBeatableMonstersFromCurrentStageDead() const = 0;
    // Spawns an effect of the battle's effect table at a position (the
    // gates' effects).
    virtual void SpawnEffect(skills::EffectPathIndex index, platform::engine::Vector3 position,
                             EffectArrived arrived) = 0;
};

}  // namespace dungeon
