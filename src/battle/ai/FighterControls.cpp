/*
 * Helper functions through which AI code reads a fighter's facing and steers it. The questions
 * about direction work on the mediator's position and answer with 1 for right, -1 for left and, in
 * SignToTarget, 0 for neither. The press and stick functions send the universal input a parameter
 * carrying the fighter's id, as a player's controls would. The two run functions skip that input
 * and hand a movement request straight to the fighter's own character input.
 */
#include "battle/ai/FighterControls.h"

#include <cmath>

#include "battle/camera/CameraComponent.h"
#include "battle/input/CharacterInput.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovingRequests.h"
#include "core/ecs/Entity.h"

namespace battle {

// Without a mediator the fighter counts as facing right.
int32_t FacingOf(const core::Entity& fighter) {
    const auto* mediator = fighter.GetComponent<CharacterMediatorComponent>();
    return mediator != nullptr ? static_cast<int32_t>(mediator->Direction()) : 1;
}

// Returns 0 for a missing target, a missing mediator on either side or equal x, and the caller
// cannot tell these apart.
int32_t SignToTarget(const core::Entity& fighter, const core::Entity* target) {
    const auto* own = fighter.GetComponent<CharacterMediatorComponent>();
    const auto* other = target != nullptr ? target->GetComponent<CharacterMediatorComponent>() : nullptr;
    if (own == nullptr || other == nullptr) return 0;
    const float dx = other->Position().x - own->Position().x;
    return dx > 0.0f ? 1 : (dx < 0.0f ? -1 : 0);
}

// With the fighter at x 2 and the target at 5 the sign is 1, so the answer is -1. When there is no
// side to flee from, it keeps its facing.
int32_t DirectionAwayFromTarget(const core::Entity& fighter, const core::Entity* target) {
    const int32_t sign = SignToTarget(fighter, target);
    return sign == 0 ? FacingOf(fighter) : -sign;
}

void TurnFighter(core::Entity& fighter, int32_t direction) {
    if (direction == 0) return;
    const auto facing = direction > 0 ? Direction::Right : Direction::Left;
    // The mediator and the movement component are both told, so that their facings agree; either
    // may be missing.
    if (auto* mediator = fighter.GetComponent<CharacterMediatorComponent>()) mediator->UpdateDirection(facing);
    if (auto* movement = fighter.GetComponent<MovementComponent>()) movement->UpdateDirection(facing);
}

int32_t TurnBackAtCameraEdges(int32_t direction, const core::Entity& fighter, const core::Entity* camera,
                              float edgeDistance) {
    const auto* cameraComponent = camera != nullptr ? camera->GetComponent<CameraComponent>() : nullptr;
    const auto* mediator = fighter.GetComponent<CharacterMediatorComponent>();
    if (cameraComponent == nullptr || mediator == nullptr) return direction;
    const CameraBoundariesData bounds = cameraComponent->GetBoundaries();
    const float x = mediator->Position().x;
    // The comparison is strict: with the left edge at 0 and a distance of 2, x 1.5 gives 1 while x
    // 2 keeps the direction. The right edge is tested last and wins if both are near.
    if (std::fabs(bounds.left.position - x) < edgeDistance) direction = 1;
    if (std::fabs(bounds.right.position - x) < edgeDistance) direction = -1;
    return direction;
}

void PressControl(ICallBack& input, const core::Entity& fighter, ActionType actionType) {
    input.CallBack(actionType, EmptyParameter(fighter.Id()));
}

void PressDash(ICallBack& input, const core::Entity& fighter) {
    input.CallBack(ActionType::DASH, DashParameter(fighter.Id()));
}

void MoveStick(ICallBack& input, const core::Entity& fighter, int32_t direction, bool changeFaceDirection) {
    input.CallBack(ActionType::JOYSTICK_MOVE,
                   JoyStickMoveParameter(fighter.Id(), {static_cast<float>(direction), 0.0f}, changeFaceDirection));
}

void EndStick(ICallBack& input, const core::Entity& fighter) {
    input.CallBack(ActionType::JOYSTICK_END, JoyStickMoveEndParameter(fighter.Id()));
}

void RunDisplacedBy(core::Entity& fighter, platform::engine::Vector3 displacement) {
    auto* input = fighter.GetComponent<CharacterInputComponent>();
    // A fighter without character input is left where it is, with no error.
    if (input == nullptr || !input->characterInput) return;
    input->characterInput->Run(DisplaceByRequest(AccessLevel::AIAccess, displacement), true);
}

void RunToPosition(core::Entity& fighter, platform::engine::Vector3 position) {
    auto* input = fighter.GetComponent<CharacterInputComponent>();
    if (input == nullptr || !input->characterInput) return;
    input->characterInput->Run(UpdatePositionRequest(AccessLevel::AIAccess, position), true);
}

}  // namespace battle
