/*
 * Turns a standing fighter towards the target, away from it or to a fixed side, and lets the
 * joystick go after a short delay. Waking resets the timer, the start step turns, and the ticks
 * advance the timer whose callback ends the stick input.
 */
#include "battle/ai/actions/TurnActions.h"

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"

namespace battle {

// The callback captures this, so the action must stay at its address while the timer can fire.
StandingTurnAction::StandingTurnAction(NewMonsterAIComponent& aiComponent, const ActionConfig& config)
    : AbsAction(aiComponent, config), timerAction(kReleaseDelay, [this] { SendJoystickEnd(); }) {}

bool StandingTurnAction::AwakeCondition() {
    if (!AbsAction::AwakeCondition()) return false;
    const auto* movement = Self().GetComponent<MovementComponent>();
    // Fighters not clamped to the ground may turn in the air; a clamped one without a mediator
    // cannot wake.
    if (movement == nullptr || !movement->clapmPositionToGround) return true;
    const auto* mediator = Self().GetComponent<CharacterMediatorComponent>();
    return mediator != nullptr && mediator->IsGrounded();
}

const RecordTunables<ActionConfig, RotateAction>& RotateAction::Fields() {
    static const auto fields =
        RecordTunables<ActionConfig, RotateAction>().Copy("turnBack", &ActionConfig::turnBack, &RotateAction::turnBack);
    return fields;
}

void RotateAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
}

void RotateAction::OnExcute() {
    int32_t toward = DirectionToTarget(GetCurrentTarget(false));
    if (auto* input = Self().GetComponent<CharacterInputComponent>(); input != nullptr && input->characterInput) {
        // Set before TurnTo is called, and from the direction to the target rather than the one
        // turnBack yields.
        input->characterInput->SetIsChangeDirection(toward != Facing());
    }
    if (turnBack) toward = -toward;
    TurnTo(toward);
}

const RecordTunables<ActionConfig, TurnAction>& TurnAction::Fields() {
    static const auto fields =
        RecordTunables<ActionConfig, TurnAction>().Copy("turnRight", &ActionConfig::turnRight, &TurnAction::turnRight);
    return fields;
}

void TurnAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
}

}  // namespace battle
