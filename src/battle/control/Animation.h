/*
 * Defines the interface through which battle code plays a fighter's clips and learns when their
 * key moments come. A caller subscribes a listener to a moment, calls a play method, and is called
 * back when the moment arrives; it unsubscribes with an equal listener. The moment names are
 * aliases of one type, so the compiler does not notice a listener handed to the wrong moment.
 * Apart from the destructor the methods are pure virtual, so adding one obliges every concrete
 * backend to define it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/control/EventArgs.h"
#include "core/Delegate.h"

namespace battle {

// Declared ahead because AnimationListener names it as the sender before the class is defined.
class Animation;

// A listener of an animation event: the animation that raised it and the
// event's arguments (the empty value for every animation event). Listeners
// are compared by receiver and handler, so one made anew unsubscribes the one
// subscribed before.
using AnimationListener = core::Delegate<void(Animation& sender, const EventArgs& args)>;
// The listener of each animation moment, by the moment's name; all are
// AnimationListener.
using SpawnAnimationStart = AnimationListener;
using SpawnAnimationEnd = AnimationListener;
using BeHitAnimationEnd = AnimationListener;
using DieAnimationStart = AnimationListener;
using JumpAnimationEnd = AnimationListener;
using JumpFallAnimationEnd = AnimationListener;
using DashAttack1AnimationEnd = AnimationListener;
using DashAttack1DamageDealingFrame = AnimationListener;
using JumpAttack1DamageDealingFrame = AnimationListener;
using JumpAttack1ActiveFrameEnd = AnimationListener;
using JumpAttack1AnimationEnd = AnimationListener;
using ComboAttack1DamageDealingFrame = AnimationListener;
using ComboAttack1ActiveFrameEnd = AnimationListener;
using ComboAttack1AnimationEnd = AnimationListener;
using ComboAttack2DamageDealingFrame = AnimationListener;
using ComboAttack2ActiveFrameEnd = AnimationListener;
using ComboAttack2AnimationEnd = AnimationListener;
using ComboAttack3DamageDealingFrame = AnimationListener;
using ComboAttack3ActiveFrameEnd = AnimationListener;
using ComboAttack3AnimationEnd = AnimationListener;
using ComboAttack4DamageDealingFrame = AnimationListener;
using ComboAttack4ActiveFrameEnd = AnimationListener;
using ComboAttack4AnimationEnd = AnimationListener;
using DashBrakeBeginListener = AnimationListener;

// What the state machines, the skill character and the effect players ask of
// a fighter's animation: clips to play by what the fighter does, the events
// those clips raise, and speeds and times. Two backends: clips with timed
// events (CharacterAnimation) and skeletons with completion events
// (SkeletalAnimation). The listener lists are multicast: subscribing appends,
// unsubscribing removes the last equal entry, a raise calls the entries
// present when it began, in order.
class Animation {
public:
    // Lets an implementation be deleted through an Animation pointer with its own destructor run.
    virtual ~Animation() = default;

    virtual void PlaySpawn() = 0;
    // Each subscription needs its own unsubscription. With A, B, A subscribed, one raise calls A,
    // B, A; unlistening A once removes the later A and leaves A, B, so A is still called.
    virtual void ListenToSpawnAnimationStart(const AnimationListener& listener) = 0;
    virtual void ListenToSpawnAnimationEnd(const AnimationListener& listener) = 0;
    virtual void UnlistenToSpawnAnimationStart(const AnimationListener& listener) = 0;
    virtual void UnlistenToSpawnAnimationEnd(const AnimationListener& listener) = 0;
    // Idle and run have no moment to listen to, so no callback here tells a state that they ended.
    virtual void PlayIdle() = 0;
    virtual void PlayRun() = 0;
    virtual void PlayBeHit() = 0;
    virtual void ListenToBeHitAnimationEnd(const AnimationListener& listener) = 0;
    virtual void UnlistenToBeHitAnimationEnd(const AnimationListener& listener) = 0;
    virtual void PlayDash() = 0;
    // Only the start of dying is announced; a caller that must act after the clip has no end event
    // to wait for here.
    virtual void PlayDie() = 0;
    virtual void ListenToDieAnimationStart(const AnimationListener& listener) = 0;
    virtual void UnlistenToDieAnimationStart(const AnimationListener& listener) = 0;
    // Takes a number of frames to leave out, while PlayJump2 takes none. The second jump also has
    // no end listener under its own name.
    virtual void PlayJump(int32_t skippedFrames) = 0;
    virtual void PlayJump2() = 0;
    virtual void ListenToJumpAnimationEnd(const AnimationListener& listener) = 0;
    virtual void UnlistenToJumpAnimationEnd(const AnimationListener& listener) = 0;
    // Of the four methods from here to PlayFallIdle only PlayJumpFall has an end event; a state
    // that plays one of the others needs some other reason to leave than a callback for that clip.
    virtual void PlayJumpLoop() = 0;
    virtual void PlayJumpFall() = 0;
    virtual void ListenToJumpFallAnimationEnd(const AnimationListener& listener) = 0;
    virtual void UnlistenToJumpFallAnimationEnd(const AnimationListener& listener) = 0;
    virtual void PlayFallLoop() = 0;
    virtual void PlayFallIdle() = 0;
    // Has a damage frame and an end, but no ActiveFrameEnd such as the first jump attack and the
    // combo attacks have.
    virtual void PlayDashAttack1() = 0;
    virtual void ListenToDashAttack1AnimationEnd(const AnimationListener& listener) = 0;
    virtual void ListenToDashAttack1DamageDealingFrame(const AnimationListener& listener) = 0;
    virtual void UnlistenToDashAttack1AnimationEnd(const AnimationListener& listener) = 0;
    virtual void UnlistenToDashAttack1DamageDealingFrame(const AnimationListener& listener) = 0;
    virtual void PlayJumpAttack1() = 0;
    // A raise reaches only the listeners subscribed when it begins, so one added from inside a
    // handler of the same moment waits for the next raise.
    virtual void ListenToJumpAttack1DamageDealingFrame(const AnimationListener& listener) = 0;
    virtual void UnlistenToJumpAttack1DamageDealingFrame(const AnimationListener& listener) = 0;
    virtual void ListenToJumpAttack1ActiveFrameEnd(const AnimationListener& listener) = 0;
    virtual void UnlistenToJumpAttack1ActiveFrameEnd(const AnimationListener& listener) = 0;
    virtual void ListenToJumpAttack1AnimationEnd(const AnimationListener& listener) = 0;
    virtual void UnlistenToJumpAttack1AnimationEnd(const AnimationListener& listener) = 0;
    // Has no moments of its own; Character2StateMachine gives its state for this attack a frame
    // number taken from the equipped skill.
    virtual void PlayJumpAttack2() = 0;
    // The four combo attacks have the same three moments each, under separate names. A listener
    // meant for attack 2 but subscribed to attack 1 still compiles and is then called for the
    // wrong hit, so keep the number the same in play, listen and unlisten.
    virtual void PlayComboAttack1() = 0;
    virtual void ListenToComboAttack1DamageDealingFrame(const AnimationListener& listener) = 0;
    virtual void UnlistenToComboAttack1DamageDealingFrame(const AnimationListener& listener) = 0;
    virtual void ListenToComboAttack1ActiveFrameEnd(const AnimationListener& listener) = 0;
    virtual void UnlistenToComboAttack1ActiveFrameEnd(const AnimationListener& listener) = 0;
    virtual void ListenToComboAttack1AnimationEnd(const AnimationListener& listener) = 0;
    virtual void UnlistenToComboAttack1AnimationEnd(const AnimationListener& listener) = 0;
    virtual void PlayComboAttack2() = 0;
    virtual void ListenToComboAttack2DamageDealingFrame(const AnimationListener& listener) = 0;
    virtual void UnlistenToComboAttack2DamageDealingFrame(const AnimationListener& listener) = 0;
    virtual void ListenToComboAttack2ActiveFrameEnd(const AnimationListener& listener) = 0;
    virtual void UnlistenToComboAttack2ActiveFrameEnd(const AnimationListener& listener) = 0;
    virtual void ListenToComboAttack2AnimationEnd(const AnimationListener& listener) = 0;
    virtual void UnlistenToComboAttack2AnimationEnd(const AnimationListener& listener) = 0;
    virtual void PlayComboAttack3() = 0;
    virtual void ListenToComboAttack3DamageDealingFrame(const AnimationListener& listener) = 0;
    virtual void UnlistenToComboAttack3DamageDealingFrame(const AnimationListener& listener) = 0;
    virtual void ListenToComboAttack3ActiveFrameEnd(const AnimationListener& listener) = 0;
    virtual void UnlistenToComboAttack3ActiveFrameEnd(const AnimationListener& listener) = 0;
    virtual void ListenToComboAttack3AnimationEnd(const AnimationListener& listener) = 0;
    virtual void UnlistenToComboAttack3AnimationEnd(const AnimationListener& listener) = 0;
    virtual void PlayComboAttack4() = 0;
    virtual void ListenToComboAttack4DamageDealingFrame(const AnimationListener& listener) = 0;
    virtual void UnlistenToComboAttack4DamageDealingFrame(const AnimationListener& listener) = 0;
    virtual void ListenToComboAttack4ActiveFrameEnd(const AnimationListener& listener) = 0;
    virtual void UnlistenToComboAttack4ActiveFrameEnd(const AnimationListener& listener) = 0;
    virtual void ListenToComboAttack4AnimationEnd(const AnimationListener& listener) = 0;
    virtual void UnlistenToComboAttack4AnimationEnd(const AnimationListener& listener) = 0;
    // The numbered skills, unlike the combo attacks above, have no moments to listen to in this
    // interface.
    virtual void PlaySkill1() = 0;
    virtual void PlaySkill2() = 0;
    virtual float Duration(const std::string& name) = 0;
    virtual void PlaySkill3() = 0;
    virtual void PlaySkill4() = 0;
    virtual void PlaySkill5() = 0;
    virtual void PlayKnockdown() = 0;
    virtual void PlayStun() = 0;
    virtual void PlayTier1Skill1() = 0;
    virtual void PlaySkill6() = 0;
    virtual void PlaySkill7() = 0;
    virtual void PlayTier1Skill3() = 0;
    // Takes the clip's name at run time, so it can ask for a clip that has no play method of its
    // own here.
    virtual void PlayWindcardAnimation(const std::string& aniName) = 0;
    // The one dash moment offered; PlayDash has no end event.
    virtual void ListenToDashBrakeBegin(const AnimationListener& listener) = 0;
    virtual void UnlistenToDashBrakeBegin(const AnimationListener& listener) = 0;
    // Acts on one named clip and takes a bonus, where the next two take a speed; do not assume
    // that a number fit for one means the same to the other.
    virtual void AdjustAnimationSpeed(const std::string& animationName, float bonus) = 0;
    virtual void AdjustCurrentAnimationSpeed(float speed) = 0;
    virtual void AdjustAllAnimationSpeed(float speed) = 0;
    // Can be read back with GetTimeScale, so a caller can save the value and restore it later; the
    // three Adjust methods above have no getter.
    virtual void SetTimeScale(float speed) = 0;
    virtual float GetTimeScale() = 0;
    // Takes a count of frames, whereas JumpToFrame takes the number of one frame.
    virtual void SkipFramesOfCurrentPlayingAnimation(int32_t frames) = 0;
    virtual void JumpToFrame(int32_t frame) = 0;
    virtual void PlayShackle() = 0;
    // There is no query for the paused state, so a caller that needs to know it must keep track
    // itself.
    virtual void PauseAnimation() = 0;
    virtual void UnpauseAnimation() = 0;
    // Empty when nothing plays.
    virtual std::string CurrentAnimationName() = 0;
    // One list reused by every call: read it before the next one.
    virtual const std::vector<std::string>& CurrentAnimationNames() = 0;
    virtual void QueueAnimation(const std::string& animationName) = 0;
    // Has no matching method to undo it, unlike PauseAnimation.
    virtual void Freeze(int32_t frame) = 0;
    virtual void Update(float deltaTime) = 0;
};

}  // namespace battle
