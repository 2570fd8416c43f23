#pragma once

#include <cstdint>

namespace core {
class BlackBoard;
}

namespace dungeon {

// The damage the hero took in the run.
class DungeonDamageTaken {
public:
    // The battle's blackboard, whose entity world (ENTITY_WORLD) the damaged
    // entities are looked up in; it must outlive the counter.
    explicit DungeonDamageTaken(const core::BlackBoard& dungeonBlackBoard) : dungeonBlackBoard(&dungeonBlackBoard) {}

    // Counts the damage when the entity is the hero (tag "m"); damage to any
    // other entity, or to one the world no longer holds, is ignored.
    void OnEntityBeDealDamage(int32_t entityId, float damage);
    // Cut toward zero.
    int32_t GetDamageTaken() const { return static_cast<int32_t>(damageTaken); }

    float damageTaken = 0.0f;

private:
    const core::BlackBoard* dungeonBlackBoard;
};

// The health potions used in the run.
class DungeonItemUsed {
public:
    void UseHpPotion() { ++numOfUsed; }
    int32_t GetNumOfHpPotionUsed() const { return numOfUsed; }

    int32_t numOfUsed = 0;
};

// Whether the hero used a skill in the run.
class DungeonUsedSkill {
public:
    void Used() { used = true; }
    bool CheckUsedSkill() const { return used; }

    bool used = false;
};

// The run's play time in seconds.
class DungeonPlayTime {
public:
    // Adds the step while counting is on.
    void Update(float deltaTime) {
        if (enableUpdateTime) time += deltaTime;
    }
    // Whole seconds, cut toward zero.
    int32_t GetTimePlayed() const { return static_cast<int32_t>(time); }
    void SetEnableUpdateTime(bool enable) { enableUpdateTime = enable; }

    float time = 0.0f;
    bool enableUpdateTime = true;
};

// The resources of one node collected in the run; it holds the node alone.
class DungeonResourceCollected {
public:
    explicit DungeonResourceCollected(int32_t nodeId) : nodeId(nodeId) {}

    int32_t nodeId;
};

}  // namespace dungeon
