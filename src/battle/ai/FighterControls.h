#pragma once

#include <cstdint>

#include "battle/input/ActionType.h"
#include "battle/input/InputParameters.h"
#include "platform/engine/Vector3.h"

namespace core {
class Entity;
}

// How the AI steers a fighter: which way it faces and a target lies, turning
// it, and pressing its controls through the battle's input as a player
// would. A fighter without a mediator faces right.
namespace battle {

// 1 facing right, -1 facing left.
int32_t FacingOf(const core::Entity& fighter);
// The sign of (target x - own x): 0 at the same x or without a target.
int32_t SignToTarget(const core::Entity& fighter, const core::Entity* target);
// Away from the target; the own facing at the same x or without a target.
int32_t DirectionAwayFromTarget(const core::Entity& fighter, const core::Entity* target);
// Sets the facing and the movement direction; 0 changes nothing.
void TurnFighter(core::Entity& fighter, int32_t direction);
// How near a camera bound the AI's wandering and dashes turn back.
constexpr float kCameraEdgeDistance = 4.0f;

// The direction turned back at the battle camera's view: right when the
// fighter is within edgeDistance of the left bound, then left when within it
// of the right bound (the right one wins); as given without a camera.
int32_t TurnBackAtCameraEdges(int32_t direction, const core::Entity& fighter, const core::Entity* camera,
                              float edgeDistance);

// An entity-id-only press of the control.
void PressControl(ICallBack& input, const core::Entity& fighter, ActionType actionType);
void PressDash(ICallBack& input, const core::Entity& fighter);
void MoveStick(ICallBack& input, const core::Entity& fighter, int32_t direction, bool changeFaceDirection);
void EndStick(ICallBack& input, const core::Entity& fighter);

// Posts a move of the fighter as its run input, let go after one step, as
// the fighter's controls would post a run: displaced by an offset, or put at
// a position. A fighter without controls is not moved.
void RunDisplacedBy(core::Entity& fighter, platform::engine::Vector3 displacement);
void RunToPosition(core::Entity& fighter, platform::engine::Vector3 position);

}  // namespace battle
