/*
 * Holds the fighter in a hit reaction until one event releases it. Enter fixes which event counts
 * but listens for both; the callbacks only set flags, and Execute acts on them when it next runs.
 * Exit stops the listening and clears the flags.
 */
#include "battle/control/states/BeHitState.h"

#include "battle/control/Event.h"
#include "battle/control/Movement.h"
#include "battle/control/StateName.h"
#include "core/NotNullReference.h"
#include "core/fsm/StateMachine.h"

namespace battle {

BeHitState::BeHitState(UserInput* userInput, Animation* animation, Movement* movement, Event* event)
    : animation(animation), movement(movement), event_(event) {
    core::NotNullReference::Check(userInput, "userInput");
    core::NotNullReference::Check(animation, "animation");
    core::NotNullReference::Check(movement, "movement");
    core::NotNullReference::Check(event, "event");
}

BeHitState::~BeHitState() {
    // Covers a state destroyed while still entered, when Exit has not run.
    event_->UnlistenToFallEnd(FallEndListener(this, &BeHitState::OnFallEnd));
    animation->UnlistenToBeHitAnimationEnd(AnimationListener(this, &BeHitState::OnBeHitAnimationEnd));
}

std::string_view BeHitState::Name() const { return StateName::BE_HIT; }

void BeHitState::Enter(bool, std::string_view) {
    // Sampled once: a fighter hit in the air waits for the landing even if the be-hit animation
    // ends first.
    isBeHitInTheAir = movement->IsInTheAir();
    event_->ListenToFallEnd(FallEndListener(this, &BeHitState::OnFallEnd));
    animation->ListenToBeHitAnimationEnd(AnimationListener(this, &BeHitState::OnBeHitAnimationEnd));
}

void BeHitState::Execute(float, core::StateMachine& stateMachine) {
    if (isBeHitInTheAir) {
        if (!isFallEnd) return;
        stateMachine.GoBackToPreviousState();
        animation->PlayFallIdle();
        animation->PlayIdle();
    } else if (isBeHitAnimationEnd) {
        stateMachine.GoBackToPreviousState();
    }
}

void BeHitState::Exit() {
    event_->UnlistenToFallEnd(FallEndListener(this, &BeHitState::OnFallEnd));
    animation->UnlistenToBeHitAnimationEnd(AnimationListener(this, &BeHitState::OnBeHitAnimationEnd));
    // A flag left set could end the next reaction at its first Execute.
    isBeHitAnimationEnd = false;
    isBeHitInTheAir = false;
    isFallEnd = false;
}

void BeHitState::OnBeHitAnimationEnd(Animation&, const EventArgs&) { isBeHitAnimationEnd = true; }

void BeHitState::OnFallEnd(const void*, const EventArgs&) { isFallEnd = true; }

}  // namespace battle
