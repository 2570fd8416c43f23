#pragma once

#include "battle/control/StateName.h"
#include "battle/control/states/IdleState.h"

namespace battle {

// A hero 3 variant of "Idle" whose attack press starts "ComboAttack1".
class Character3IdleState final : public IdleState {
public:
    using IdleState::IdleState;

    std::string_view AttackState() const override { return StateName::COMBO_ATTACK_1; }
};

}  // namespace battle
