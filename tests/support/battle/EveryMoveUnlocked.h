/*
 * Answers yes to each unlock question, whatever three numbers are passed, so code that asks before
 * a combo step, a dash or a jump attack is never refused here. It keeps no state, so one instance
 * can be shared between fighters.
 */
#pragma once

#include <cstdint>

#include "battle/movement/CharacterJump.h"

namespace battle::testing {

// A hero whose level unlocks every basic attack and move.
class EveryMoveUnlocked final : public BasicMoveUnlocks {
public:
    bool IsComboAttack2Available(int32_t, int32_t, int32_t) const override { return true; }
    bool IsComboAttack3Available(int32_t, int32_t, int32_t) const override { return true; }
    bool IsComboAttack4Available(int32_t, int32_t, int32_t) const override { return true; }
    bool IsDashAttackAvailable(int32_t, int32_t, int32_t) const override { return true; }
    bool IsJumpAttack1Available(int32_t, int32_t, int32_t) const override { return true; }
    bool IsJumpAttack2Available(int32_t, int32_t, int32_t) const override { return true; }
    bool IsDashAvailable(int32_t, int32_t, int32_t) const override { return true; }
};

}  // namespace battle::testing
