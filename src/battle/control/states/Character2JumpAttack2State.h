#pragma once

#include "battle/control/states/JumpAttack1State.h"

namespace battle {

// Hero 2's "JumpAttack2": the first jump attack's behaviour, driven by the
// second jump attack's skill and records, that never chains into a further
// jump attack.
class Character2JumpAttack2State final : public JumpAttack1State {
public:
    using JumpAttack1State::JumpAttack1State;

    std::string_view Name() const override;
    bool IsNextAttackAvailable() const override { return false; }
};

}  // namespace battle
