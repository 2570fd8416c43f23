#include "battle/control/states/ComboAttack4State.h"

#include <utility>

#include "battle/control/Hero.h"
#include "battle/control/StateName.h"
#include "battle/control/UserInput.h"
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

void ComboAttack4State::Exit() {
    isAnimationEnd = false;
    isActiveFrameEnd = false;
    isAttackInputAcceptable = false;
    isAttackInputRecognized = false;
    elapsed = 0.0f;
    isRunInputRecognized = false;
    isJumpInputRecognized = false;
    isDashInputRecognized = false;
}

void ComboAttack4State::GatherInput() {
    const float recoveryStart = animationFrame.RecoveryFrameStart();
    isActiveFrameEnd = elapsed >= recoveryStart;
    if (userInput.IsInputRun() && userInput.IsInputRunInOppositeDirection()) isRunInputRecognized = true;
    if (userInput.IsInputJump()) isJumpInputRecognized = true;
    if (userInput.IsInputDash()) isDashInputRecognized = true;
    isAttackInputAcceptable = attackAcceptInputWindow.IsAcceptBeforeEnd(elapsed);
    if (isAttackInputAcceptable && userInput.IsInputAttack()) isAttackInputRecognized = true;
    // The strike hands back once its recovery has begun; a zero-length
    // recovery, or a step that passes a short one, hands back all the same.
    if (elapsed > recoveryStart) isAnimationEnd = true;
}

void ComboAttack4State::Execute(float dt, core::StateMachine& stateMachine) {
    elapsed += dt;
    GatherInput();

    // A move the machine lacks or the current row forbids is not asked for.
    if (isAttackInputRecognized && isActiveFrameEnd && TryReplaceState(stateMachine, StateName::COMBO_ATTACK_2)) return;
    if (isRunInputRecognized) {
        character.InterruptChannelingSkill();
        stateMachine.GoBackToPreviousState();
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
    if (isAnimationEnd) stateMachine.GoBackToPreviousState();
}

}  // namespace battle
