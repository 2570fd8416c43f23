#pragma once

#include "battle/control/StateName.h"
#include "battle/control/states/ComboAttackState.h"

namespace battle {

// "ComboAttack1": the first strike for machines that give it a state of that
// name; it chains into "ComboAttack2" and has no restart.
class ComboAttack1State : public EquippedComboAttackState {
public:
    using EquippedComboAttackState::EquippedComboAttackState;

    std::string_view Name() const override { return StateName::COMBO_ATTACK_1; }
    std::string_view NextState() const override { return StateName::COMBO_ATTACK_2; }
};

}  // namespace battle
