#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace core {
class Entity;
}

namespace dungeon {

class BattleField;
class Dungeon;
class SpawnedMonsterList;

// One entity's share of a step's hash.
struct EntityStateHash {
    int32_t id = 0;
    uint64_t hash = 0;
};

// What decides a battle after one simulation step, hashed: the battle's own
// values (its draw counter, step counter, run cooldowns and the dungeon's
// stages, waves, goals, triggers, gates and tickets) and every entity's,
// in id order. Nothing shown only on screen (HUD, tweens, camera shake) is
// part of it.
struct BattleStateHash {
    // Of the battle's hash and every entity's id and hash.
    uint64_t total = 0;
    uint64_t battle = 0;
    std::vector<EntityStateHash> entities;
};

// An entity's position, velocity, facing, health, status, state name,
// animation clip and speed, skills' cooldowns, ongoing skills with their
// projectiles, modifiers with their times, and AI action, timers and buffs.
// Floats count by their bits.
uint64_t HashEntityState(const core::Entity& entity);

// The dungeon's result, current stage, each stage's result and progress
// (wave, goals, losing conditions, challenges and their triggers), the gates
// and activators, and every stage's tickets. Either may be null before the
// dungeon is installed.
uint64_t HashDungeonState(const Dungeon* dungeon, const SpawnedMonsterList* tickets);

// Hashes the battle into `out`, whose list keeps its capacity from step to
// step. The dungeon parts may be null.
void HashBattleState(const BattleField& field, const Dungeon* dungeon, const SpawnedMonsterList* tickets,
                     BattleStateHash& out);

// The line a step is written as: the step, the total, the battle's hash and
// each entity's id and hash, hashes in 16 hex digits:
// "12 00a1... battle:03f2... 0:8c1d... 4:77e0...".
std::string StateHashLine(int64_t step, const BattleStateHash& hash);
// The same line written over `line`, whose memory serves step after step.
void WriteStateHashLine(int64_t step, const BattleStateHash& hash, std::string& line);

}  // namespace dungeon
