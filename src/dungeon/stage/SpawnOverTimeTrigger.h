#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/environment/GameObjectSpawner.h"
#include "dungeon/model/HashedProgress.h"
#include "dungeon/model/StageParts.h"
#include "dungeon/stage/Described.h"

namespace skills {
class BattleRandom;
}

namespace dungeon {

class Environment;
class Monster;

// Spawns spawnCount batches of monsterCount monsters of one kind,
// spawnInterval seconds apart (the first batch at the first update), and
// finishes once every one of them has been built and has died. Monsters that
// its monsters summon do not count.
//
// Cookies: monster id, monsterCount, spawnInterval, spawnCount, spawnX,
// spawnY, xAxisAmplitude, xAxisDensity. Each monster's x is drawn from
// xAxisDensity positions spread over a band xAxisAmplitude wide, centred on
// spawnX and open at its right end; an amplitude of 0 spawns at spawnX
// without a draw.
class SpawnOverTimeTrigger final : public Trigger, public Described, public HashedProgress {
public:
    // Null throws "battleRandom is null".
    explicit SpawnOverTimeTrigger(skills::BattleRandom* battleRandom);

    bool IsFinished() const override;
    void Update(float dt, int32_t waveOrder) override;
    void SetEnv(Environment& environment) override;
    void SetCookies(const std::vector<std::string>& cookies) override;
    std::string UnfinishedReason() const override;
    std::string ToString() const override;
    // The spawns and deaths counted so far and the time since the last spawn.
    void AddProgress(StateHasher& hasher) const override;

    bool IsSpawnCompleted() const { return spawnCountSoFar_ >= spawnCount_; }
    // Whether the band gives any x to draw; without one every monster
    // spawns at spawnX (logged once).
    static bool HasSpawnXCandidates(float xAxisAmplitude, int32_t xAxisDensity);
    // The index-th x of the band, from its left end.
    static float SpawnXCandidate(float spawnX, float xAxisAmplitude, int32_t xAxisDensity, int32_t index);

private:
    static constexpr int32_t kPlannedRoom = 256;

    void SpawnBatch();
    float DrawSpawnX();
    void CollectDeadMonsters();

    skills::BattleRandom* battleRandom_;
    std::string monsterId_;
    int32_t monsterCount_ = 0;
    float spawnInterval_ = 0.0f;
    int32_t spawnCount_ = 0;
    float spawnX_ = 0.0f;
    float spawnY_ = 0.0f;
    GameObjectSpawner* gameObjectSpawner_ = nullptr;
    float xAxisAmplitude_ = 0.0f;
    int32_t xAxisDensity_ = 0;
    int32_t spawnCountSoFar_ = 0;
    float elapsedTimeSinceLastSpawn_ = 0.0f;
    int32_t monsterCountSoFar_ = 0;
    Environment* environment_ = nullptr;
    std::vector<const Monster*> deadMonsters_;
    // How far the environment's dead records were read, and how many
    // tickets were ours then.
    std::size_t deadRecordsRead_ = 0;
    std::size_t spawnIdsWhenRead_ = 0;
    // Filled by spawn callbacks, which may come after the trigger is gone.
    std::shared_ptr<std::vector<int32_t>> monsterSpawnIds_ = std::make_shared<std::vector<int32_t>>();
    bool loggedNoSpawnXCandidate_ = false;
};

}  // namespace dungeon
