#pragma once

#include "battle/control/states/JumpAttack1StateMovement.h"

namespace battle {

class Movement;

// Hero 3's floating first jump attack: the hero hangs still in the air while
// the attack plays, falls again when it ends or is left, and runs on a held
// run.
class FloatJumpAttack1StateMovemment final : public JumpAttack1State::JumpAttack1StateMovement {
public:
    explicit FloatJumpAttack1StateMovemment(Movement& movement) : movement(movement) {}

    void OnInputRun() override;
    void OnAnimationEnd() override;
    void OnStateEnter() override;
    void OnStateExit() override;

private:
    Movement& movement;
};

}  // namespace battle
