/*
 * Plays one combo strike and picks the state that follows it. Enter casts the skill, and each
 * Execute adds the step's time, gathers input into the strike record and then walks a fixed list
 * of rules: chain, backwards run, jump, dash, forward run, restart, end. The first rule that
 * changes state finishes the step. Subclasses supply the skill, the timing and the names of the
 * following states; Exit resets the record for the next entry.
 */
#include "battle/control/states/ComboAttackState.h"

#include <utility>

#include "battle/control/Hero.h"
#include "battle/control/StateName.h"
#include "battle/control/UserInput.h"
#include "battle/control/states/AttackBreaks.h"
#include "battle/control/states/StateMoves.h"
#include "core/fsm/StateMachine.h"
#include "skills/engine/Character.h"

namespace battle {

ComboAttackState::ComboAttackState(UserInput& userInput, Animation& animation, Movement& movement, Event& event_,
                                   Hero& hero, skills::Character& character)
    : userInput(userInput), animation(animation), movement(movement), event_(event_), hero(hero),
      character(character) {}

std::string_view ComboAttackState::Name() const { return StateName::COMBO_ATTACK; }

void ComboAttackState::Enter(bool, std::string_view) {
    // Read before the cast, this tells a run already held on entry from one started during the
    // strike; only the latter may break the strike before its recovery.
    strike.isInputRunBeforeEnter = userInput.IsInputRun();
    character.CastSkill(SkillId());
}

void ComboAttackState::Exit() { strike = {}; }

void ComboAttackState::GatherInput(const AnimationFrame& frame) {
    const bool runHeld = userInput.IsInputRun();
    const bool runBackwards = runHeld && userInput.IsInputRunInOppositeDirection();
    if (runBackwards && !strike.isInputRunBeforeEnter) strike.isRunInputRecognized = true;
    if (userInput.IsInputJump()) strike.isJumpInputRecognized = true;
    if (userInput.IsInputDash()) strike.isDashInputRecognized = true;
    strike.isAttackInputAcceptable = attackAcceptInputWindow->IsAcceptBeforeEnd(strike.elapsed);
    if (strike.isAttackInputAcceptable && userInput.IsInputAttack()) strike.isAttackInputRecognized = true;
    strike.isActiveFrameEnd = strike.elapsed >= frame.RecoveryFrameStart();
    // From the recovery start a held run counts in either direction, even if it was held on entry.
    // This must precede the facing test below, which needs the run to be recognised already.
    if (runHeld && strike.isActiveFrameEnd) strike.isRunInputRecognized = true;
    if (strike.isRunInputRecognized && runBackwards) strike.isFacingDirectionChangeForRunRecognized = true;
    if (strike.elapsed >= frame.Duration()) strike.isAnimationEnd = true;
}

// Matches the next state's name to the hero's check for that strike. A name not listed here yields
// false, so a strike that chains elsewhere would never chain.
bool ComboAttackState::IsNextStepAvailable() const {
    const std::string_view next = NextState();
    if (next == StateName::COMBO_ATTACK_2) return hero.IsComboAttack2Available();
    if (next == StateName::COMBO_ATTACK_3) return hero.IsComboAttack3Available();
    if (next == StateName::COMBO_ATTACK_4) return hero.IsComboAttack4Available();
    return false;
}

void ComboAttackState::Execute(float dt, core::StateMachine& stateMachine) {
    strike.elapsed += dt;
    const AnimationFrame& frame = GetAnimationFrame();
    // Built here and not in the constructor, because the frame comes from a pure virtual method
    // that a base constructor cannot call. It must exist before GatherInput, which dereferences
    // it.
    if (!attackAcceptInputWindow) {
        attackAcceptInputWindow = AcceptInputWindow::OfActivePhase(frame);
    }
    GatherInput(frame);

    // A move the machine lacks or the current row forbids is not asked for:
    // the press that wanted it is ignored and the next rule decides.
    if (strike.isAttackInputRecognized && strike.isActiveFrameEnd && IsNextStepAvailable() &&
        stateMachine.CanChangeTo(NextState())) {
        // The chain takes precedence over the recognised backwards run, so the turn is made here,
        // before the next strike is entered.
        if (strike.isFacingDirectionChangeForRunRecognized) hero.FaceOppositeDirection();
        stateMachine.ReplaceCurrentStateBy(NextState());
        return;
    }
    if (strike.isFacingDirectionChangeForRunRecognized) {
        BreakAttackForBackwardsRun(stateMachine, userInput, hero, character);
        return;
    }
    // A jump that cannot be made falls through, so a dash or run recognised as well still gets its
    // chance.
    if (strike.isJumpInputRecognized &&
        BreakAttackInto(stateMachine, StateName::JUMP_FALL, userInput, hero, character)) {
        return;
    }
    if (strike.isDashInputRecognized &&
        BreakAttackInto(stateMachine, StateName::DASH, userInput, hero, character)) {
        return;
    }
    if (strike.isRunInputRecognized) {
        // A forward run: the combo skill plays on.
        stateMachine.GoBackToPreviousState();
        return;
    }
    const std::string_view restart = StateWhenInputAttackAtRecovery();
    // Uses the press of this very step, not the recorded one. With phases of 0.25, 0.25 and 0.5 s,
    // a press at 0.3 s chains at 0.5 s, a press at 0.6 s can only restart, and without input the
    // strike goes back at 1.0 s.
    if (userInput.IsInputAttack() && strike.isActiveFrameEnd && !restart.empty() &&
        TryReplaceState(stateMachine, restart)) {
        return;
    }
    if (strike.isAnimationEnd) stateMachine.GoBackToPreviousState();
}

EquippedComboAttackState::EquippedComboAttackState(UserInput& userInput, Animation& animation, Movement& movement,
                                                   Event& event_, Hero& hero, skills::Character& character,
                                                   std::string skillId, IgnoreInputWindow iiw, AnimationFrame af)
    : ComboAttackState(userInput, animation, movement, event_, hero, character), skillId(std::move(skillId)),
      ignoreInputWindow(iiw), animationFrame(af) {}

}  // namespace battle
