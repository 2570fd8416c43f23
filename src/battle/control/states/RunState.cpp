/*
 * Each step checks the run input first, then the presses that may leave the run, and otherwise
 * runs on. Enter shares RunStep with Execute, but a resumed run waits for Execute to move it. A
 * subclass can redirect the attack through AttackStateName.
 */
#include "battle/control/states/RunState.h"

#include "battle/control/StateName.h"
#include "battle/control/states/StateMoves.h"
#include "skills/engine/Character.h"

namespace battle {

std::string_view RunState::Name() const { return StateName::RUN; }

void RunState::Execute(float, core::StateMachine& stateMachine) {
    if (!userInput.IsInputRun()) {
        stateMachine.GoBackToPreviousState();
        return;
    }
    if (userInput.IsInputDash() && hero.IsDashAvailable() && TryPushState(stateMachine, StateName::DASH)) return;
    if (userInput.IsInputJump() && hero.IsJumpAvailable() && TryPushState(stateMachine, StateName::JUMP_FALL)) return;
    if (userInput.IsInputAttack() && TryPushState(stateMachine, AttackStateName())) return;
    RunStep();
}

void RunState::Enter(bool resume, std::string_view) {
    if (!resume && userInput.IsInputRun()) RunStep();
}

void RunState::RunStep() {
    // In the air without that permission the body still moves; only the run animation is left out.
    if (character.IsOnGround() || character.IsCanPlayAnimationRunInTheAir()) animation.PlayRun();
    movement.Run();
}

std::string_view RunState::AttackStateName() const { return StateName::COMBO_ATTACK_2; }

}  // namespace battle
