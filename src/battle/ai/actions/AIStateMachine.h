#pragma once

#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

namespace battle::ai {

// The small state machine of one AI action (the core finite-state machine
// is another, larger thing). States are told apart by their class; a
// transition is legal when its table allows it or when the machine has no
// state yet.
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

// The transitions between state classes a machine allows: declared once and
// shared by every machine that follows them, as every AI action's does.
class Transitions {
public:
    // Adds the pair once.
    Transitions& Allow(std::type_index fromType, std::type_index toType);
    template <class From, class To>
    Transitions& Allow() {
        return Allow(typeid(From), typeid(To));
    }
    bool Allows(std::type_index fromType, std::type_index toType) const;

private:
    std::vector<std::pair<std::type_index, std::vector<std::type_index>>> byFrom;
};

class StateMachine {
public:
    // The table must outlive the machine.
    explicit StateMachine(const Transitions& transitions) : transitions(&transitions) {}
    virtual ~StateMachine() = default;

    bool IsLegalTransition(const IState* state) const;
    // False, and nothing changes, when illegal; otherwise the current state
    // is told to exit, the new one becomes current and is told to enter.
    virtual bool SetState(IState* state);

    IState* CurrentState() const { return curState; }
    std::optional<std::type_index> PreviousStateType() const { return prevStateType; }

private:
    const Transitions* transitions;
    IState* curState = nullptr;
    std::optional<std::type_index> prevStateType;
};

}  // namespace battle::ai
