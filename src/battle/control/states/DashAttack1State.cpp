/*
 * Turns a running dash into an attack: Enter stops the dash and casts the skill, and Execute then
 * waits for a break or for the recovery to begin. Run and jump input is kept in flags until Exit
 * clears them together with the time.
 */
#include "battle/control/states/DashAttack1State.h"

#include <utility>

#include "battle/control/StateName.h"
#include "battle/control/UserInput.h"
#include "battle/control/states/AttackBreaks.h"
#include "core/fsm/StateMachine.h"
#include "skills/engine/Character.h"

namespace battle {

DashAttack1State::DashAttack1State(UserInput& userInput, Animation&, Movement&, Event&, Hero& hero,
                                   skills::Character& character, std::string skillId, AnimationFrame animationFrame)
    : userInput(userInput), hero(hero), character(character), skillId(std::move(skillId)),
      animationFrame(animationFrame) {}

std::string_view DashAttack1State::Name() const { return StateName::DASH_ATTACK_1; }

void DashAttack1State::Enter(bool, std::string_view) {
    character.StopDash();
    character.CastSkill(skillId);
}

void DashAttack1State::Exit() {
    elapsed = 0.0f;
    isAnimationEnd = false;
    isRunInputRecognized = false;
    isJumpInputRecognized = false;
}

void DashAttack1State::Execute(float dt, core::StateMachine& stateMachine) {
    elapsed += dt;
    // Only a run against the facing direction is recorded; a forward run does not shorten the
    // attack.
    if (userInput.IsInputRun() && userInput.IsInputRunInOppositeDirection()) isRunInputRecognized = true;
    if (userInput.IsInputJump()) isJumpInputRecognized = true;
    // Strictly later than the recovery start: with 0.25 s startup and 0.25 s active, a step
    // landing on exactly 0.5 s stays, and the next one goes back.
    isAnimationEnd = elapsed > animationFrame.RecoveryFrameStart();

    // Tested before the jump, so the run wins when both are recognised.
    if (isRunInputRecognized) {
        BreakAttackForBackwardsRun(stateMachine, userInput, hero, character);
        return;
    }
    // A jump the machine lacks or the row forbids is ignored.
    if (isJumpInputRecognized && BreakAttackInto(stateMachine, StateName::JUMP_FALL, userInput, hero, character)) {
        return;
    }
    if (isAnimationEnd) stateMachine.GoBackToPreviousState();
}

}  // namespace battle
