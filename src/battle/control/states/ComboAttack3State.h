#pragma once

#include "battle/control/StateName.h"
#include "battle/control/states/ComboAttackState.h"

namespace battle {

// "ComboAttack3": the second strike (combo order 2); it chains into
// "ComboAttack4", and an attack after its active phase restarts the chain.
class ComboAttack3State : public EquippedComboAttackState {
public:
    using EquippedComboAttackState::EquippedComboAttackState;

    std::string_view Name() const override { return StateName::COMBO_ATTACK_3; }
    std::string_view NextState() const override { return StateName::COMBO_ATTACK_4; }
    std::string_view StateWhenInputAttackAtRecovery() const override { return StateName::COMBO_ATTACK_2; }
};

}  // namespace battle
