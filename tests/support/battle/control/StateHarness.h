#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/control/HeroStateMachine.h"
#include "core/fsm/StateMachine.h"
#include "support/skills/CallLog.h"

namespace battle::testing {

// A stand-in state that writes "<name>.Enter(<resume>, <from>)" and
// "<name>.Exit" to the log, and "<name>.Execute" when its steps are logged.
class TraceState final : public core::State {
public:
    TraceState(std::string name, skills::testing::CallLog& log, bool logSteps = false)
        : name_(std::move(name)), log_(log), logSteps_(logSteps) {}

    std::string_view Name() const override { return name_; }
    void Execute(float, core::StateMachine&) override {
        if (logSteps_) log_.Add(name_ + ".Execute");
    }
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override { log_.Add(name_ + ".Exit"); }

private:
    std::string name_;
    skills::testing::CallLog& log_;
    bool logSteps_;
};

// A core machine for states under test: started in the given state (a
// stand-in "Spawn" when none is given), with
// a stand-in for every state the transition table names and the table
// itself (the generic hero's unless given). Put a tested state over its
// stand-in, then Reach the history a case starts from.
class StateHarness {
public:
    explicit StateHarness(skills::testing::CallLog& log, std::shared_ptr<core::State> startState = nullptr,
                          const HeroStateMachine::TransitionTable& table = HeroStateMachine::HeroTransitions());

    // Defines the state under its own name, replacing the stand-in.
    void Put(std::shared_ptr<core::State> state);
    // Replaces "Spawn" by the first name, pushes the others in order, then
    // clears the log, so a case's calls start from that history.
    void Reach(std::initializer_list<std::string_view> history);
    // One battle step of the current state.
    void Step(float dt = 0.02f) { machine.Update(dt); }
    std::string_view Current() const { return machine.GetCurrentStateName(); }
    const core::StateMachine::HistoryNames& History() const { return machine.History(); }

    core::StateMachine machine;

private:
    skills::testing::CallLog& log_;
};

}  // namespace battle::testing
