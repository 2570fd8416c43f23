/*
 * Drives walking by sending a horizontal direction of 1 or -1 as joystick input on each tick. The
 * fixed walk takes its direction from the record, the seek from a count of turns made, and the run
 * from a choice made once at entry. Leaving any of the three sends the joystick end.
 */
#include "battle/ai/actions/WanderActions.h"

#include <iterator>

#include "battle/BattleUtils.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/FighterControls.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "skills/engine/BattleRandom.h"

namespace battle {

const RecordTunables<ActionConfig, MoveAction>& MoveAction::Fields() {
    static const auto fields =
        RecordTunables<ActionConfig, MoveAction>().Copy("moveRight", &ActionConfig::moveRight, &MoveAction::moveRight);
    return fields;
}

// The base's tunables are copied separately because Fields() lists only moveRight.
void MoveAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
}

void MoveAction::OnExcute(float deltaTime) {
    const int32_t d = moveRight ? 1 : -1;
    if (auto* movement = Self().GetComponent<MovementComponent>()) {
        movement->UpdateDirection(d > 0 ? Direction::Right : Direction::Left);
    }
    SendJoystickMove(d, true);
    aiComponent->Moving(deltaTime);
}

void MoveAction::OnExit() {
    AbsAction::OnExit();
    SendJoystickEnd();
}

void SeekAction::OnExcute(float) {
    constexpr int32_t lastTurn = static_cast<int32_t>(std::size(directions)) - 1;
    // The count stops at 2, the last index of directions, so the array is never overrun: 0 walks
    // right, the first boundary gives 1 (left), the second gives 2 (right), and later boundaries
    // change nothing.
    if (changeFaceCount < lastTurn &&
        BattleUtils::IsTheFrontOfIsMapBoundary(&Self(), aiComponent->Context().CameraEntity())) {
        changeFaceCount += 1;
    }
    SendJoystickMove(directions[changeFaceCount], true);
}

void RunAroundAction::OnExcute() {
    const core::Entity* target = GetCurrentTarget(false);
    // The result is stored in direction and resent each tick, so the side is not drawn again
    // during the run.
    if (aiComponent->Context().Random().RandomRangeInteger(0, 2) == 1) {
        direction = DirectionToTarget(target);
        return;
    }
    direction = TurnBackAtCameraEdges(DirectionAwayFromTarget(target), Self(), aiComponent->Context().CameraEntity(),
                                      kCameraEdgeDistance);
}

}  // namespace battle
