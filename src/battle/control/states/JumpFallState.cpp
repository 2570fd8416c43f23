/*
 * Drives a jump, or the rest of a fall after another move in the air. Enter picks StartJump or
 * ResumeFalling; Execute then goes from rising through the turn to the fall loop, led by the clock
 * and by flags that the animation and landing handlers set. Landing is checked before the inputs,
 * so no press starts a move on the step that ends the fall.
 */
#include "battle/control/states/JumpFallState.h"

#include <algorithm>

#include "battle/control/StateName.h"
#include "battle/control/states/StateMoves.h"
#include "skills/engine/Character.h"

namespace battle {

JumpFallState::JumpFallState(UserInput& userInput, Animation& animation, Movement& movement, Event& event_,
                             Hero& hero, skills::Character& character, std::string jumpSkillId,
                             std::string jump2ndSkillId, int32_t skippedFramesOfAnimation,
                             std::vector<std::string> animationToQueue, float jumpToFallAnimationOffset)
    : userInput(userInput), animation(animation), movement(movement), event_(event_), hero(hero),
      character(character), jumpSkillId(std::move(jumpSkillId)), jump2ndSkillId(std::move(jump2ndSkillId)),
      skippedFramesOfAnimation(skippedFramesOfAnimation), animationToQueue(std::move(animationToQueue)) {
    if (jumpToFallAnimationOffset > 0.0f) JUMP_TO_FALL_ANIMATION_OFFSET = jumpToFallAnimationOffset;
}

std::string_view JumpFallState::Name() const { return StateName::JUMP_FALL; }

void JumpFallState::Enter(bool resume, std::string_view fromStateName) {
    animation.ListenToJumpFallAnimationEnd(AnimationListener(this, &JumpFallState::OnJumpFallAnimationEnd));
    event_.ListenToFallEnd(FallEndListener(this, &JumpFallState::OnFallEnd));
    isResumeFromOtherState = resume;
    isResumeFromDashState = fromStateName == StateName::DASH;
    isResumeFromDashAttackState = fromStateName == StateName::DASH_ATTACK_1;
    if (resume)
        ResumeFalling();
    else
        StartJump();
}

void JumpFallState::StartJump() {
    // The order is read before the charge is used: the first jump has order 0.
    const bool secondJump = hero.JumpOrder() > 0 && !jump2ndSkillId.empty();
    character.CastSkill(secondJump ? jump2ndSkillId : jumpSkillId);
    jumpDuration = movement.JumpDuration();
    isJumping = true;
    hero.ConsumeJumpCharge();
    // The dash flag counts here although this is no resume: a jump started straight from DASH
    // passes the skip count, any other passes 0.
    animation.PlayJump(isResumeFromDashState ? skippedFramesOfAnimation : 0);
}

void JumpFallState::ResumeFalling() {
    isJumping = false;
    // Marks the turn to the fall as already played, so Execute goes straight to the fall loop.
    isJumpEnd = isJumpFallAnimationEnd = isFalling = true;
    isFallEnd = false;
    // Enter has no state machine to change, so the way out is left to the next Execute.
    if (!movement.IsInTheAir()) leaveStateImmediately = true;
    // A listed animation that is still playing is not cut off: the fall loop is queued behind it.
    const std::string playing = animation.CurrentAnimationName();
    if (std::find(animationToQueue.begin(), animationToQueue.end(), playing) != animationToQueue.end())
        shouldQueue = true;
}

void JumpFallState::Execute(float dt, core::StateMachine& stateMachine) {
    ++elapsedFrames;
    if (leaveStateImmediately) {
        stateMachine.GoBackToPreviousState();
        return;
    }
    elapsed += dt;
    // With a jumpDuration of 0.5 and the default offset of 0.09, the turn starts once elapsed
    // reaches about 0.41. Clearing isJumping makes it happen once per jump.
    if (isJumping && elapsed + JUMP_TO_FALL_ANIMATION_OFFSET >= jumpDuration) {
        isJumpEnd = isFalling = true;
        isJumping = false;
        animation.PlayJumpFall();
    }
    if (isFalling && isJumpFallAnimationEnd) {
        if (shouldQueue)
            animation.QueueAnimation("Fall_Loop");
        else
            animation.PlayFallLoop();
    }
    if (isFallEnd) {
        Reset();
        animation.PlayFallIdle();
        stateMachine.GoBackToPreviousState();
        return;
    }
    if (userInput.IsInputRun()) {
        movement.ChangeJumpXSpeed();
        movement.Run();
    }
    ChangeByInput(stateMachine);
}

bool JumpFallState::ChangeByInput(core::StateMachine& stateMachine) {
    if (elapsed >= delayToCheckJumpInput && userInput.IsInputJump() && hero.HasEnoughJumpCharge() &&
        stateMachine.CanChangeTo(StateName::JUMP_FALL)) {
        // Must come before the replacement: the new jump may cast the same skill on entry, and a
        // later interrupt would stop that one. Replacing, not pushing, keeps a chain of jumps from
        // piling up in the history.
        StopCurrentJumpSkill();
        stateMachine.ReplaceCurrentStateBy(StateName::JUMP_FALL);
        return true;
    }
    if (userInput.IsInputDash() && TryPushState(stateMachine, StateName::DASH)) {
        StopCurrentJumpSkill();
        return true;
    }
    // The count is raised at the start of Execute, so the fourth step is the first that can
    // attack. The machine is asked here too, before a charge is spent on a refused move.
    if (elapsedFrames < kStepsBeforeJumpAttack || !userInput.IsInputAttack() || !hero.IsJumpAttack1Available() ||
        !stateMachine.CanChangeTo(StateName::JUMP_ATTACK_1))
        return false;
    // A fresh jump pays a charge for its attack. A fall resumed from a dash or dash attack attacks
    // without paying, and one resumed from another state, such as JUMP_ATTACK_1, cannot attack.
    if (!isResumeFromOtherState) {
        hero.ConsumeJumpAttack1Charge();
    } else if (!isResumeFromDashState && !isResumeFromDashAttackState) {
        return false;
    }
    stateMachine.ChangeStateWithHistory(StateName::JUMP_ATTACK_1);
    StopCurrentJumpSkill();
    return true;
}

void JumpFallState::StopCurrentJumpSkill() {
    const auto ongoing = character.OngoingSkills();
    if (std::find(ongoing.begin(), ongoing.end(), jumpSkillId) != ongoing.end()) character.InterruptSkill(jumpSkillId);
}

void JumpFallState::Exit() { Reset(); }

// Landing calls this before leaving and Exit calls it too, so it has to stay repeatable. The
// resume flags are left alone because Enter sets them each time.
void JumpFallState::Reset() {
    isJumpEnd = isJumpFallAnimationEnd = isFalling = isFallEnd = false;
    leaveStateImmediately = shouldQueue = false;
    elapsed = 0.0f;
    elapsedFrames = 0;
    Unsubscribe();
}

void JumpFallState::Unsubscribe() {
    animation.UnlistenToJumpFallAnimationEnd(AnimationListener(this, &JumpFallState::OnJumpFallAnimationEnd));
    event_.UnlistenToFallEnd(FallEndListener(this, &JumpFallState::OnFallEnd));
}

void JumpFallState::OnJumpFallAnimationEnd(Animation&, const EventArgs&) { isJumpFallAnimationEnd = true; }

void JumpFallState::OnFallEnd(const void*, const EventArgs&) { isFallEnd = true; }

}  // namespace battle
