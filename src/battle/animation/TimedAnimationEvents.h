/*
 * Serves as the common base for animations whose events come from fixed delays rather than from
 * the played clip. A derived class queues a move's events with RaiseAfter or AttackTimers, or
 * raises one at once with Raise, and keeps time moving with UpdateTimers. Outside code sees only
 * the listening methods, WaitThenNotify and the delay constants. The Event enum ties it together:
 * its values are the indices into the listener lists, and AttackTimers relies on their order.
 */
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>

#include "battle/ai/TimerAction.h"
#include "battle/control/Animation.h"
#include "core/ListenerList.h"

namespace battle {

// What both animation backends share: the listener lists of every animation
// event, and the timers that raise a move's events at fixed delays after it
// is played (the hero's moves are timed by these delays whatever plays
// them). Timers advance only in UpdateTimers, once per battle step; they
// are never cancelled, so a move interrupted before its events still raises
// them.
class TimedAnimationEvents : public Animation {
public:
    // Event delays in seconds (frames at 30 a second).
    static constexpr float spawn_duration = 1.2f;
    // Five frames: 5 / 30 = 0.1667, kept here to three decimals.
    static constexpr float be_hit_duration = 0.167f;
    // 15 frames. It is the delay to a point inside the dash, the start of braking, and not the
    // length of the whole dash.
    static constexpr float dash_until_brake_duration = 0.5f;
    static constexpr float jump_duration = 0.2333333f;
    static constexpr float jump_fall_duration = 0.3f;
    // Frame 11 of 33 (0.3666667 * 30 = 11, 1.1 * 30 = 33). There is no active-frame constant for
    // this attack because Event has no active-frame end for it either.
    static constexpr float dash_attack1_damage_dealing_frame = 0.3666667f;
    static constexpr float dash_attack1_duration = 1.1f;
    static constexpr float jump_attack1_damage_dealing_frame = 0.3666667f;
    static constexpr float jump_attack1_active_frame = 0.6f;
    static constexpr float jump_attack1_duration = 1.1f;
    // From here each attack has the three delays that AttackTimers takes, in its parameter order:
    // damage frame, active-frame end, end. For this attack they are frames 10, 18 and 33. All are
    // measured from the start of the move, so lengthening one phase means raising the later values
    // as well.
    static constexpr float attack1_damage_dealing_frame = 0.3333333f;
    static constexpr float attack1_active_frame = 0.6f;
    static constexpr float attack1_duration = 1.1f;
    static constexpr float attack2_damage_dealing_frame = 0.2f;
    static constexpr float attack2_active_frame = 0.4666667f;
    static constexpr float attack2_duration = 0.8f;
    static constexpr float attack3_damage_dealing_frame = 0.2666667f;
    static constexpr float attack3_active_frame = 0.3333333f;
    static constexpr float attack3_duration = 0.933f;
    static constexpr float attack4_damage_dealing_frame = 0.5f;
    // Frame 34, the same frame that the attack's duration rounds to. When a single step brings
    // both timers of an AttackTimers call due, the active-frame end is raised before the end
    // because it was queued first.
    static constexpr float attack4_active_frame = 1.1333333f;
    static constexpr float attack4_duration = 1.133f;

    // Runs the action after the given seconds of battle steps.
    void WaitThenNotify(float seconds, std::function<void()> action);

