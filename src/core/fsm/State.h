#pragma once

#include <string_view>

namespace core {

class StateMachine;

// A state of a StateMachine, or a decorator around one.
class State {
public:
    virtual ~State() = default;

    // The name stays valid as long as the state lives.
    virtual std::string_view Name() const = 0;
    // One step of the state while it is current; dt in seconds.
    virtual void Execute(float dt, StateMachine& stateMachine) = 0;
    // resume is true when the machine went back to this state.
    virtual void Enter(bool resume, std::string_view fromStateName) = 0;
    virtual void Exit() = 0;
};

}  // namespace core
