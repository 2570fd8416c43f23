/*
 * Wraps another state so that a death overrides its step. Enter subscribes to the event and passes
 * control to the wrapped state; OnDie only sets a flag, and the next Execute turns that flag into
 * the change to DIE in place of the wrapped step.
 */
#include "battle/control/states/DieDecorator.h"

#include "battle/control/Event.h"
#include "battle/control/StateName.h"
#include "core/NotNullReference.h"
#include "core/fsm/StateMachine.h"

namespace battle {

DieDecorator::DieDecorator(std::shared_ptr<core::State> original, Event* event)
    : original(std::move(original)), event_(event) {
    // Checks the member, because the parameter of the same name has been moved from and is null by
    // now.
    core::NotNullReference::Check(this->original, "original");
    core::NotNullReference::Check(event, "event");
}

DieDecorator::~DieDecorator() { event_->UnlistenToDie(DieListener(this, &DieDecorator::OnDie)); }

void DieDecorator::Enter(bool resume, std::string_view fromStateName) {
    event_->ListenToDie(DieListener(this, &DieDecorator::OnDie));
    original->Enter(resume, fromStateName);
}

void DieDecorator::Execute(float dt, core::StateMachine& stateMachine) {
    if (!isDie) {
        original->Execute(dt, stateMachine);
        return;
    }
    const std::string_view current = stateMachine.GetCurrentStateName();
    if (current == StateName::SPAWN) {
        stateMachine.ReplaceCurrentStateBy(StateName::IDLE);
        stateMachine.ChangeStateWithHistory(StateName::DIE);
    } else if (current == StateName::IDLE) {
        stateMachine.ChangeStateWithHistory(StateName::DIE);
    } else {
        stateMachine.ReplaceCurrentStateBy(StateName::DIE);
    }
}

void DieDecorator::Exit() {
    event_->UnlistenToDie(DieListener(this, &DieDecorator::OnDie));
    // A flag left set would send the fighter to DIE on the first step after this state is entered
    // again.
    isDie = false;
    original->Exit();
}

void DieDecorator::OnDie(const void*, const EventArgs&) { isDie = true; }

}  // namespace battle
