#pragma once

#include "platform/engine/scene/Component.h"

namespace skills {

// What a summoned monster lets its summoner set up, as a part of the
// monster's scene object that the battle world attaches.
class SummonedMonster : public platform::engine::Component {
public:
    // Turns the monster's model to the facing (-1 left, 1 right) unless its
    // model forces one; answers the facing that results.
    virtual int UpdateDirection(int direction) = 0;
    virtual void SetMovementDirection(int direction) = 0;
    // Queues a jump at high access, not from a dash, without hang time and
    // not backward.
    virtual void QueueJump(float distance, float durationReachMaxHeight, float durationLandGround, float height) = 0;
    // The monster came from another fighter's skill, not from the stage.
    virtual void MarkSpawnedByOtherFighter() = 0;
    // A positive countdown kills the monster outright when it runs out; 0 or
    // less sets no limit.
    virtual void SetSuicideCountdown(float seconds) = 0;
};

}  // namespace skills
