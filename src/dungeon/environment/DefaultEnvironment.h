#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "dungeon/environment/Environment.h"
#include "dungeon/model/Component.h"

namespace battle {
class BattleEffects;
}

namespace platform::engine {
class SceneObject;
}

namespace dungeon {

class SpawnedMonsterList;

// The environment the dungeon set-up fills from the battle. The character,
// spawner, gate objects, spawned-monster list and effect spawning must
// outlive it.
class DefaultEnvironment final : public Environment {
public:
    // Null throws "{0} is null" ("character", "spawner", "gates"); every
    // gate object moves to the scene layer "Gate".
    DefaultEnvironment(Character* character, GameObjectSpawner* spawner,
                       const std::vector<platform::engine::SceneObject*>* gates);
    DefaultEnvironment(Character* character, GameObjectSpawner* spawner);
    // Hands the lists of the dead back for the next battle's environment.
    ~DefaultEnvironment() override;
    DefaultEnvironment(const DefaultEnvironment&) = delete;
    DefaultEnvironment& operator=(const DefaultEnvironment&) = delete;

    bool IsIdle() const override { return true; }
    Character& GetCharacter() override { return *character_; }
    std::span<const Monster* const> DeadMonstersSoFar() const override { return deadMonstersSoFar_; }
    std::span<const Monster* const> DeadMonstersSoFarIncludingOnesSpawnedByOthers() const override {
        return deadMonstersView_;
    }
    float ElapsedTime() const override { return elapsedTime_; }
    GameObjectSpawner& GetGameObjectSpawner() override { return *spawner_; }
    platform::engine::SceneObject& GetGateById(int32_t gateId) override;
    bool AreAllBeatableMonstersFromCurrentStageDead() const override;
    // Through the battle's effect spawning once given; before that nothing
    // is spawned and the callback gets null at once.
    void SpawnEffect(skills::EffectPathIndex index, platform::engine::Vector3 position,
                     EffectArrived arrived) override;

    // Null throws "monster is null".
    void AddDeadMonster(std::unique_ptr<Monster> monster, bool isSpawnedByOthers);
    void OnStageStart(int32_t stageOrder) { currentStageOrder_ = stageOrder; }
    void SetSpawnMonsterList(SpawnedMonsterList* spawnedMonsterList) { spawnedMonsterList_ = spawnedMonsterList; }
    void SetEffectSpawning(battle::BattleEffects* effects, skills::HackToolsForEffector* effectPaths);
    void DisableDefaultLogicCheckMonsterDeath() { areAllBeatableMonstersFromCurrentStageDead_ = false; }
    void ManualSetAllMonstersDead() { areAllBeatableMonstersFromCurrentStageDead_ = true; }
    // Seconds, for harnesses that run an environment without a dungeon.
    void Elapse(float dt) { elapsedTime_ += dt; }
    int32_t CurrentStageOrder() const { return currentStageOrder_; }

private:
    // Room in each list of the dead, made with the environment at the
    // battle's load, for as many deaths as a battle's waves mostly bring;
    // a battle with more grows its lists as they fill.
    static constexpr std::size_t kDeathsRoom = 64;

    Character* character_;
    GameObjectSpawner* spawner_;
    std::vector<const Monster*> deadMonstersSoFar_;
    std::vector<std::unique_ptr<Monster>> deadMonsters_;
    std::vector<const Monster*> deadMonstersView_;
    // The spawn tickets of every dead monster, sorted, for the all-dead test.
    std::vector<int32_t> deadSpawnIds_;
    float elapsedTime_ = 0.0f;
    std::vector<platform::engine::SceneObject*> gates_;
    SpawnedMonsterList* spawnedMonsterList_ = nullptr;
    int32_t currentStageOrder_ = 0;
    bool areAllBeatableMonstersFromCurrentStageDead_ = true;
    battle::BattleEffects* effects_ = nullptr;
    skills::HackToolsForEffector* effectPaths_ = nullptr;
};

// The hero as a scene object: dead when the object is not active in the
// scene.
class GameObjectCharacter final : public Character {
public:
    // Null throws "gameObject is null".
    explicit GameObjectCharacter(platform::engine::SceneObject* gameObject);
    platform::engine::Vector3 Position() const override;
    bool IsDead() const override;

private:
    platform::engine::SceneObject* gameObject_;
};

// Advances the environment's clock while the dungeon runs.
class EnvironmentComponent final : public Component {
public:
    explicit EnvironmentComponent(DefaultEnvironment& defaultEnvironment) : defaultEnvironment_(defaultEnvironment) {}
    void StartUp() override {}
    void ShutDown() override {}
    void Start() override { isRunning_ = true; }
    void Stop() override { isRunning_ = false; }
    void Update(float dt) override {
        if (isRunning_) defaultEnvironment_.Elapse(dt);
    }

private:
    DefaultEnvironment& defaultEnvironment_;
    bool isRunning_ = false;
};

}  // namespace dungeon
