#pragma once

#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

namespace battle::ai {

// The small state machine of one AI action (the core finite-state machine
// is another, larger thing). States are told apart by their class; a
// transition is legal when declared, when the machine has no state yet, or
// when either class is a wildcard.
class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void OnExit(IState& nextState) = 0;
};

// Base of an action's states; the hooks do nothing.
class ActionState : public IState {
public:
    void OnEnter() override { onEnter(); }
    void OnExit(IState& nextState) override { onExit(nextState); }
    void Update(float deltaTime) { onUpdate(deltaTime); }

protected:
    virtual void onEnter() {}
    virtual void onExit(IState&) {}
    virtual void onUpdate(float) {}
};

class AwakeState final : public ActionState {};
class PrepareState final : public ActionState {};
class ExcuteState final : public ActionState {};
class ExitState final : public ActionState {};
class InteruptState final : public ActionState {};

class StateMachine {
public:
    virtual ~StateMachine() = default;

    // Adds the pair once.
    void SetLegalTransition(std::type_index fromType, std::type_index toType);
    template <class From, class To>
    void SetLegalTransition() {
        SetLegalTransition(typeid(From), typeid(To));
    }
    // Every transition to or from the class is legal.
    void SetLegalTransition(std::type_index wildcardType);
    template <class Wildcard>
    void SetLegalTransition() {
        SetLegalTransition(typeid(Wildcard));
    }

    bool IsLegalTransition(const IState* state) const;
    // False, and nothing changes, when illegal; otherwise the current state
    // is told to exit, the new one becomes current and is told to enter.
    virtual bool SetState(IState* state);

    IState* CurrentState() const { return curState; }
    std::optional<std::type_index> PreviousStateType() const { return prevStateType; }

private:
    bool IsWildcard(std::type_index type) const;

    IState* curState = nullptr;
    std::optional<std::type_index> prevStateType;
    std::vector<std::pair<std::type_index, std::vector<std::type_index>>> legalTransitions;
    std::vector<std::type_index> wildcardStates;
};

}  // namespace battle::ai
