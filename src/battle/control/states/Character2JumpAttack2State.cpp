/*
 * Names the second jump attack, whose behaviour comes from its base class.
 */
#include "battle/control/states/Character2JumpAttack2State.h"

#include "battle/control/StateName.h"

namespace battle {

std::string_view Character2JumpAttack2State::Name() const { return StateName::JUMP_ATTACK_2; }

}  // namespace battle
