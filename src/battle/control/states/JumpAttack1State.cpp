/*
 * Runs the first air attack on a clock of its own. Enter subscribes to landings, prepares the
 * movement strategy and casts the skill. Each Execute advances the clock, lets GatherInput record
 * the presses and then takes at most one way out, tried in the order landing, follow-up attack,
 * dash, recovery. Exit clears the clock and the records for a later entry.
 */
#include "battle/control/states/JumpAttack1State.h"

#include <utility>

#include "battle/control/Animation.h"
#include "battle/control/Event.h"
#include "battle/control/Hero.h"
#include "battle/control/Movement.h"
#include "battle/control/StateName.h"
#include "battle/control/UserInput.h"
#include "battle/control/states/DefaultJumpAttack1StateMovement.h"
#include "battle/control/states/StateMoves.h"
#include "core/fsm/StateMachine.h"
#include "skills/engine/Character.h"

namespace battle {

namespace {

std::unique_ptr<JumpAttack1State::JumpAttack1StateMovement> JumpAttack1MovementOrDefault(
    std::unique_ptr<JumpAttack1State::JumpAttack1StateMovement> ja1sm, Movement& movement) {
    if (ja1sm) return ja1sm;
    return std::make_unique<JumpAttack1State::DefaultJumpAttack1StateMovement>(movement);
}

}  // namespace

JumpAttack1State::JumpAttack1State(UserInput& userInput, Animation& animation, Movement& movement, Event& event_,
                                   Hero& hero, skills::Character& character, std::string skillId,
                                   AnimationFrame animationFrame, IgnoreInputWindow ignoreInputWindow,
                                   std::unique_ptr<JumpAttack1StateMovement> ja1sm)
    : userInput(userInput), animation(animation), movement(movement), event_(event_), hero(hero),
      character(character), skillId(std::move(skillId)), animationFrame(animationFrame),
      ignoreInputWindow(ignoreInputWindow),
      jumpAttack1StateMovement(JumpAttack1MovementOrDefault(std::move(ja1sm), movement)),
      attackAcceptInputWindow(ComboAttackState::AcceptInputWindow::OfActivePhase(animationFrame)) {}

JumpAttack1State::~JumpAttack1State() { UnlistenToFallEnd(); }

void JumpAttack1State::UnlistenToFallEnd() {
    event_.UnlistenToFallEnd(FallEndListener(this, &JumpAttack1State::OnFallEnd));
}

std::string_view JumpAttack1State::Name() const { return StateName::JUMP_ATTACK_1; }

bool JumpAttack1State::IsNextAttackAvailable() const { return hero.IsJumpAttack2Available(); }

void JumpAttack1State::OnFallEnd(const void*, const EventArgs&) {
    // A landing reported while the count is 0 to 8 is dropped, not postponed; from 9 on it is kept
    // for the next Execute.
    if (elapsedFrames > LANDING_GRACE_STEPS) isFallEnd = true;
}

void JumpAttack1State::Enter(bool, std::string_view) {
    event_.ListenToFallEnd(FallEndListener(this, &JumpAttack1State::OnFallEnd));
    // The strategy acts before the cast, so its change to the movement is already in place when
    // the skill starts.
    jumpAttack1StateMovement->OnStateEnter();
    character.CastSkill(skillId);
}

void JumpAttack1State::Exit() {
    UnlistenToFallEnd();
    elapsed = 0.0f;
    elapsedFrames = 0;
    isAnimationEnd = false;
    isAttackInputAcceptable = false;
    isAttackInputRecognized = false;
    isRunInputRecognized = false;
    isDashInputRecognized = false;
    isActiveFrameEnd = false;
    isFallEnd = false;
    jumpAttack1StateMovement->OnStateExit();
}

// Attack, dash and backwards run are latched: once seen they stay set until Exit, so an attack
// pressed early in the active phase still chains when the recovery begins. The other flags are
// computed anew in each step.
void JumpAttack1State::GatherInput() {
    const float recoveryStart = animationFrame.RecoveryFrameStart();
    isAttackInputAcceptable = attackAcceptInputWindow.IsAcceptBeforeEnd(elapsed);
    if (userInput.IsInputRun() && userInput.IsInputRunInOppositeDirection()) isRunInputRecognized = true;
    isAnimationEnd = elapsed > recoveryStart;
    if (isAttackInputAcceptable && userInput.IsInputAttack()) isAttackInputRecognized = true;
    if (userInput.IsInputDash() && !ignoreInputWindow.IsIgnore(elapsed)) isDashInputRecognized = true;
    // Reached a moment before isAnimationEnd, which needs a strictly greater time. With a recovery
    // start of 0.5, a step at exactly 0.5 can chain but does not end the attack; at 0.51 both
    // flags are set and Execute tries the chain first.
    isActiveFrameEnd = elapsed >= recoveryStart;
}

void JumpAttack1State::Execute(float dt, core::StateMachine& stateMachine) {
    elapsed += dt;
    ++elapsedFrames;
    GatherInput();

    // This way out does not call OnAnimationEnd, so a strategy that has something to undo must
    // also do it in OnStateExit.
    if (isFallEnd) {
        animation.PlayFallIdle();
        stateMachine.GoBackToPreviousState();
        return;
    }
    if (userInput.IsInputRun() && !ignoreInputWindow.IsIgnore(elapsed)) jumpAttack1StateMovement->OnInputRun();
    // A move the machine lacks or the row forbids is not asked for.
    if (isAttackInputRecognized && isActiveFrameEnd && IsNextAttackAvailable() &&
        TryReplaceState(stateMachine, StateName::JUMP_ATTACK_2)) {
        return;
    }
    // Asks the machine before touching the skill, so that a refused dash does not cut off the
    // channeling.
    if (isDashInputRecognized && stateMachine.CanChangeTo(StateName::DASH)) {
        character.InterruptChannelingSkill();
        stateMachine.ReplaceCurrentStateBy(StateName::DASH);
        return;
    }
    if (isRunInputRecognized) {
        // A backwards run: the hero loses its speed and falls.
        movement.ForceStop();
        movement.Resume();
    }
    if (isAnimationEnd) {
        stateMachine.GoBackToPreviousState();
        // Comes after the change of state, so a strategy must accept this call when the attack is
        // no longer current.
        jumpAttack1StateMovement->OnAnimationEnd();
    }
}

}  // namespace battle
