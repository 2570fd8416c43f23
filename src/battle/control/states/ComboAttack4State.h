#pragma once

#include <string>
#include <string_view>

#include "battle/control/states/ComboAttackState.h"

namespace battle {

// "ComboAttack4", the last strike: it casts its combo skill on entry and
// hands control back as soon as its recovery begins. An attack pressed in its
// active phase loops to "ComboAttack2" whatever that strike's availability;
// it reacts only to a backwards run, and jump and dash break it at any time.
class ComboAttack4State : public core::State {
public:
    using AnimationFrame = ComboAttackState::AnimationFrame;
    using IgnoreInputWindow = ComboAttackState::IgnoreInputWindow;

    ComboAttack4State(UserInput& userInput, Animation& animation, Movement& movement, Event& event_, Hero& hero,
                      skills::Character& character, std::string skillId, IgnoreInputWindow iiw, AnimationFrame af);

    std::string_view Name() const override;
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override;

    const AnimationFrame& GetAnimationFrame() const { return animationFrame; }
    const IgnoreInputWindow& GetRunIgnoreInputWindow() const { return ignoreInputWindow; }

private:
    void GatherInput();

    UserInput& userInput;
    Hero& hero;
    skills::Character& character;
    std::string skillId;
    IgnoreInputWindow ignoreInputWindow;
    AnimationFrame animationFrame;
    ComboAttackState::AcceptInputWindow attackAcceptInputWindow;
    ComboAttackState::StrikeProgress strike;
};

}  // namespace battle
