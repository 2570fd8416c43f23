#pragma once

#include <memory>
#include <string_view>

#include "battle/control/EventArgs.h"
#include "core/fsm/State.h"

namespace battle {

class Event;

// Moves the fighter to "Die" when it dies while the wrapped state is current:
// pushed above "Idle", in the place of any other state. Death during "Spawn"
// first puts "Idle" in the spawn's place, so that a resurrection has a state
// to go back to.
class DieDecorator final : public core::State {
public:
    // Throws NullReferenceError "original is null" or "event is null".
    DieDecorator(std::shared_ptr<core::State> original, Event* event);
    // Leaves the event lists it may still be on; the event hub outlives the
    // machine.
    ~DieDecorator() override;
    DieDecorator(const DieDecorator&) = delete;
    DieDecorator& operator=(const DieDecorator&) = delete;

    std::string_view Name() const override { return original->Name(); }
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override;

private:
    void OnDie(const void* source, const EventArgs& args);

    std::shared_ptr<core::State> original;
    Event* event_;
    bool isDie = false;
};

}  // namespace battle
