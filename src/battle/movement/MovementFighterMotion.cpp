/*
 * Hands the skill engine's movement calls on to the fighter's MovementComponent. Dash and run
 * descriptions are rebuilt as the battle's own request values and posted there, to compete with
 * other posted requests when the movement system next picks one. SetVelocity writes the velocity
 * directly instead, and the remaining calls are forwarded as they are.
 */
#include "battle/movement/MovementFighterMotion.h"

#include "battle/movement/MovementComponent.h"

namespace battle {

void MovementFighterMotion::SetVelocity(skills::Vector2 velocity) { movement.velocity = velocity; }

int32_t MovementFighterMotion::Direction() const { return DirectionMethods::IntValue(movement.Direction); }

void MovementFighterMotion::AddMovingRequest(const skills::DashRequest& request) {
    // The null curve makes the dash follow the ease-out speed profile.
    const DashData data = DashData{}.SetData(request.distance, request.duration, request.blendTime,
                                             request.backward, nullptr, request.maxSpeed,
                                             request.ignoreMoveDirection);
    DashRequest dash(request.accessLevel, data, request.influenceByEnvironment, request.isFromUserInput);
    if (request.forceClearVelocityXWhenFinish) dash.SetForceClearVelocityXWhenFinish();
    // Without a value the request keeps its own default of 4.
    if (request.minSpeedOnAir) dash.SetMinSpeedOnAir(*request.minSpeedOnAir);
    if (request.bubbleGravity) dash.SetGravityControl(BubbleGravityControl(*request.bubbleGravity));
    movement.AddMovingRequest(std::move(dash));
}

void MovementFighterMotion::AddMovingRequest(const skills::RunRequest& request) {
    // Only the sign counts: -1 gives Left, while 0 and 1 both give Right.
    const battle::Direction dir = request.direction < 0 ? battle::Direction::Left : battle::Direction::Right;
    movement.AddMovingRequest(RunRequest(request.accessLevel, RunData{}.SetData(request.runSpeed), dir,
                                         request.changeFaceDirection, request.influenceByEnvironment));
}

int32_t MovementFighterMotion::AddVelocityModifier(skills::Vector2 valueRight, skills::Vector2 valueLeft,
                                                   skills::VelocityModifierType type) {
    // The id is the handle that RemoveVelocityModifier takes later.
    return movement.AddVelocityModifier(valueRight, valueLeft, {type}).id;
}

bool MovementFighterMotion::RemoveVelocityModifier(int32_t id) { return movement.RemoveVelocityModifier(id); }

void MovementFighterMotion::ForceStopMove() { movement.ForceStopMove(); }

void MovementFighterMotion::ResumeLastMove() { movement.ResumeLastMove(); }

void MovementFighterMotion::DeleteMovingRequest() { movement.DeleteMovingRequest(); }

}  // namespace battle
