/*
 * Pairs the stop at entry with a resume at both animation end and exit, so an interrupted attack
 * also releases the movement.
 */
#include "battle/control/states/FloatJumpAttack1StateMovemment.h"

#include "battle/control/Movement.h"

namespace battle {

void FloatJumpAttack1StateMovemment::OnInputRun() { movement.Run(); }

void FloatJumpAttack1StateMovemment::OnAnimationEnd() { movement.Resume(); }

void FloatJumpAttack1StateMovemment::OnStateEnter() { movement.ForceStop(); }

void FloatJumpAttack1StateMovemment::OnStateExit() { movement.Resume(); }

}  // namespace battle
