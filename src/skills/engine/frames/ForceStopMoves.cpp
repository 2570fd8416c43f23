/*
 * Stops the caster on the first update and hands its movement back once, through Resume, whichever
 * of timeout, interruption or skill end comes first. The elapsed time doubles as the first-update
 * marker.
 */
#include "skills/engine/frames/ForceStopMoves.h"

#include "skills/engine/Character.h"
#include "skills/engine/frames/FighterEntities.h"

namespace skills {

ForceStopMoves::ForceStopMove::ForceStopMove(float durationInSeconds, FighterEntities& entityWorld, Character& caster)
    : durationInSeconds(durationInSeconds), caster(caster), movementComponent(entityWorld.Movement(caster.Id())) {}

void ForceStopMoves::ForceStopMove::Update(float dt) {
    // With a duration of 0 or less, elapsed is never advanced, so this block runs again on each
    // update and renews the stop.
    if (elapsed == 0.0f) {
        if (durationInSeconds <= 0.0f) {
            caster.StopDash();
            if (movementComponent) movementComponent->DeleteMovingRequest();
        }
        if (movementComponent) movementComponent->ForceStopMove();
        stopped = true;
    }
    if (elapsed < durationInSeconds) {
        elapsed += dt;
        if (elapsed >= durationInSeconds) Resume();
    }
}

void ForceStopMoves::ForceStopMove::Interrupt() { Resume(); }

void ForceStopMoves::ForceStopMove::OnSkillEnd() { Resume(); }

void ForceStopMoves::ForceStopMove::Resume() {
    // Nothing is resumed unless a stop was made.
    if (!stopped || resumed) return;
    resumed = true;
    if (movementComponent) movementComponent->ResumeLastMove();
}

}  // namespace skills