    // Each Listen method has an Unlisten twin that works on the same event's list, so a listener
    // has to be removed through the twin of the method that added it.
    void ListenToSpawnAnimationStart(const AnimationListener& listener) override;
    void ListenToSpawnAnimationEnd(const AnimationListener& listener) override;
    void UnlistenToSpawnAnimationStart(const AnimationListener& listener) override;
    void UnlistenToSpawnAnimationEnd(const AnimationListener& listener) override;
    void ListenToBeHitAnimationEnd(const AnimationListener& listener) override;
    void UnlistenToBeHitAnimationEnd(const AnimationListener& listener) override;
    void ListenToDieAnimationStart(const AnimationListener& listener) override;
    void UnlistenToDieAnimationStart(const AnimationListener& listener) override;
    void ListenToJumpAnimationEnd(const AnimationListener& listener) override;
    void UnlistenToJumpAnimationEnd(const AnimationListener& listener) override;
    void ListenToJumpFallAnimationEnd(const AnimationListener& listener) override;
    void UnlistenToJumpFallAnimationEnd(const AnimationListener& listener) override;
    void ListenToDashAttack1AnimationEnd(const AnimationListener& listener) override;
    void ListenToDashAttack1DamageDealingFrame(const AnimationListener& listener) override;
    void UnlistenToDashAttack1AnimationEnd(const AnimationListener& listener) override;
    void UnlistenToDashAttack1DamageDealingFrame(const AnimationListener& listener) override;
    void ListenToJumpAttack1DamageDealingFrame(const AnimationListener& listener) override;
    void UnlistenToJumpAttack1DamageDealingFrame(const AnimationListener& listener) override;
    void ListenToJumpAttack1ActiveFrameEnd(const AnimationListener& listener) override;
    void UnlistenToJumpAttack1ActiveFrameEnd(const AnimationListener& listener) override;
    void ListenToJumpAttack1AnimationEnd(const AnimationListener& listener) override;
    void UnlistenToJumpAttack1AnimationEnd(const AnimationListener& listener) override;
    void ListenToComboAttack1DamageDealingFrame(const AnimationListener& listener) override;
    void UnlistenToComboAttack1DamageDealingFrame(const AnimationListener& listener) override;
    void ListenToComboAttack1ActiveFrameEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack1ActiveFrameEnd(const AnimationListener& listener) override;
    void ListenToComboAttack1AnimationEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack1AnimationEnd(const AnimationListener& listener) override;
    void ListenToComboAttack2DamageDealingFrame(const AnimationListener& listener) override;
    void UnlistenToComboAttack2DamageDealingFrame(const AnimationListener& listener) override;
    void ListenToComboAttack2ActiveFrameEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack2ActiveFrameEnd(const AnimationListener& listener) override;
    void ListenToComboAttack2AnimationEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack2AnimationEnd(const AnimationListener& listener) override;
    void ListenToComboAttack3DamageDealingFrame(const AnimationListener& listener) override;
    void UnlistenToComboAttack3DamageDealingFrame(const AnimationListener& listener) override;
    void ListenToComboAttack3ActiveFrameEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack3ActiveFrameEnd(const AnimationListener& listener) override;
    void ListenToComboAttack3AnimationEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack3AnimationEnd(const AnimationListener& listener) override;
    void ListenToComboAttack4DamageDealingFrame(const AnimationListener& listener) override;
    void UnlistenToComboAttack4DamageDealingFrame(const AnimationListener& listener) override;
    void ListenToComboAttack4ActiveFrameEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack4ActiveFrameEnd(const AnimationListener& listener) override;
    void ListenToComboAttack4AnimationEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack4AnimationEnd(const AnimationListener& listener) override;
    void ListenToDashBrakeBegin(const AnimationListener& listener) override;
    void UnlistenToDashBrakeBegin(const AnimationListener& listener) override;

protected:
    // The values are used as array indices, so they must start at 0 and have no gaps; do not give
    // any of them an explicit number. An attack with three events keeps them together as damage
    // frame, active-frame end, end, since AttackTimers reaches the second and third by adding 1
    // and 2 to the first. A new event may go between groups but not inside one.
    enum class Event : std::size_t {
        SpawnStart, SpawnEnd, BeHitEnd, DieStart, JumpEnd, JumpFallEnd,
        DashAttack1DamageDealingFrame, DashAttack1End,
        JumpAttack1DamageDealingFrame, JumpAttack1ActiveFrameEnd, JumpAttack1End,
        ComboAttack1DamageDealingFrame, ComboAttack1ActiveFrameEnd, ComboAttack1End,
        ComboAttack2DamageDealingFrame, ComboAttack2ActiveFrameEnd, ComboAttack2End,
        ComboAttack3DamageDealingFrame, ComboAttack3ActiveFrameEnd, ComboAttack3End,
        ComboAttack4DamageDealingFrame, ComboAttack4ActiveFrameEnd, ComboAttack4End,
        DashBrakeBegin,
        // Not an event but the number of them, 24 at present, which sizes the listener array. It
        // has to stay last, and passing it to Raise or Of would index one past the end.
        Count,
    };

    // Goes to the listeners at once, without a timer. The sender is this object, so a listener
    // registered with several animations can tell which one raised the event.
    void Raise(Event event) { Of(event).Raise(*this, EventArgs::Empty()); }
    // Queues a timer that calls Raise; even with a delay of zero nothing is raised before the
    // timers are next walked.
    void RaiseAfter(float seconds, Event event);
    // Damage frame, active-frame end and end of one attack, in that order.
    void AttackTimers(float damage, float active, float end, Event first);
    // Timers added by a firing one are walked in this same update.
    void UpdateTimers(float deltaTime);

private:
    using Listeners = core::ListenerList<void(Animation& sender, const EventArgs& args)>;

    // The index is not checked, so the argument has to be a real event below Count. The
    // AttackTimers casts are where a wrong value could come from.
    Listeners& Of(Event event) { return listeners_[static_cast<std::size_t>(event)]; }

    // One list per event, at the position of its enum value. The size follows Count, so a new
    // event gets its list without a change here.
    std::array<Listeners, static_cast<std::size_t>(Event::Count)> listeners_;
    // A deque keeps each timer where it is while a fired one adds more.
    std::deque<TimerAction> timerActions_;
};

}  // namespace battle
