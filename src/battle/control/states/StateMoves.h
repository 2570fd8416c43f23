#pragma once

#include <string_view>

#include "core/fsm/StateMachine.h"

namespace battle {

// A state's moves that its machine may not have: a fighter whose machine
// lacks the state, or whose current row forbids it, ignores the input that
// asks for it. Each answers whether the move was made.
inline bool TryPushState(core::StateMachine& stateMachine, std::string_view stateName) {
    if (!stateMachine.CanChangeTo(stateName)) return false;
    stateMachine.ChangeStateWithHistory(stateName);
    return true;
}

inline bool TryReplaceState(core::StateMachine& stateMachine, std::string_view stateName) {
    if (!stateMachine.CanChangeTo(stateName)) return false;
    stateMachine.ReplaceCurrentStateBy(stateName);
    return true;
}

}  // namespace battle
