#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ListenerList.h"
#include "core/fsm/State.h"
#include "platform/memory/ObjectList.h"

namespace core {

// A finite-state machine with a history: named states, the destinations
// allowed from each state name, and a stack of the names of the states
// entered, so the machine can go back. Listeners hear of every change just
// before it (pre-transition) and after it (transition), with the previous
// name, the next name and whether the change is a return.
class StateMachine {
public:
    using TransitionListener = Delegate<void(std::string_view, std::string_view, bool)>;
    // Each state name's allowed destinations.
    using Transitions = std::map<std::string, std::vector<std::string>, std::less<>>;

    // Enters the start state at once, from "Undefined". With debug on, the
    // history stack is written to the developer log after every change.
    // Throws NullReferenceError "startState is null".
    explicit StateMachine(std::shared_ptr<State> startState, bool debug = false);
    StateMachine(const StateMachine&) = default;
    StateMachine& operator=(const StateMachine&) = default;
    StateMachine(StateMachine&&) = default;
    StateMachine& operator=(StateMachine&&) = default;

    // Adds or replaces. Throws NullReferenceError "stateName is null" for an
    // empty name and "state is null" for a null state.
    void DefineState(std::string_view stateName, std::shared_ptr<State> state);
    // Adds or replaces the states that stateName may change to.
    void DefineTransition(std::string_view stateName, std::vector<std::string> destinationStates);
    // The shared table becomes the machine's whole transition table, in place
    // of the rows defined so far; machines of one kind share one that way.
    // A later DefineTransition changes a copy of it, never the shared one.
    // Throws NullReferenceError "transitions is null".
    void ShareTransitions(std::shared_ptr<const Transitions> transitions);

    // To a defined state allowed from the current one, keeping the current
    // one on the history stack. Nothing happens for the current state's name.
    void ChangeStateWithHistory(std::string_view stateName);
    // Like ChangeStateWithHistory, but the new state takes the current one's
    // place on the stack, also when it has the same name.
    void ReplaceCurrentStateBy(std::string_view stateName);
    // Back to the state under the current one on the stack, whatever the
    // transition table says.
    void GoBackToPreviousState();

    void Update(float dt);
    std::string_view GetCurrentStateName() const;

    // The names of the states entered and not yet left, oldest first; the
    // last is the current state's. Their room comes from the thread's
    // size-class spares, so a new machine's history climbing to a busy
    // fighter's depth takes the room an ended one left.
    using HistoryNames = platform::memory::ObjectList<std::string>;
    const HistoryNames& History() const { return stack_; }
    // Whether a state of that name was defined.
    bool IsDefined(std::string_view stateName) const;
    // Whether ChangeStateWithHistory or ReplaceCurrentStateBy would accept the
    // name now: it is defined and in the current state's row. States ask this
    // first to ignore a move their machine does not have.
    bool CanChangeTo(std::string_view stateName) const;

    void ListenToStateTransition(TransitionListener listener) { transitionListeners_.Add(listener); }
    template <class F>
        requires(!std::is_convertible_v<F, TransitionListener>)
    ListenerHandle ListenToStateTransition(F&& listener) {
        return transitionListeners_.Add(std::forward<F>(listener));
    }
    void ListenToPreStateTransition(TransitionListener listener) { preTransitionListeners_.Add(listener); }
    template <class F>
        requires(!std::is_convertible_v<F, TransitionListener>)
    ListenerHandle ListenToPreStateTransition(F&& listener) {
        return preTransitionListeners_.Add(std::forward<F>(listener));
    }

private:
    // Throws "State '{0}' is not defined".
    const std::shared_ptr<State>& StateNamed(std::string_view stateName) const;
    // The first state whose name is not less than stateName.
    using StateRows = platform::memory::ObjectList<std::pair<std::string, std::shared_ptr<State>>>;
    StateRows::const_iterator StateRow(std::string_view stateName) const;
    // The checks shared by ChangeStateWithHistory and ReplaceCurrentStateBy,
    // after the name is known to be defined.
    void CheckTransitionAllowed(std::string_view stateName) const;
    // Onto the history stack, which grows into the room of ended machines'.
    void PushHistory(const std::string& name);
    void DumpStack() const;
    const Transitions& TransitionTable() const { return sharedTransitions_ ? *sharedTransitions_ : ownTransitions_; }

    // One of states_, which the machine shares with whoever defined them.
    std::shared_ptr<State> current_;
    // Sorted by name, each name once; room for the states of a fighter's
    // machine is made at once, in the memory of an ended machine's list.
    static constexpr std::size_t kStatesHeld = 16;
    StateRows states_;
    // The table is the shared one when it is set, else the machine's own.
    std::shared_ptr<const Transitions> sharedTransitions_;
    Transitions ownTransitions_;
    HistoryNames stack_;
    ListenerList<void(std::string_view, std::string_view, bool)> preTransitionListeners_;
    ListenerList<void(std::string_view, std::string_view, bool)> transitionListeners_;
    bool debug_;
};

}  // namespace core
