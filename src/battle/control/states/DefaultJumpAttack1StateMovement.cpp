/*
 * Hands a held run straight on to the fighter's movement.
 */
#include "battle/control/states/DefaultJumpAttack1StateMovement.h"

#include "battle/control/Movement.h"

namespace battle {

void JumpAttack1State::DefaultJumpAttack1StateMovement::OnInputRun() { movement.Run(); }

}  // namespace battle
