#pragma once

#include <memory>
#include <string_view>

#include "core/fsm/State.h"

namespace battle {

class UserInput;

// Runs a state, except in a step in which attack is asked: then it pushes
// "Skill" (when the machine has it and the current row allows it) instead.
// Name, Enter and Exit are the wrapped state's.
class ComboAttackDecorator final : public core::State {
public:
    // Throws NullReferenceError "origin is null" for no state.
    ComboAttackDecorator(std::shared_ptr<core::State> origin, UserInput& userInput);

    std::string_view Name() const override { return origin->Name(); }
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override { origin->Enter(resume, fromStateName); }
    void Exit() override { origin->Exit(); }

private:
    std::shared_ptr<core::State> origin;
    UserInput& userInput;
};

}  // namespace battle
