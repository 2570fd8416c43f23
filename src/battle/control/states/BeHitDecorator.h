#pragma once

#include <memory>
#include <string_view>

#include "battle/control/EventArgs.h"
#include "core/fsm/State.h"

namespace battle {

class Event;

// The wrapper a hit reaction would wear, registered by no machine: it runs
// the wrapped state and notes the hits it is told of.
class BeHitDecorator final : public core::State {
public:
    // Throws NullReferenceError "origin is null" or "event is null".
    BeHitDecorator(std::shared_ptr<core::State> origin, Event* event, bool isReplaceCurrentState);

    std::string_view Name() const override { return origin->Name(); }
    void Execute(float dt, core::StateMachine& stateMachine) override { origin->Execute(dt, stateMachine); }
    void Enter(bool resume, std::string_view fromStateName) override { origin->Enter(resume, fromStateName); }
    void Exit() override { origin->Exit(); }

    // Logs "BeHitDecorator OnBeHit".
    void OnBeHit(const void* source, const EventArgs& args);
    bool IsBeHit() const { return beHit; }

private:
    std::shared_ptr<core::State> origin;
    bool beHit = false;
};

}  // namespace battle
