#include "battle/ai/actions/AIStateMachine.h"

#include <algorithm>

namespace battle::ai {

void StateMachine::SetLegalTransition(std::type_index fromType, std::type_index toType) {
    auto found = std::find_if(legalTransitions.begin(), legalTransitions.end(),
                              [&](const auto& entry) { return entry.first == fromType; });
    if (found == legalTransitions.end()) {
        legalTransitions.emplace_back(fromType, std::vector<std::type_index>{});
        found = std::prev(legalTransitions.end());
    }
    if (std::find(found->second.begin(), found->second.end(), toType) == found->second.end()) {
        found->second.push_back(toType);
    }
}

void StateMachine::SetLegalTransition(std::type_index wildcardType) {
    if (!IsWildcard(wildcardType)) wildcardStates.push_back(wildcardType);
}

bool StateMachine::IsWildcard(std::type_index type) const {
    return std::find(wildcardStates.begin(), wildcardStates.end(), type) != wildcardStates.end();
}

bool StateMachine::IsLegalTransition(const IState* state) const {
    if (state == nullptr) return false;
    if (curState == nullptr) return true;
    const std::type_index from = typeid(*curState);
    const std::type_index to = typeid(*state);
    if (IsWildcard(from) || IsWildcard(to)) return true;
    const auto found = std::find_if(legalTransitions.begin(), legalTransitions.end(),
                                    [&](const auto& entry) { return entry.first == from; });
    return found != legalTransitions.end() &&
           std::find(found->second.begin(), found->second.end(), to) != found->second.end();
}

bool StateMachine::SetState(IState* state) {
    if (!IsLegalTransition(state)) return false;
    if (curState != nullptr) {
        curState->OnExit(*state);
        prevStateType = std::type_index(typeid(*curState));
    }
    curState = state;
    curState->OnEnter();
    return true;
}

}  // namespace battle::ai
