#include "battle/control/HeroStateMachine.h"

#include "battle/control/Animation.h"

namespace battle {

HeroStateMachine::HeroStateMachine(Animation& animation, std::shared_ptr<core::State> startState)
    : animation_(animation), stateMachine_(std::move(startState)) {}

void HeroStateMachine::Update(float dt) {
    stateMachine_.Update(dt);
    animation_.Update(dt);
}

}  // namespace battle
