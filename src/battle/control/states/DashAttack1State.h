#pragma once

#include <string>
#include <string_view>

#include "battle/control/states/ComboAttackState.h"

namespace battle {

// "DashAttack1", the attack out of a dash on the ground: it ends the dash,
// casts the dash-attack skill and goes back when the recovery begins. A
// backwards run or a jump breaks it at any moment; attack and dash presses of
// its own are ignored.
class DashAttack1State : public core::State {
public:
    using AnimationFrame = ComboAttackState::AnimationFrame;

    DashAttack1State(UserInput& userInput, Animation& animation, Movement& movement, Event& event_, Hero& hero,
                     skills::Character& character, std::string skillId, AnimationFrame animationFrame);

    std::string_view Name() const override;
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override;

private:
    UserInput& userInput;
    Hero& hero;
    skills::Character& character;
    std::string skillId;
    AnimationFrame animationFrame;
    float elapsed = 0.0f;
    bool isAnimationEnd = false;
    bool isRunInputRecognized = false;
    bool isJumpInputRecognized = false;
};

}  // namespace battle
