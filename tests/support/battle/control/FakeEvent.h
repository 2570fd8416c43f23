#pragma once

#include <cstddef>

#include "battle/control/Event.h"
#include "core/ListenerList.h"

namespace battle::testing {

// An event hub whose lists a test raises through the Notify operations and
// whose subscriptions it can count.
class FakeEvent final : public Event {
public:
    void ListenToDashEnd(const DashEndListener& listener) override { dashEnd.Add(listener); }
    void UnlistenToDashEnd(const DashEndListener& listener) override { dashEnd.Remove(listener); }
    void NotifyDashEnd(const void* source, const EventArgs& args) override { dashEnd.Raise(source, args); }
    void ListenToFallEnd(const FallEndListener& listener) override { fallEnd.Add(listener); }
    void UnlistenToFallEnd(const FallEndListener& listener) override { fallEnd.Remove(listener); }
    void NotifyFallEnd(const void* source, const EventArgs& args) override { fallEnd.Raise(source, args); }
    void ListenToDie(const DieListener& listener) override { die.Add(listener); }
    void UnlistenToDie(const DieListener& listener) override { die.Remove(listener); }
    void NotifyDie(const void* source, const EventArgs& args) override { die.Raise(source, args); }
    void ListenToModifierState(const ModifierStateListener& listener) override { modifierState.Add(listener); }
    void UnlistenToModifierState(const ModifierStateListener& listener) override { modifierState.Remove(listener); }
    void NotifyModifierState(const void* source, const EventArgs& args) override { modifierState.Raise(source, args); }
    void ListenToResurrection(const ResurrectionListener& listener) override { resurrection.Add(listener); }
    void UnlistenToResurrection(const ResurrectionListener& listener) override { resurrection.Remove(listener); }
    void NotifyResurrection(const void* source, const EventArgs& args) override { resurrection.Raise(source, args); }

    // The notifications without arguments, raised with the hub as source.
    void DashEnds() { NotifyDashEnd(this, EventArgs::Empty()); }
    void FallEnds() { NotifyFallEnd(this, EventArgs::Empty()); }
    void Dies() { NotifyDie(this, EventArgs::Empty()); }
    void Resurrects() { NotifyResurrection(this, EventArgs::Empty()); }

    // All subscriptions on every list.
    std::size_t SubscriptionCount() const {
        return dashEnd.Count() + fallEnd.Count() + die.Count() + modifierState.Count() + resurrection.Count();
    }

    using Listeners = core::ListenerList<void(const void*, const EventArgs&)>;
    Listeners dashEnd;
    Listeners fallEnd;
    Listeners die;
    Listeners modifierState;
    Listeners resurrection;
};

}  // namespace battle::testing
