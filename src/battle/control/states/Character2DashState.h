#pragma once

#include <string>
#include <string_view>

#include "battle/control/states/ComboAttackState.h"
#include "battle/control/states/DashState.h"

namespace battle {

// Hero 2's "Dash": the generic dash, which also remembers the state it was
// entered from and carries the dash's timing records.
class Character2DashState final : public DashState {
public:
    using AnimationFrame = ComboAttackState::AnimationFrame;
    using IgnoreInputWindow = ComboAttackState::IgnoreInputWindow;

    Character2DashState(UserInput& userInput, Animation& animation, Movement& movement, Event& event_, Hero& hero,
                        skills::Character& character, std::string skillId, AnimationFrame af,
                        IgnoreInputWindow ignoreInputWindow)
        : DashState(userInput, animation, movement, event_, hero, character, std::move(skillId)), af(af),
          ignoreInputWindow(ignoreInputWindow) {}

    void Enter(bool resume, std::string_view fromStateName) override;
    // Whether the dash started in the air, out of a jump.
    bool IsFromJumpFallState() const;
    const AnimationFrame& GetAnimationFrame() const { return af; }
    const IgnoreInputWindow& GetIgnoreInputWindow() const { return ignoreInputWindow; }

private:
    AnimationFrame af;
    IgnoreInputWindow ignoreInputWindow;
    std::string fromStateName;
};

}  // namespace battle
