/*
 * Holds the fighter in death until a resurrection event arrives. Enter subscribes and starts the
 * animation, OnResurrection sets a flag, and Execute polls it, so the change of state happens in a
 * step and not inside the event call.
 */
#include "battle/control/states/DieState.h"

#include "battle/control/Animation.h"
#include "battle/control/Event.h"
#include "battle/control/StateName.h"
#include "core/NotNullReference.h"
#include "core/fsm/StateMachine.h"

namespace battle {

DieState::DieState(Animation* animation, Event* event) : animation(animation), event_(event) {
    core::NotNullReference::Check(animation, "animation");
    core::NotNullReference::Check(event, "event");
}

DieState::~DieState() { event_->UnlistenToResurrection(ResurrectionListener(this, &DieState::OnResurrection)); }

std::string_view DieState::Name() const { return StateName::DIE; }

void DieState::Enter(bool, std::string_view) {
    event_->ListenToResurrection(ResurrectionListener(this, &DieState::OnResurrection));
    animation->PlayDie();
}

void DieState::Execute(float, core::StateMachine& stateMachine) {
    if (isResurrected) stateMachine.GoBackToPreviousState();
}

void DieState::Exit() {
    // Cleared for the next death; otherwise that one would end on its first step without any
    // resurrection.
    isResurrected = false;
    event_->UnlistenToResurrection(ResurrectionListener(this, &DieState::OnResurrection));
}

void DieState::OnResurrection(const void*, const EventArgs&) { isResurrected = true; }

}  // namespace battle
