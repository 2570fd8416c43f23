/*
 * Holds the table of permitted class-to-class moves and changes a machine's state only along it,
 * running the exit and enter hooks around the change.
 */
#include "battle/ai/actions/AIStateMachine.h"

#include <algorithm>

namespace battle::ai {

Transitions& Transitions::Allow(std::type_index fromType, std::type_index toType) {
    auto found = std::find_if(byFrom.begin(), byFrom.end(), [&](const auto& entry) { return entry.first == fromType; });
    if (found == byFrom.end()) {
        byFrom.emplace_back(fromType, std::vector<std::type_index>{});
        // The emplace may have moved the storage, so the entry is taken afresh from the new end.
        found = std::prev(byFrom.end());
    }
    if (std::find(found->second.begin(), found->second.end(), toType) == found->second.end()) {
        found->second.push_back(toType);
    }
    return *this;
}

bool Transitions::Allows(std::type_index fromType, std::type_index toType) const {
    const auto found =
        std::find_if(byFrom.begin(), byFrom.end(), [&](const auto& entry) { return entry.first == fromType; });
    return found != byFrom.end() && std::find(found->second.begin(), found->second.end(), toType) != found->second.end();
}

bool StateMachine::IsLegalTransition(const IState* state) const {
    if (state == nullptr) return false;
    if (curState == nullptr) return true;
    // Typeid of the dereferenced pointers gives the concrete classes, so re-entering the same
    // class is refused unless the table lists that pair.
    return transitions->Allows(typeid(*curState), typeid(*state));
}

bool StateMachine::SetState(IState* state) {
    if (!IsLegalTransition(state)) return false;
    if (curState != nullptr) {
        curState->OnExit(*state);
        // During OnExit the machine still reports the state being left as current.
        prevStateType = std::type_index(typeid(*curState));
    }
    curState = state;
    curState->OnEnter();
    return true;
}

}  // namespace battle::ai
