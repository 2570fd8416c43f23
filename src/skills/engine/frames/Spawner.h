#pragma once

#include <vector>

#include "skills/engine/SkillRunner.h"

namespace skills {

class Environment;
class EventFrame;
class MonsterSpawner;
class Skill;

// A SpawnMonster frame's schedule: monsterCount spawns, the first spawnDelay
// after the frame fired and one every interval after that. Each spawn draws
// its place from the battle's generator among evenly spaced candidates
// around the frame's base point, kept inside the map's padded bounds.
class Spawner : public SkillRunner {
public:
    // Where one monster appears, and where a jumping one lands.
    struct SpawnPoint {
        float spawnX = 0.0f;
        float y = 0.0f;
        float destinationX = 0.0f;
    };

    Spawner(Skill& skill, Environment& environment, MonsterSpawner& monsterSpawner, EventFrame& eventFrame);

    // Makes every spawn due by now, the latest scheduled first.
    void Update(float dt) override;
    // Drops the spawns not made yet; monsters already asked for still come
    // and are set up.
    void Interrupt() override;
    // Draws the place of the next spawn.
    SpawnPoint ComputeSpawnPoint();

private:
    void SpawnOne();

    Skill& skill;
    Environment& environment;
    MonsterSpawner& monsterSpawner;
    EventFrame& eventFrame;
    float elapsed = 0.0f;
    // Spawn times not reached yet, in schedule order.
    std::vector<float> pendingFrames;
};

}  // namespace skills
