#pragma once

#include "battle/control/states/JumpAttack1StateMovement.h"

namespace battle {

class Movement;

// The hero steers with a held run, as in a jump; nothing else changes.
class JumpAttack1State::DefaultJumpAttack1StateMovement final : public JumpAttack1State::JumpAttack1StateMovement {
public:
    explicit DefaultJumpAttack1StateMovement(Movement& movement) : movement(movement) {}

    void OnInputRun() override;
    void OnAnimationEnd() override {}
    void OnStateEnter() override {}
    void OnStateExit() override {}

private:
    Movement& movement;
};

}  // namespace battle
