/*
 * Runs a dash that keeps no time of its own: two events, the start of braking and the end of the
 * dash, set flags that the next Execute reads. Enter subscribes and casts, Exit unsubscribes, and
 * in between input may change the state early.
 */
#include "battle/control/states/DashState.h"

#include "battle/control/StateName.h"
#include "battle/control/states/StateMoves.h"
#include "skills/engine/Character.h"

namespace battle {

std::string_view DashState::Name() const { return StateName::DASH; }

void DashState::Execute(float, core::StateMachine& stateMachine) {
    // The end is handled before input, so a press in the same step is not acted on here, and the
    // skill is not interrupted as it is after a change by input.
    if (isDashEnd) {
        isDashEnd = false;
        stateMachine.GoBackToPreviousState();
        return;
    }
    if (ChangeByInput(stateMachine)) character.InterruptSkill(skillId);
}

// Returns true only once a state change has been made. A refused jump or attack falls through to
// the rules after it.
bool DashState::ChangeByInput(core::StateMachine& stateMachine) {
    const bool inTheAir = movement.IsInTheAir();
    if (userInput.IsInputJump() && !inTheAir && TryReplaceState(stateMachine, StateName::JUMP_FALL)) return true;
    // On the ground the attack is open only until braking begins; the air attack below has no such
    // limit.
    if (userInput.IsInputAttack() && !inTheAir && !isDashBrake && hero.IsDashAttackAvailable() &&
        TryReplaceState(stateMachine, StateName::DASH_ATTACK_1))
        return true;
    if (userInput.IsInputRunInOppositeDirection()) {
        stateMachine.GoBackToPreviousState();
        return true;
    }
    return userInput.IsInputAttack() && inTheAir && hero.IsJumpAttack1Available() &&
           TryReplaceState(stateMachine, StateName::JUMP_ATTACK_1);
}

void DashState::Enter(bool, std::string_view) {
    // An end heard by a dash that was left before it could act is not this dash's end.
    isDashEnd = false;
    // Both subscriptions precede the cast, so events raised during it are not missed.
    animation.ListenToDashBrakeBegin(AnimationListener(this, &DashState::OnDashBrakeBegin));
    event_.ListenToDashEnd(DashEndListener(this, &DashState::OnDashEnd));
    character.CastSkill(skillId);
}

void DashState::Exit() {
    Unsubscribe();
    isDashBrake = false;
}

void DashState::Unsubscribe() {
    animation.UnlistenToDashBrakeBegin(AnimationListener(this, &DashState::OnDashBrakeBegin));
    event_.UnlistenToDashEnd(DashEndListener(this, &DashState::OnDashEnd));
}

void DashState::OnDashBrakeBegin(Animation&, const EventArgs&) { isDashBrake = true; }

void DashState::OnDashEnd(const void*, const EventArgs&) { isDashEnd = true; }

}  // namespace battle
