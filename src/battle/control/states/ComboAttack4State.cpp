/*
 * Casts the last strike's skill on entry and collects input into one progress record while the
 * strike plays. Each Execute first advances the time and gathers input, then tries the chain, then
 * a backwards run, and leaves the other outcomes to a shared helper. Exit resets the record, which
 * Enter does not do.
 */
#include "battle/control/states/ComboAttack4State.h"

#include <utility>

#include "battle/control/Hero.h"
#include "battle/control/StateName.h"
#include "battle/control/UserInput.h"
#include "battle/control/states/AttackBreaks.h"
#include "battle/control/states/StateMoves.h"
#include "core/fsm/StateMachine.h"
#include "skills/engine/Character.h"

namespace battle {

ComboAttack4State::ComboAttack4State(UserInput& userInput, Animation&, Movement&, Event&, Hero& hero,
                                     skills::Character& character, std::string skillId, IgnoreInputWindow iiw,
                                     AnimationFrame af)
    : userInput(userInput), hero(hero), character(character), skillId(std::move(skillId)), ignoreInputWindow(iiw),
      animationFrame(af), attackAcceptInputWindow(ComboAttackState::AcceptInputWindow::OfActivePhase(af)) {}

std::string_view ComboAttack4State::Name() const { return StateName::COMBO_ATTACK_4; }

void ComboAttack4State::Enter(bool, std::string_view) { character.CastSkill(skillId); }

void ComboAttack4State::Exit() { strike = {}; }

// Run, jump and dash are recorded at any time, attack only within the active phase. The flags stay
// set, so a press made early can take effect in a later step.
void ComboAttack4State::GatherInput() {
    const float recoveryStart = animationFrame.RecoveryFrameStart();
    strike.isActiveFrameEnd = strike.elapsed >= recoveryStart;
    if (userInput.IsInputRun() && userInput.IsInputRunInOppositeDirection()) strike.isRunInputRecognized = true;
    if (userInput.IsInputJump()) strike.isJumpInputRecognized = true;
    if (userInput.IsInputDash()) strike.isDashInputRecognized = true;
    // The window closes at the very time the chain opens. With 0.25 s startup and 0.25 s active, a
    // press at 0.4 s is recorded and chains at the first step at or past 0.5 s; a new press at 0.5
    // s is not recorded.
    strike.isAttackInputAcceptable = attackAcceptInputWindow.IsAcceptBeforeEnd(strike.elapsed);
    if (strike.isAttackInputAcceptable && userInput.IsInputAttack()) strike.isAttackInputRecognized = true;
    // The strike hands back once its recovery has begun; a zero-length
    // recovery, or a step that passes a short one, hands back all the same.
    if (strike.elapsed > recoveryStart) strike.isAnimationEnd = true;
}

void ComboAttack4State::Execute(float dt, core::StateMachine& stateMachine) {
    strike.elapsed += dt;
    GatherInput();

    // A move the machine lacks or the current row forbids is not asked for.
    if (strike.isAttackInputRecognized && strike.isActiveFrameEnd &&
        TryReplaceState(stateMachine, StateName::COMBO_ATTACK_2)) {
        return;
    }
    // Tested after the chain, so a recorded attack wins over a backwards run once the active phase
    // is over. Before that the run leaves at once and the recorded attack is dropped.
    if (strike.isRunInputRecognized) {
        character.InterruptChannelingSkill();
        stateMachine.GoBackToPreviousState();
        return;
    }
    BreakOrEndStrike(stateMachine, strike, userInput, hero, character);
}

}  // namespace battle
