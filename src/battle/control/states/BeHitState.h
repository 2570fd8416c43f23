#pragma once

#include <string_view>

#include "battle/control/Animation.h"
#include "battle/control/EventArgs.h"
#include "core/fsm/State.h"

namespace battle {

class Event;
class Movement;
class UserInput;

// "BeHit", a hit reaction of its own that no machine registers yet: a hit in
// the air lasts until the fighter lands, which plays the landing and then
// the standing animation; a hit on the ground lasts until the be-hit
// animation ends. Then the machine goes back to the state below.
class BeHitState final : public core::State {
public:
    // The input is only checked. Throws NullReferenceError "userInput is
    // null", "animation is null", "movement is null" or "event is null".
    BeHitState(UserInput* userInput, Animation* animation, Movement* movement, Event* event);
    // Leaves the event lists it may still be on; the event hub outlives the
    // machine.
    ~BeHitState() override;
    BeHitState(const BeHitState&) = delete;
    BeHitState& operator=(const BeHitState&) = delete;

    std::string_view Name() const override;
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override;

    void OnBeHitAnimationEnd(Animation& sender, const EventArgs& args);

private:
    void OnFallEnd(const void* source, const EventArgs& args);

    Animation* animation;
    Movement* movement;
    Event* event_;
    bool isBeHitAnimationEnd = false;
    bool isBeHitInTheAir = false;
    bool isFallEnd = false;
};

}  // namespace battle
