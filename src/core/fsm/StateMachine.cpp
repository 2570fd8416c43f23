/*
 * Moves a machine between state objects and keeps the names of the entered ones on a stack. Each
 * change first finds its target and makes its checks, so a refused change leaves the state and the
 * stack as they were; then it exits the old state, enters the new one and tells the listeners.
 * Allowed destinations are looked up under what the current state's Name() returns, not under the
 * name it was defined with, so the two need to agree.
 */
#include "core/fsm/StateMachine.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Dbug.h"
#include "core/Errors.h"
#include "core/NotNullReference.h"

namespace core {
namespace {

constexpr std::string_view kUndefined = "Undefined";

}  // namespace

StateMachine::StateMachine(std::shared_ptr<State> startState, bool debug) : debug_(debug) {
    NotNullReference::Check(startState, "startState");
    states_.reserve(kStatesHeld);
    // The start state becomes current without a row in states_. It must also be defined under its
    // name before GoBackToPreviousState can return to it.
    current_ = std::move(startState);
    const std::string name(current_->Name());
    preTransitionListeners_.Raise(kUndefined, name, false);
    PushHistory(name);
    current_->Enter(false, kUndefined);
    transitionListeners_.Raise(kUndefined, name, false);
    DumpStack();
}

void StateMachine::DefineState(std::string_view stateName, std::shared_ptr<State> state) {
    if (stateName.empty()) NotNullReference::Check(nullptr, "stateName");
    NotNullReference::Check(state, "state");
    // StateRow gives a const iterator, so its offset is applied to begin() to get one that can
    // modify. With "idle" and "run" held, "jump" yields offset 1 and is inserted before "run",
    // which keeps the rows sorted.
    const auto row = states_.begin() + (StateRow(stateName) - states_.cbegin());
    if (row != states_.end() && row->first == stateName) {
        // A replaced state that is current stays current, as current_ holds its own reference; the
        // new object is used from the next entry on.
        row->second = std::move(state);
    } else {
        states_.emplace(row, std::string(stateName), std::move(state));
    }
}

void StateMachine::DefineTransition(std::string_view stateName, std::vector<std::string> destinationStates) {
    if (stateName.empty()) NotNullReference::Check(nullptr, "stateName");
    if (sharedTransitions_) {
        ownTransitions_ = *sharedTransitions_;
        sharedTransitions_.reset();
    }
    ownTransitions_.insert_or_assign(std::string(stateName), std::move(destinationStates));
}

void StateMachine::ShareTransitions(std::shared_ptr<const Transitions> transitions) {
    NotNullReference::Check(transitions, "transitions");
    sharedTransitions_ = std::move(transitions);
    ownTransitions_.clear();
}

void StateMachine::ChangeStateWithHistory(std::string_view stateName) {
    // A copy of the pointer, not a reference into states_, because Exit or a listener may define
    // states and move the rows. The lookup comes before the same-name test, so an undefined name
    // throws even when it is the current state's.
    const std::shared_ptr<State> next = StateNamed(stateName);
    if (stateName == current_->Name()) return;
    CheckTransitionAllowed(stateName);
    // Both names are copied before Exit, since the views may point into memory that the state or a
    // listener changes.
    const std::string previous(current_->Name());
    const std::string name(stateName);
    current_->Exit();
    preTransitionListeners_.Raise(previous, name, false);
    PushHistory(name);
    current_ = next;
    current_->Enter(false, previous);
    transitionListeners_.Raise(previous, name, false);
    DumpStack();
}

void StateMachine::ReplaceCurrentStateBy(std::string_view stateName) {
    const std::shared_ptr<State> next = StateNamed(stateName);
    if (stack_.empty()) throw InvalidOperationError("There is no current state to replace (StateStack is empty)");
    CheckTransitionAllowed(stateName);
    const std::string name(stateName);
    // The top name is taken off before the listeners and Exit run, so they see a history without
    // the old and the new name. From idle, run a replacement by jump leaves idle, jump: the depth
    // stays the same. Here the pre-transition listeners hear before Exit, while in
    // ChangeStateWithHistory they hear after it.
    const std::string popped = std::move(stack_.back());
    stack_.pop_back();
    preTransitionListeners_.Raise(popped, name, false);
    current_->Exit();
    PushHistory(name);
    current_ = next;
    current_->Enter(false, popped);
    transitionListeners_.Raise(popped, name, false);
    DumpStack();
}

void StateMachine::GoBackToPreviousState() {
    if (stack_.size() < 2) throw InvalidOperationError("There isn't any state left to go back");
    // The target is resolved before the pop, so an undefined name throws with the stack intact.
    // With idle, run, jump the target is run and jump is popped; nothing is pushed, because run is
    // already on the stack.
    const std::string top = stack_[stack_.size() - 2];
    const std::shared_ptr<State> next = StateNamed(top);
    const std::string popped = std::move(stack_.back());
    stack_.pop_back();
    preTransitionListeners_.Raise(popped, top, true);
    current_->Exit();
    current_ = next;
    current_->Enter(true, popped);
    transitionListeners_.Raise(popped, top, true);
    DumpStack();
}

void StateMachine::Update(float dt) { current_->Execute(dt, *this); }

std::string_view StateMachine::GetCurrentStateName() const { return current_->Name(); }

bool StateMachine::IsDefined(std::string_view stateName) const {
    const auto row = StateRow(stateName);
    return row != states_.end() && row->first == stateName;
}

bool StateMachine::CanChangeTo(std::string_view stateName) const {
    if (!IsDefined(stateName)) return false;
    const Transitions& table = TransitionTable();
    const auto row = table.find(current_->Name());
    return row != table.end() && std::find(row->second.begin(), row->second.end(), stateName) != row->second.end();
}

const std::shared_ptr<State>& StateMachine::StateNamed(std::string_view stateName) const {
    const auto row = StateRow(stateName);
    // lower_bound gives the place where the name would stand, which may be the end or another
    // state's row, so the name is compared too.
    if (row == states_.end() || row->first != stateName)
        throw InvalidOperationError(fmt::format("State '{0}' is not defined", stateName));
    return row->second;
}

StateMachine::StateRows::const_iterator StateMachine::StateRow(std::string_view stateName) const {
    return std::lower_bound(states_.begin(), states_.end(), stateName,
                            [](const auto& row, std::string_view name) { return row.first < name; });
}

void StateMachine::CheckTransitionAllowed(std::string_view stateName) const {
    const std::string_view currentName = current_->Name();
    const Transitions& table = TransitionTable();
    const auto row = table.find(currentName);
    // A state without a row and a state whose row lacks the destination fail with different
    // messages; an empty row counts as the second case.
    if (row == table.end())
        throw InvalidOperationError(fmt::format("Transition table of state '{0}' is not defined", currentName));
    if (std::find(row->second.begin(), row->second.end(), stateName) == row->second.end())
        throw InvalidOperationError(fmt::format("Illegal state transition from {0} to {1}", currentName, stateName));
}

void StateMachine::PushHistory(const std::string& name) {
    stack_.push_back(name);
}

void StateMachine::DumpStack() const {
    if (debug_) Dbug::Log("State history: ", fmt::format("{}", fmt::join(stack_, " > ")));
}

}  // namespace core
