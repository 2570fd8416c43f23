#include "battle/control/states/ComboAttackState.h"

#include <utility>

#include "battle/control/Hero.h"
#include "battle/control/StateName.h"
#include "battle/control/UserInput.h"
#include "core/fsm/StateMachine.h"
#include "skills/engine/Character.h"

namespace battle {

ComboAttackState::ComboAttackState(UserInput& userInput, Animation& animation, Movement& movement, Event& event_,
                                   Hero& hero, skills::Character& character)
    : userInput(userInput), animation(animation), movement(movement), event_(event_), hero(hero),
      character(character) {}

std::string_view ComboAttackState::Name() const { return StateName::COMBO_ATTACK; }

void ComboAttackState::Enter(bool, std::string_view) {
    isInputRunBeforeEnter = userInput.IsInputRun();
    character.CastSkill(SkillId());
}

void ComboAttackState::Exit() {
    isAnimationEnd = false;
    isActiveFrameEnd = false;
    isAttackInputAcceptable = false;
    isAttackInputRecognized = false;
    elapsed = 0.0f;
    isRunInputRecognized = false;
    isInputRunBeforeEnter = false;
    isFacingDirectionChangeForRunRecognized = false;
    isJumpInputRecognized = false;
    isDashInputRecognized = false;
}

void ComboAttackState::GatherInput(const AnimationFrame& frame) {
    const bool runHeld = userInput.IsInputRun();
    const bool runBackwards = runHeld && userInput.IsInputRunInOppositeDirection();
    if (runBackwards && !isInputRunBeforeEnter) isRunInputRecognized = true;
    if (userInput.IsInputJump()) isJumpInputRecognized = true;
    if (userInput.IsInputDash()) isDashInputRecognized = true;
    isAttackInputAcceptable = attackAcceptInputWindow->IsAcceptBeforeEnd(elapsed);
    if (isAttackInputAcceptable && userInput.IsInputAttack()) isAttackInputRecognized = true;
    isActiveFrameEnd = elapsed >= frame.RecoveryFrameStart();
    if (runHeld && isActiveFrameEnd) isRunInputRecognized = true;
    if (isRunInputRecognized && runBackwards) isFacingDirectionChangeForRunRecognized = true;
    if (elapsed >= frame.Duration()) isAnimationEnd = true;
}

bool ComboAttackState::IsNextStepAvailable() const {
    const std::string_view next = NextState();
    if (next == StateName::COMBO_ATTACK_2) return hero.IsComboAttack2Available();
    if (next == StateName::COMBO_ATTACK_3) return hero.IsComboAttack3Available();
    if (next == StateName::COMBO_ATTACK_4) return hero.IsComboAttack4Available();
    return false;
}

void FaceOppositeDirectionOnBackwardsRun(const UserInput& userInput, Hero& hero) {
    if (userInput.IsInputRun() && userInput.IsInputRunInOppositeDirection()) hero.FaceOppositeDirection();
}

void ComboAttackState::Execute(float dt, core::StateMachine& stateMachine) {
    elapsed += dt;
    const AnimationFrame& frame = GetAnimationFrame();
    if (!attackAcceptInputWindow) {
        attackAcceptInputWindow = AcceptInputWindow::OfActivePhase(frame);
    }
    GatherInput(frame);

    // A move the machine lacks or the current row forbids is not asked for:
    // the press that wanted it is ignored and the next rule decides.
    if (isAttackInputRecognized && isActiveFrameEnd && IsNextStepAvailable() &&
        stateMachine.CanChangeTo(NextState())) {
        if (isFacingDirectionChangeForRunRecognized) hero.FaceOppositeDirection();
        stateMachine.ReplaceCurrentStateBy(NextState());
        return;
    }
    if (isFacingDirectionChangeForRunRecognized) {
        FaceOppositeDirectionOnBackwardsRun(userInput, hero);
        stateMachine.GoBackToPreviousState();
        character.InterruptChannelingSkill();
        return;
    }
    if (isJumpInputRecognized && stateMachine.CanChangeTo(StateName::JUMP_FALL)) {
        FaceOppositeDirectionOnBackwardsRun(userInput, hero);
        character.InterruptChannelingSkill();
        stateMachine.ReplaceCurrentStateBy(StateName::JUMP_FALL);
        return;
    }
    if (isDashInputRecognized && stateMachine.CanChangeTo(StateName::DASH)) {
        FaceOppositeDirectionOnBackwardsRun(userInput, hero);
        character.InterruptChannelingSkill();
        stateMachine.ReplaceCurrentStateBy(StateName::DASH);
        return;
    }
    if (isRunInputRecognized) {
        // A forward run: the combo skill plays on.
        stateMachine.GoBackToPreviousState();
        return;
    }
    const std::string_view restart = StateWhenInputAttackAtRecovery();
    if (userInput.IsInputAttack() && isActiveFrameEnd && !restart.empty() && stateMachine.CanChangeTo(restart)) {
        stateMachine.ReplaceCurrentStateBy(restart);
        return;
    }
    if (isAnimationEnd) stateMachine.GoBackToPreviousState();
}

EquippedComboAttackState::EquippedComboAttackState(UserInput& userInput, Animation& animation, Movement& movement,
                                                   Event& event_, Hero& hero, skills::Character& character,
                                                   std::string skillId, IgnoreInputWindow iiw, AnimationFrame af)
    : ComboAttackState(userInput, animation, movement, event_, hero, character), skillId(std::move(skillId)),
      ignoreInputWindow(iiw), animationFrame(af) {}

}  // namespace battle
