#pragma once

#include <string>

#include "battle/control/HeroStateMachine.h"

namespace battle {

// Hero 4's machine: the generic hero's, turning to the fall animation 0.4 s
// before the top of a jump, and able to cast one skill while held by crowd
// control.
class Character4StateMachine final : public HeroStateMachine {
public:
    static constexpr float kJumpToFallAnimationOffset = 0.4f;

    // The one skill hero 4 may cast in "Modifier": "4_1_1007".
    static std::string SkillCastableUnderCrowdControl();

    using HeroStateMachine::HeroStateMachine;

    float JumpToFallAnimationOffset() const override { return kJumpToFallAnimationOffset; }
    SkillDecorator::WhiteList WhiteList() const override;
};

}  // namespace battle
