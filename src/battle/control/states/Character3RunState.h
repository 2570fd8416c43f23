#pragma once

#include "battle/control/StateName.h"
#include "battle/control/states/RunState.h"

namespace battle {

// A hero 3 variant of "Run" whose attack press starts "ComboAttack1".
class Character3RunState final : public RunState {
public:
    using RunState::RunState;

    std::string_view AttackStateName() const override { return StateName::COMBO_ATTACK_1; }
};

}  // namespace battle
