#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "battle/control/HeroStateMachine.h"

namespace battle::testing {

// Every state name there is, "Undefined" first.
inline const std::vector<std::string>& EveryStateName() {
    static const std::vector<std::string> names = {
        "Undefined",   "Spawn",        "Idle",         "Run",          "Dash",         "JumpFall",
        "BeHit",       "Die",          "DashAttack1",  "JumpAttack1",  "JumpAttack2",  "ComboAttack",
        "ComboAttack1", "ComboAttack2", "ComboAttack3", "ComboAttack4", "Skill",        "Modifier"};
    return names;
}

// The states a table lets the source change to; none without a row.
inline std::vector<std::string> RowOf(const HeroStateMachine::TransitionTable& table, std::string_view from) {
    const auto row = std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.first == from; });
    return row == table.end() ? std::vector<std::string>{} : row->second;
}

}  // namespace battle::testing
