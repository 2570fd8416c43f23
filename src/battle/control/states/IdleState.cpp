/*
 * Tests the inputs in the fixed order run, dash, jump, attack and pushes the first state that is
 * accepted. A refused push falls through to the next test, so run and attack held together start
 * the attack when RUN is refused.
 */
#include "battle/control/states/IdleState.h"

#include "battle/control/StateName.h"
#include "battle/control/states/StateMoves.h"

namespace battle {

std::string_view IdleState::Name() const { return StateName::IDLE; }

void IdleState::Execute(float, core::StateMachine& stateMachine) {
    if (userInput.IsInputRun() && TryPushState(stateMachine, StateName::RUN)) return;
    if (userInput.IsInputDash() && hero.IsDashAvailable() && TryPushState(stateMachine, StateName::DASH)) return;
    if (userInput.IsInputJump() && hero.IsJumpAvailable() && TryPushState(stateMachine, StateName::JUMP_FALL)) return;
    if (userInput.IsInputAttack()) TryPushState(stateMachine, AttackState());
}

void IdleState::Enter(bool, std::string_view) { animation.PlayIdle(); }

std::string_view IdleState::AttackState() const { return StateName::COMBO_ATTACK_2; }

}  // namespace battle
