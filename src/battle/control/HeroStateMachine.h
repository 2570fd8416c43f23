#pragma once

#include <memory>
#include <string_view>

#include "core/fsm/StateMachine.h"

namespace battle {

class Animation;

// The state machine of a fighter: named states stepped once per battle step,
// then the fighter's animation, so its timers fire right after the state step
// in the same pass. Each hero group's machine defines its states; the
// machines of hero groups 2 and 3 step their states only.
class HeroStateMachine {
public:
    HeroStateMachine(Animation& animation, std::shared_ptr<core::State> startState);
    virtual ~HeroStateMachine() = default;
    HeroStateMachine(const HeroStateMachine&) = delete;
    HeroStateMachine& operator=(const HeroStateMachine&) = delete;

    virtual void Update(float dt);
    std::string_view GetCurrentStateName() const { return stateMachine_.GetCurrentStateName(); }

protected:
    core::StateMachine& Machine() { return stateMachine_; }
    Animation& FighterAnimation() { return animation_; }

private:
    Animation& animation_;
    core::StateMachine stateMachine_;
};

}  // namespace battle
