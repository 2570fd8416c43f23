/*
 * Turns calls such as "raise this event in 0.3 seconds" into timers and sends a due timer to the
 * listeners of its event. Listen and Unlisten calls edit one listener list per event, while
 * RaiseAfter, AttackTimers and WaitThenNotify append to one shared timer queue. UpdateTimers
 * drives that queue: it advances the timers with the step's time, and a due event timer calls
 * Raise, which goes to the list for that event. Nothing is raised from the queue between calls to
 * UpdateTimers, so a class built on this one has to call it in its own step.
 */
#include "battle/animation/TimedAnimationEvents.h"

#include <utility>

namespace battle {

// The timer stores the event by value and the object by pointer, so the object has to stay at the
// same address while timers are pending. The listener list is looked up when the timer fires, not
// here: a listener added after this call but before the delay has passed is in the list by then,
// and one removed in between is not. Calling twice for the same event queues two separate timers.
void TimedAnimationEvents::RaiseAfter(float seconds, Event event) {
    timerActions_.emplace_back(seconds, [this, event] { Raise(event); });
}

// The three delays all count from this call, not from one another. The events are found by
// position, so first has to be a damage frame whose active-frame end and end follow it directly in
// Event. With ComboAttack2DamageDealingFrame (14) and delays 0.2, 0.4666667 and 0.8, event 14 is
// queued for 0.2 s, 15 for 0.4666667 s and 16 for 0.8 s. DashAttack1DamageDealingFrame does not
// fit: it has only an end after it, so the third timer would raise 8, the jump attack's damage
// frame.
void TimedAnimationEvents::AttackTimers(float damage, float active, float end, Event first) {
    const auto index = static_cast<std::size_t>(first);
    RaiseAfter(damage, static_cast<Event>(index));
    RaiseAfter(active, static_cast<Event>(index + 1));
    RaiseAfter(end, static_cast<Event>(index + 2));
}

// Shares the queue with the event timers, so actions and events that come due in one step run in
// the order they were queued. Whatever the action captures has to stay alive until it has run, or
// until this object is gone.
void TimedAnimationEvents::WaitThenNotify(float seconds, std::function<void()> action) {
    timerActions_.emplace_back(seconds, std::move(action));
}

// Walks by index and reads size() again on each turn because a fired action may queue more timers.
// Appending to a deque invalidates its iterators, so a range-based for would break here, while an
// index stays good. A timer queued during the walk also receives this step's whole deltaTime.
void TimedAnimationEvents::UpdateTimers(float deltaTime) {
    for (std::size_t i = 0; i < timerActions_.size(); ++i) timerActions_[i].Update(deltaTime);
    // Finished timers go only after the walk: erasing inside the loop would shift later timers
    // under the index and could destroy an action while it is still running. For the same reason a
    // timer's action must not call UpdateTimers itself. The remaining timers keep their order.
    std::erase_if(timerActions_, [](const TimerAction& timer) { return timer.IsDone(); });
}

// From here on, each pair adds to and removes from the list of one Event value, and touches no
// timers. Removing a listener therefore leaves pending timers in place; they still fire, just
// without that listener in the list. An "AnimationEnd" in a method name corresponds to the plain
// "End" in Event.
void TimedAnimationEvents::ListenToSpawnAnimationStart(const AnimationListener& listener) { Of(Event::SpawnStart).Add(listener); }
void TimedAnimationEvents::UnlistenToSpawnAnimationStart(const AnimationListener& listener) { Of(Event::SpawnStart).Remove(listener); }
void TimedAnimationEvents::ListenToSpawnAnimationEnd(const AnimationListener& listener) { Of(Event::SpawnEnd).Add(listener); }
void TimedAnimationEvents::UnlistenToSpawnAnimationEnd(const AnimationListener& listener) { Of(Event::SpawnEnd).Remove(listener); }
void TimedAnimationEvents::ListenToBeHitAnimationEnd(const AnimationListener& listener) { Of(Event::BeHitEnd).Add(listener); }
void TimedAnimationEvents::UnlistenToBeHitAnimationEnd(const AnimationListener& listener) { Of(Event::BeHitEnd).Remove(listener); }
void TimedAnimationEvents::ListenToDieAnimationStart(const AnimationListener& listener) { Of(Event::DieStart).Add(listener); }
void TimedAnimationEvents::UnlistenToDieAnimationStart(const AnimationListener& listener) { Of(Event::DieStart).Remove(listener); }
void TimedAnimationEvents::ListenToJumpAnimationEnd(const AnimationListener& listener) { Of(Event::JumpEnd).Add(listener); }
void TimedAnimationEvents::UnlistenToJumpAnimationEnd(const AnimationListener& listener) { Of(Event::JumpEnd).Remove(listener); }
void TimedAnimationEvents::ListenToJumpFallAnimationEnd(const AnimationListener& listener) { Of(Event::JumpFallEnd).Add(listener); }
void TimedAnimationEvents::UnlistenToJumpFallAnimationEnd(const AnimationListener& listener) { Of(Event::JumpFallEnd).Remove(listener); }
// This attack has no active-frame end, so it offers two pairs where the jump and combo attacks
// have three.
void TimedAnimationEvents::ListenToDashAttack1AnimationEnd(const AnimationListener& listener) { Of(Event::DashAttack1End).Add(listener); }
void TimedAnimationEvents::UnlistenToDashAttack1AnimationEnd(const AnimationListener& listener) { Of(Event::DashAttack1End).Remove(listener); }
void TimedAnimationEvents::ListenToDashAttack1DamageDealingFrame(const AnimationListener& listener) { Of(Event::DashAttack1DamageDealingFrame).Add(listener); }
void TimedAnimationEvents::UnlistenToDashAttack1DamageDealingFrame(const AnimationListener& listener) { Of(Event::DashAttack1DamageDealingFrame).Remove(listener); }
void TimedAnimationEvents::ListenToJumpAttack1DamageDealingFrame(const AnimationListener& listener) { Of(Event::JumpAttack1DamageDealingFrame).Add(listener); }
void TimedAnimationEvents::UnlistenToJumpAttack1DamageDealingFrame(const AnimationListener& listener) { Of(Event::JumpAttack1DamageDealingFrame).Remove(listener); }
void TimedAnimationEvents::ListenToJumpAttack1ActiveFrameEnd(const AnimationListener& listener) { Of(Event::JumpAttack1ActiveFrameEnd).Add(listener); }
void TimedAnimationEvents::UnlistenToJumpAttack1ActiveFrameEnd(const AnimationListener& listener) { Of(Event::JumpAttack1ActiveFrameEnd).Remove(listener); }
void TimedAnimationEvents::ListenToJumpAttack1AnimationEnd(const AnimationListener& listener) { Of(Event::JumpAttack1End).Add(listener); }
void TimedAnimationEvents::UnlistenToJumpAttack1AnimationEnd(const AnimationListener& listener) { Of(Event::JumpAttack1End).Remove(listener); }
void TimedAnimationEvents::ListenToComboAttack1DamageDealingFrame(const AnimationListener& listener) { Of(Event::ComboAttack1DamageDealingFrame).Add(listener); }
void TimedAnimationEvents::UnlistenToComboAttack1DamageDealingFrame(const AnimationListener& listener) { Of(Event::ComboAttack1DamageDealingFrame).Remove(listener); }
void TimedAnimationEvents::ListenToComboAttack1ActiveFrameEnd(const AnimationListener& listener) { Of(Event::ComboAttack1ActiveFrameEnd).Add(listener); }
void TimedAnimationEvents::UnlistenToComboAttack1ActiveFrameEnd(const AnimationListener& listener) { Of(Event::ComboAttack1ActiveFrameEnd).Remove(listener); }
void TimedAnimationEvents::ListenToComboAttack1AnimationEnd(const AnimationListener& listener) { Of(Event::ComboAttack1End).Add(listener); }
void TimedAnimationEvents::UnlistenToComboAttack1AnimationEnd(const AnimationListener& listener) { Of(Event::ComboAttack1End).Remove(listener); }
void TimedAnimationEvents::ListenToComboAttack2DamageDealingFrame(const AnimationListener& listener) { Of(Event::ComboAttack2DamageDealingFrame).Add(listener); }
void TimedAnimationEvents::UnlistenToComboAttack2DamageDealingFrame(const AnimationListener& listener) { Of(Event::ComboAttack2DamageDealingFrame).Remove(listener); }
void TimedAnimationEvents::ListenToComboAttack2ActiveFrameEnd(const AnimationListener& listener) { Of(Event::ComboAttack2ActiveFrameEnd).Add(listener); }
void TimedAnimationEvents::UnlistenToComboAttack2ActiveFrameEnd(const AnimationListener& listener) { Of(Event::ComboAttack2ActiveFrameEnd).Remove(listener); }
void TimedAnimationEvents::ListenToComboAttack2AnimationEnd(const AnimationListener& listener) { Of(Event::ComboAttack2End).Add(listener); }
void TimedAnimationEvents::UnlistenToComboAttack2AnimationEnd(const AnimationListener& listener) { Of(Event::ComboAttack2End).Remove(listener); }
void TimedAnimationEvents::ListenToComboAttack3DamageDealingFrame(const AnimationListener& listener) { Of(Event::ComboAttack3DamageDealingFrame).Add(listener); }
void TimedAnimationEvents::UnlistenToComboAttack3DamageDealingFrame(const AnimationListener& listener) { Of(Event::ComboAttack3DamageDealingFrame).Remove(listener); }
void TimedAnimationEvents::ListenToComboAttack3ActiveFrameEnd(const AnimationListener& listener) { Of(Event::ComboAttack3ActiveFrameEnd).Add(listener); }
void TimedAnimationEvents::UnlistenToComboAttack3ActiveFrameEnd(const AnimationListener& listener) { Of(Event::ComboAttack3ActiveFrameEnd).Remove(listener); }
void TimedAnimationEvents::ListenToComboAttack3AnimationEnd(const AnimationListener& listener) { Of(Event::ComboAttack3End).Add(listener); }
void TimedAnimationEvents::UnlistenToComboAttack3AnimationEnd(const AnimationListener& listener) { Of(Event::ComboAttack3End).Remove(listener); }
void TimedAnimationEvents::ListenToComboAttack4DamageDealingFrame(const AnimationListener& listener) { Of(Event::ComboAttack4DamageDealingFrame).Add(listener); }
void TimedAnimationEvents::UnlistenToComboAttack4DamageDealingFrame(const AnimationListener& listener) { Of(Event::ComboAttack4DamageDealingFrame).Remove(listener); }
void TimedAnimationEvents::ListenToComboAttack4ActiveFrameEnd(const AnimationListener& listener) { Of(Event::ComboAttack4ActiveFrameEnd).Add(listener); }
void TimedAnimationEvents::UnlistenToComboAttack4ActiveFrameEnd(const AnimationListener& listener) { Of(Event::ComboAttack4ActiveFrameEnd).Remove(listener); }
void TimedAnimationEvents::ListenToComboAttack4AnimationEnd(const AnimationListener& listener) { Of(Event::ComboAttack4End).Add(listener); }
void TimedAnimationEvents::UnlistenToComboAttack4AnimationEnd(const AnimationListener& listener) { Of(Event::ComboAttack4End).Remove(listener); }
// A single moment with no end event of its own; it is the last value before Count in Event.
void TimedAnimationEvents::ListenToDashBrakeBegin(const AnimationListener& listener) { Of(Event::DashBrakeBegin).Add(listener); }
void TimedAnimationEvents::UnlistenToDashBrakeBegin(const AnimationListener& listener) { Of(Event::DashBrakeBegin).Remove(listener); }

}  // namespace battle
