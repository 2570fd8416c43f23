#pragma once

#include <cstdint>

#include "skills/engine/frames/SummonedMonster.h"

namespace core {
class EntityWorld;
}

namespace battle {

// The part of a summoned monster's model through which its summoner sets it
// up, over the monster's entity: its mediator's facing, its movement's
// direction and jumps, its health's suicide countdown, and the mark that it
// came from another fighter's skill. The battle attaches it to the model
// when it builds the monster; the entity world must outlive it. Fails with
// "Summoned monster '{0}' has no {1}" when the entity lacks the component.
class FighterSummonedMonster final : public skills::SummonedMonster {
public:
    FighterSummonedMonster(core::EntityWorld& world, int32_t entityId) : world(&world), entityId(entityId) {}

    int UpdateDirection(int direction) override;
    void SetMovementDirection(int direction) override;
    void QueueJump(float distance, float durationReachMaxHeight, float durationLandGround, float height) override;
    void MarkSpawnedByOtherFighter() override { spawnedByOtherFighter = true; }
    void SetSuicideCountdown(float seconds) override;

    bool IsSpawnedByOtherFighter() const { return spawnedByOtherFighter; }
    // A pooled model built again serves its new entity, not yet summoned.
    void Rebind(int32_t newEntityId) {
        entityId = newEntityId;
        spawnedByOtherFighter = false;
    }
    int32_t EntityId() const { return entityId; }

private:
    template <class T>
    T& Require(const char* what) const;

    core::EntityWorld* world;
    int32_t entityId;
    bool spawnedByOtherFighter = false;
};

}  // namespace battle
