#pragma once

#include "battle/control/StateName.h"
#include "battle/control/states/ComboAttackState.h"

namespace battle {

// "ComboAttack2": the generic hero's first strike (combo order 1); it chains
// into "ComboAttack3", and an attack after its active phase casts it anew.
class ComboAttack2State : public EquippedComboAttackState {
public:
    using EquippedComboAttackState::EquippedComboAttackState;

    std::string_view Name() const override { return StateName::COMBO_ATTACK_2; }
    std::string_view NextState() const override { return StateName::COMBO_ATTACK_3; }
    std::string_view StateWhenInputAttackAtRecovery() const override { return StateName::COMBO_ATTACK_2; }
};

}  // namespace battle
