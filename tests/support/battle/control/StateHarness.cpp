#include "support/battle/control/StateHarness.h"

#include <fmt/format.h>

namespace battle::testing {

void TraceState::Enter(bool resume, std::string_view fromStateName) {
    log_.Add(fmt::format("{}.Enter({}, {})", name_, resume, fromStateName));
}

StateHarness::StateHarness(skills::testing::CallLog& log, std::shared_ptr<core::State> startState,
                           const HeroStateMachine::TransitionTable& table)
    : machine(startState ? startState : std::make_shared<TraceState>("Spawn", log)), log_(log) {
    if (startState) machine.DefineState(startState->Name(), startState);
    for (const auto& [from, destinations] : table) {
        machine.DefineTransition(from, destinations);
        for (const std::string& name : destinations)
            if (!machine.IsDefined(name)) machine.DefineState(name, std::make_shared<TraceState>(name, log));
        if (!machine.IsDefined(from)) machine.DefineState(from, std::make_shared<TraceState>(from, log));
    }
}

void StateHarness::Put(std::shared_ptr<core::State> state) {
    // Copied first, because the name is a view from the state and the state is moved away in the
    // next call.
    const std::string name(state->Name());
    machine.DefineState(name, std::move(state));
}

void StateHarness::Reach(std::initializer_list<std::string_view> history) {
    bool first = true;
    // Reach({"Idle", "Run", "Dash"}) replaces the current state by "Idle", then changes to "Run"
    // and "Dash" with history.
    for (std::string_view name : history) {
        if (first)
            machine.ReplaceCurrentStateBy(name);
        else
            machine.ChangeStateWithHistory(name);
        first = false;
    }
    log_.Clear();
}

}  // namespace battle::testing
