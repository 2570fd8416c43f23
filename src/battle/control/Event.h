#pragma once

#include "battle/control/EventArgs.h"
#include "core/Delegate.h"

namespace battle {

// A listener of a fighter's event: who raised it (for identity only; it may
// be null) and the event's arguments. Listeners are compared by receiver and
// handler, so one made anew unsubscribes the one subscribed before.
using EventListener = core::Delegate<void(const void* source, const EventArgs& args)>;
using DashEndListener = EventListener;
using FallEndListener = EventListener;
using DieListener = EventListener;
using ModifierStateListener = EventListener;
using ResurrectionListener = EventListener;
using BeHitListener = EventListener;

// The events the movement, death, skill and dungeon parts raise on a fighter
// and its state machine listens to: the end of a dash, landing, death, a
// change of the skill character's state, resurrection. Lists are multicast:
// subscribing appends, unsubscribing removes the last equal entry, a raise
// calls the entries present when it began, in order, and passes source and
// arguments through unchanged.
class Event {
public:
    virtual ~Event() = default;

    virtual void ListenToDashEnd(const DashEndListener& dashEndListener) = 0;
    virtual void UnlistenToDashEnd(const DashEndListener& dashEndListener) = 0;
    virtual void NotifyDashEnd(const void* source, const EventArgs& args) = 0;
    virtual void ListenToFallEnd(const FallEndListener& listener) = 0;
    virtual void UnlistenToFallEnd(const FallEndListener& listener) = 0;
    virtual void NotifyFallEnd(const void* source, const EventArgs& args) = 0;
    virtual void ListenToDie(const DieListener& listener) = 0;
    virtual void UnlistenToDie(const DieListener& listener) = 0;
    virtual void NotifyDie(const void* source, const EventArgs& args) = 0;
    virtual void ListenToModifierState(const ModifierStateListener& listener) = 0;
    virtual void UnlistenToModifierState(const ModifierStateListener& listener) = 0;
    virtual void NotifyModifierState(const void* source, const EventArgs& args) = 0;
    virtual void ListenToResurrection(const ResurrectionListener& listener) = 0;
    virtual void UnlistenToResurrection(const ResurrectionListener& listener) = 0;
    virtual void NotifyResurrection(const void* source, const EventArgs& args) = 0;
};

}  // namespace battle
