#pragma once

#include "core/ListenerList.h"
#include "platform/memory/RecycledBlocks.h"

namespace battle {

// A move-state object: what happens when a movement enters or leaves it.
class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

// Each movement owns its three states: made in the memory of an ended
// movement's, as fighters come by the wave.
class OnGroundState final : public IState, public platform::memory::RecycledObject<OnGroundState> {
public:
    void OnEnter() override {}
    void OnExit() override {}
};

// A state whose entry and exit others listen to (the jump-fall and dash
// states). Listener lists are multicast, called in subscription order.
class ListenedMoveState : public IState {
public:
    using Listeners = core::ListenerList<void()>;

    void OnEnter() override { enter.Raise(); }
    void OnExit() override { exit.Raise(); }

    void ListenToEnter(const Listeners::Listener& listener) { enter.Add(listener); }
    void UnListenToEnter(const Listeners::Listener& listener) { enter.Remove(listener); }
    void ListenToExit(const Listeners::Listener& listener) { exit.Add(listener); }
    void UnListenToExit(const Listeners::Listener& listener) { exit.Remove(listener); }

private:
    Listeners enter;
    Listeners exit;
};

// Nested apart from the fighter states of the same names (battle/control/states).
namespace movestate {
class JumpFallState final : public ListenedMoveState, public platform::memory::RecycledObject<JumpFallState> {};
class DashState final : public ListenedMoveState, public platform::memory::RecycledObject<DashState> {};
}  // namespace movestate

}  // namespace battle
