#pragma once

#include "battle/control/states/JumpAttack1State.h"

namespace battle {

// How the hero moves in the air during the first jump attack.
class JumpAttack1State::JumpAttack1StateMovement {
public:
    virtual ~JumpAttack1StateMovement() = default;

    // Run is held outside the attack's ignore window.
    virtual void OnInputRun() = 0;
    // The attack reached its recovery and went back.
    virtual void OnAnimationEnd() = 0;
    virtual void OnStateEnter() = 0;
    virtual void OnStateExit() = 0;
};

}  // namespace battle
