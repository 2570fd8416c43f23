#pragma once

#include <string_view>

#include "battle/control/EventArgs.h"
#include "core/fsm/State.h"

namespace battle {

class Animation;
class Event;

// "Die": plays the death animation and stays until the fighter is brought
// back to life, then goes back to the state below.
class DieState final : public core::State {
public:
    // Throws NullReferenceError "animation is null" or "event is null".
    DieState(Animation* animation, Event* event);
    // Leaves the event lists it may still be on; the event hub outlives the
    // machine.
    ~DieState() override;
    DieState(const DieState&) = delete;
    DieState& operator=(const DieState&) = delete;

    std::string_view Name() const override;
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override;

private:
    void OnResurrection(const void* source, const EventArgs& args);

    Animation* animation;
    Event* event_;
    bool isResurrected = false;
};

}  // namespace battle
