#pragma once

#include "platform/engine/Vector3.h"

namespace battle {

// What the state machines ask of a fighter's movement: post the run, dash
// and jump the input holds, move it by skills, stop and resume it.
class Movement {
public:
    virtual ~Movement() = default;

    virtual void Run() = 0;
    virtual void Dash() = 0;
    // Posts the jump; answers the time to its top in seconds.
    virtual float Jump() = 0;
    virtual float JumpDuration() = 0;
    virtual void ChangePosition(platform::engine::Vector3 newPosition) = 0;
    virtual void DisplaceBy(platform::engine::Vector3 displacement) = 0;
    // Velocity to zero and gravity off; Resume turns gravity on again.
    virtual void ForceStop() = 0;
    virtual void Resume() = 0;
    virtual bool IsInTheAir() = 0;
    // The run speed in the air, and back to the run speed on the ground.
    virtual void ChangeJumpXSpeed() = 0;
    virtual void ReturnToOriginalRunSpeed() = 0;
};

}  // namespace battle
