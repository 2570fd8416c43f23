/*
 * Turns the fighter and then acts through input requests. One action jumps and presses attack on
 * every tick until it may exit; the other sends one record-chosen input on entering and another at
 * the exit. The jump attack's entry step resets the state that its ticks advance and IsExit reads,
 * while the custom action depends on MapValue having run during Build.
 */
#include "battle/ai/actions/AttackActions.h"

#include <fmt/format.h>

#include "battle/ai/config/ActionConfig.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "helpers/EnumNames.h"

namespace battle {

void MeleeAttackOnAirAction::OnExcute() {
    const core::Entity* target = GetCurrentTarget(false);
    const auto* movement = Self().GetComponent<MovementComponent>();
    const bool dashing = movement != nullptr && (movement->isDash || movement->isDashJump);
    // A dash keeps its direction, even with the target behind.
    TurnTo(dashing || target == nullptr ? Facing() : DirectionToTarget(target));
    SendInput(ActionType::JUMP);
    enableExit = false;
    t = 0.0f;
    timerAction = TimerAction(kMinimumTime, [this] { enableExit = true; });
}

void MeleeAttackOnAirAction::OnExcute(float deltaTime) {
    SendInput(ActionType::ATTACK);
    // The release goes out once, on the tick where t reaches kJumpHoldTime; after that the branch
    // is skipped.
    if (t < kJumpHoldTime) {
        t += deltaTime;
        if (t >= kJumpHoldTime) SendInput(ActionType::JUMP_RELEASE);
    }
    timerAction.Update(deltaTime);
}

bool MeleeAttackOnAirAction::IsExit() const {
    if (GetCurrentTarget(false) == nullptr) return true;
    const auto* mediator = Self().GetComponent<CharacterMediatorComponent>();
    // Being grounded is not enough, since the fighter may not have left the ground just after the
    // jump request.
    return mediator != nullptr && mediator->IsGrounded() && enableExit;
}

void MeleeAttackOnAirAction::OnExit() {
    SendInput(ActionType::ATTACK_RELEASE);
    // Losing the target can end the action before the hold time is over, so the jump is released
    // here too.
    SendInput(ActionType::JUMP_RELEASE);
}

const RecordTunables<ActionConfig, CustomAction>& CustomAction::Fields() {
    using R = ActionConfig;
    static const auto fields =
        RecordTunables<ActionConfig, CustomAction>()
            .Copy("changeDirectionToTarget", &R::changeDirectionToTarget, &CustomAction::changeDirectionToTarget)
            .Copy("changeDirectionMoveLeftTarget", &R::changeDirectionMoveLeftTarget,
                  &CustomAction::changeDirectionMoveLeftTarget)
            .Copy("actionType", &R::actionType, &CustomAction::actionType)
            .Copy("actionTypeExit", &R::actionTypeExit, &CustomAction::actionTypeExit);
    return fields;
}

void CustomAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
    // Checked after Apply, which fills both fields. SendInput carries no direction, which a stick
    // move needs.
    if (actionType == ActionType::JOYSTICK_MOVE || actionTypeExit == ActionType::JOYSTICK_MOVE) {
        throw core::ArgumentError(fmt::format("The custom action {0} of '{1}' cannot send JOYSTICK_MOVE", id,
                                              config.mobType));
    }
}

void CustomAction::OnExcute() {
    const core::Entity* target = GetCurrentTarget(false);
    if ((changeDirectionMoveLeftTarget || changeDirectionToTarget) && target != nullptr) {
        // Toward wins when both flags are set. From x 2 with the target at x 5, toward gives 1 and
        // away gives -1.
        TurnTo(changeDirectionToTarget ? DirectionToTarget(target) : DirectionAwayFromTarget(target));
    }
    SendInput(actionType);
}

void CustomAction::OnExit() {
    AbsAction::OnExit();
    SendInput(actionTypeExit);
}

}  // namespace battle
