/*
 * Gathers input into strike on each Execute and then takes at most one way out. The repeat is
 * tried first, then the run, and BreakOrEndStrike handles jump, dash or the strike's end.
 * Recognised inputs stay set until Exit clears them, so an attack pressed early can wait for the
 * active phase to finish.
 */
#include "battle/control/states/Character3ComboAttack1State.h"

#include <utility>

#include "battle/control/StateName.h"
#include "battle/control/UserInput.h"
#include "battle/control/states/AttackBreaks.h"
#include "battle/control/states/StateMoves.h"
#include "core/fsm/StateMachine.h"
#include "skills/engine/Character.h"

namespace battle {

Character3ComboAttack1State::Character3ComboAttack1State(UserInput& userInput, Animation&, Movement&, Event&,
                                                         Hero& hero, skills::Character& character, std::string skillId,
                                                         IgnoreInputWindow iiw, AnimationFrame af)
    : userInput(userInput), hero(hero), character(character), skillId(std::move(skillId)), iiw(iiw), af(af),
      attackAcceptInputWindow(ComboAttackState::AcceptInputWindow::OfActivePhase(af)) {}

std::string_view Character3ComboAttack1State::Name() const { return StateName::COMBO_ATTACK_1; }

void Character3ComboAttack1State::Enter(bool, std::string_view) { character.CastSkill(skillId); }

void Character3ComboAttack1State::Exit() {
    // Also puts elapsed back to zero; otherwise a repeated strike would begin with its time
    // already used up.
    strike = {};
    lastInput = none;
}

void Character3ComboAttack1State::GatherInput() {
    if (userInput.IsInputRun()) {
        strike.isRunInputRecognized = true;
        lastInput = run;
    }
    if (userInput.IsInputJump()) strike.isJumpInputRecognized = true;
    if (userInput.IsInputDash()) strike.isDashInputRecognized = true;
    strike.isAttackInputAcceptable = attackAcceptInputWindow.IsAcceptBeforeEnd(strike.elapsed);
    if (strike.isAttackInputAcceptable && userInput.IsInputAttack()) {
        strike.isAttackInputRecognized = true;
        // Set after the run, so attack wins when both come in the same call; a run in a later call
        // takes over again.
        lastInput = attack;
    }
    strike.isActiveFrameEnd = strike.elapsed >= af.RecoveryFrameStart();
    // With recovery starting at 0.5, an elapsed time of exactly 0.5 ends only the active phase,
    // while 0.52 ends the strike too.
    if (strike.elapsed > af.RecoveryFrameStart()) strike.isAnimationEnd = true;
}

void Character3ComboAttack1State::Execute(float dt, core::StateMachine& stateMachine) {
    strike.elapsed += dt;
    GatherInput();

    // A move the machine lacks or the current row forbids is not asked for.
    if (strike.isAttackInputRecognized && strike.isActiveFrameEnd && lastInput == attack &&
        TryReplaceState(stateMachine, StateName::COMBO_ATTACK_1)) {
        return;
    }
    if (strike.isRunInputRecognized && lastInput == run) {
        character.InterruptChannelingSkill();
        stateMachine.GoBackToPreviousState();
        return;
    }
    BreakOrEndStrike(stateMachine, strike, userInput, hero, character);
}

}  // namespace battle
