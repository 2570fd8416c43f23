#pragma once

namespace skills {

// When a skill id may be cast again. The fighter starts it at every cast;
// its casting requirement updates it every battle tick.
class Cooldown {
public:
    virtual ~Cooldown() = default;

    // Once per cast.
    virtual void Start() = 0;
    // Remaining over duration of the running timer; 0 for a timer of no
    // length.
    virtual float RemainingPercentage() const = 0;
    virtual float Remaining() const = 0;
    virtual float Duration() const = 0;
    // A cast is allowed.
    virtual bool IsComplete() const = 0;
    // Advances the cooldown's own timers only: it must not reach the fighter
    // or its casting requirements, which the fighter walks while it updates.
    virtual void Update(float dt) = 0;
    // Makes the skill ready at once.
    virtual void Reset() = 0;
};

}  // namespace skills
