/*
 * Puts an attack check in front of a wrapped state's step; a press that pushes the skill state is
 * not passed on to the wrapped state in that step.
 */
#include "battle/control/states/ComboAttackDecorator.h"

#include <utility>

#include "battle/control/StateName.h"
#include "battle/control/UserInput.h"
#include "battle/control/states/StateMoves.h"
#include "core/NotNullReference.h"

namespace battle {

ComboAttackDecorator::ComboAttackDecorator(std::shared_ptr<core::State> origin, UserInput& userInput)
    : origin(std::move(origin)), userInput(userInput) {
    // The member must be checked: the parameter of the same name has been moved from and is empty
    // by now.
    core::NotNullReference::Check(this->origin, "origin");
}

void ComboAttackDecorator::Execute(float dt, core::StateMachine& stateMachine) {
    if (userInput.IsInputAttack() && TryPushState(stateMachine, StateName::SKILL)) return;
    origin->Execute(dt, stateMachine);
}

}  // namespace battle
