#pragma once

#include <memory>

#include "battle/control/Event.h"
#include "core/ListenerList.h"
#include "core/ecs/IComponent.h"
#include "platform/memory/RecycledBlocks.h"

namespace battle {

// A fighter's event lists, plus a be-hit list that nothing in the battle
// raises yet. One per fighter, made in the memory of an ended one.
class CharacterEvent final : public Event, public platform::memory::RecycledObject<CharacterEvent> {
public:
    void ListenToDashEnd(const DashEndListener& dashEndListener) override { dashEndListener_.Add(dashEndListener); }
    void UnlistenToDashEnd(const DashEndListener& dashEndListener) override { dashEndListener_.Remove(dashEndListener); }
    void NotifyDashEnd(const void* source, const EventArgs& args) override { dashEndListener_.Raise(source, args); }
    void ListenToFallEnd(const FallEndListener& listener) override { fallEndListener_.Add(listener); }
    void UnlistenToFallEnd(const FallEndListener& listener) override { fallEndListener_.Remove(listener); }
    void NotifyFallEnd(const void* source, const EventArgs& args) override { fallEndListener_.Raise(source, args); }
    void ListenToDie(const DieListener& listener) override { dieListener_.Add(listener); }
    void UnlistenToDie(const DieListener& listener) override { dieListener_.Remove(listener); }
    void NotifyDie(const void* source, const EventArgs& args) override { dieListener_.Raise(source, args); }
    void ListenToModifierState(const ModifierStateListener& listener) override { modifierStateListenerEvent_.Add(listener); }
    void UnlistenToModifierState(const ModifierStateListener& listener) override {
        modifierStateListenerEvent_.Remove(listener);
    }
    void NotifyModifierState(const void* source, const EventArgs& args) override {
        modifierStateListenerEvent_.Raise(source, args);
    }
    void ListenToResurrection(const ResurrectionListener& listener) override { resurrectionListenerEvent_.Add(listener); }
    void UnlistenToResurrection(const ResurrectionListener& listener) override {
        resurrectionListenerEvent_.Remove(listener);
    }
    void NotifyResurrection(const void* source, const EventArgs& args) override {
        resurrectionListenerEvent_.Raise(source, args);
    }

    void ListenToBeHit(const BeHitListener& listener) { beHitListener_.Add(listener); }
    void UnlistenToBeHit(const BeHitListener& listener) { beHitListener_.Remove(listener); }
    void NotifyBeHit(const void* source, const EventArgs& args) { beHitListener_.Raise(source, args); }

private:
    using Listeners = core::ListenerList<void(const void* source, const EventArgs& args)>;

    Listeners beHitListener_;
    Listeners dashEndListener_;
    Listeners fallEndListener_;
    Listeners dieListener_;
    Listeners modifierStateListenerEvent_;
    Listeners resurrectionListenerEvent_;
};

// The entity component that holds a fighter's events and raises the three
// the battle systems report, with itself as the source.
class CharacterEventComponent final : public core::IComponent {
public:
    explicit CharacterEventComponent(std::unique_ptr<CharacterEvent> characterEvent)
        : characterEvent(std::move(characterEvent)) {}

    // The end of the movement's dash.
    void NotifyExitDash() { characterEvent->NotifyDashEnd(this, EventArgs::Empty()); }
    // The fighter landed while a fall end was pending.
    void NotifyExitfall() { characterEvent->NotifyFallEnd(this, EventArgs::Empty()); }
    void NotifyDeath() { characterEvent->NotifyDie(this, EventArgs::Empty()); }

    std::unique_ptr<CharacterEvent> characterEvent;
};

}  // namespace battle
