#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/ai/TimerAction.h"
#include "battle/animation/ScaleTimes.h"
#include "battle/control/Animation.h"
#include "core/ListenerList.h"
#include "core/routines/RoutineRunner.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/RecycledFamily.h"

namespace platform::anim {
class ClipAnimation;
class ClipState;
}
namespace platform::engine {
class Transform;
}

namespace battle {

// A clip's speed after its scale time (`origin`) and what was added to it
// (`bonus`).
struct AnimationSpeedRatio {
    float origin = 1.0f;
    float bonus = 0.0f;
    float Origin() const { return origin; }
    float Bonus() const { return bonus; }
};

// The clip backend of a fighter's animation: it plays the fighter's named
// clips on its clip component and raises the animation events from timers
// that each play starts, at fixed delays. The state machine calls Update once
// per simulation step, after its own step; timers are never cancelled, so a
// clip interrupted before its events still raises them. Made in the memory
// of an ended fighter's.
class CharacterAnimation : public Animation, public platform::memory::RecycledObject<CharacterAnimation> {
public:
    using ScaleTimes = battle::ScaleTimes;

    static constexpr std::string_view SPAWN = "Spawn";
    static constexpr std::string_view IDLE = "Idle";
    static constexpr std::string_view RUN = "Run";
    static constexpr std::string_view DASH = "Dash";
    static constexpr std::string_view DIE = "Die";
    static constexpr std::string_view JUMP = "Idle_Jump";
    static constexpr std::string_view JUMP_2 = "Jump2";
    static constexpr std::string_view JUMP_LOOP = "Jump_Loop";
    static constexpr std::string_view JUMP_FALL = "Jump_Fall";
    static constexpr std::string_view FALL_LOOP = "Fall_Loop";
    static constexpr std::string_view FALL_IDLE = "Fall_Idle";
    static constexpr std::string_view ATTACK1 = "Attack1";
    static constexpr std::string_view ATTACK2 = "Attack2";
    static constexpr std::string_view ATTACK3 = "Attack3";
    static constexpr std::string_view ATTACK4 = "Attack4";
    static constexpr std::string_view BE_HIT = "BeHit";
    static constexpr std::string_view DASH_ATTACK1 = "DashAttack";
    static constexpr std::string_view JUMP_ATTACK1 = "JumpAttack1";
    static constexpr std::string_view JUMP_ATTACK2 = "JumpAttack2";
    static constexpr std::string_view Skill_1 = "Skill1";
    static constexpr std::string_view Skill_2 = "Skill2";
    static constexpr std::string_view Skill_3 = "Skill3";
    static constexpr std::string_view Skill_4 = "Skill4";
    static constexpr std::string_view Skill_5 = "Skill5";
    static constexpr std::string_view Skill_6 = "Skill6";
    static constexpr std::string_view Skill_7 = "Skill7";
    static constexpr std::string_view STUN = "Stun";
    static constexpr std::string_view SHACKLE = "Shackle";
    static constexpr std::string_view KNOCKDOWN = "Knockdown";

    // Event delays in seconds (frames at 30 a second).
    static constexpr float spawn_duration = 1.2f;
    static constexpr float be_hit_duration = 0.167f;
    static constexpr float dash_until_brake_duration = 0.5f;
    static constexpr float jump_duration = 0.2333333f;
    static constexpr float jump_fall_duration = 0.3f;
    static constexpr float dash_attack1_damage_dealing_frame = 0.3666667f;
    static constexpr float dash_attack1_duration = 1.1f;
    static constexpr float jump_attack1_damage_dealing_frame = 0.3666667f;
    static constexpr float jump_attack1_active_frame = 0.6f;
    static constexpr float jump_attack1_duration = 1.1f;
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
    static constexpr float attack4_active_frame = 1.1333333f;
    static constexpr float attack4_duration = 1.133f;

    // Fails with "Not found animation of name '{0}'" when a scale time names
    // a clip the component lacks. The component and the runner must outlive
    // this object; the transform is the fighter's, which the clips never move.
    CharacterAnimation(platform::anim::ClipAnimation& animation, platform::engine::Transform& transform,
                       core::RoutineRunner& routineRunner, ScaleTimes scaleTimeByAnimationName);
    ~CharacterAnimation() override;
    CharacterAnimation(const CharacterAnimation&) = delete;
    CharacterAnimation& operator=(const CharacterAnimation&) = delete;

    void PlaySpawn() override;
    void ListenToSpawnAnimationStart(const AnimationListener& listener) override;
    void ListenToSpawnAnimationEnd(const AnimationListener& listener) override;
    void UnlistenToSpawnAnimationStart(const AnimationListener& listener) override;
    void UnlistenToSpawnAnimationEnd(const AnimationListener& listener) override;
    void PlayIdle() override;
    void PlayRun() override;
    void PlayBeHit() override;
    // Each flinch's start (the model's presentation voices it); not part of
    // the fighter's animation contract, which only waits for the end.
    void ListenToBeHitAnimationStart(const AnimationListener& listener);
    void ListenToBeHitAnimationEnd(const AnimationListener& listener) override;
    void UnlistenToBeHitAnimationEnd(const AnimationListener& listener) override;
    void PlayDash() override;
    void PlayDie() override;
    void ListenToDieAnimationStart(const AnimationListener& listener) override;
    void UnlistenToDieAnimationStart(const AnimationListener& listener) override;
    void PlayJump(int32_t skippedFrames) override;
    void PlayJump2() override;
    void ListenToJumpAnimationEnd(const AnimationListener& listener) override;
    void UnlistenToJumpAnimationEnd(const AnimationListener& listener) override;
    void PlayJumpLoop() override;
    void PlayJumpFall() override;
    void ListenToJumpFallAnimationEnd(const AnimationListener& listener) override;
    void UnlistenToJumpFallAnimationEnd(const AnimationListener& listener) override;
    void PlayFallLoop() override;
    void PlayFallIdle() override;
    void PlayDashAttack1() override;
    void ListenToDashAttack1AnimationEnd(const AnimationListener& listener) override;
    void ListenToDashAttack1DamageDealingFrame(const AnimationListener& listener) override;
    void UnlistenToDashAttack1AnimationEnd(const AnimationListener& listener) override;
    void UnlistenToDashAttack1DamageDealingFrame(const AnimationListener& listener) override;
    void PlayJumpAttack1() override;
    void ListenToJumpAttack1DamageDealingFrame(const AnimationListener& listener) override;
    void UnlistenToJumpAttack1DamageDealingFrame(const AnimationListener& listener) override;
    void ListenToJumpAttack1ActiveFrameEnd(const AnimationListener& listener) override;
    void UnlistenToJumpAttack1ActiveFrameEnd(const AnimationListener& listener) override;
    void ListenToJumpAttack1AnimationEnd(const AnimationListener& listener) override;
    void UnlistenToJumpAttack1AnimationEnd(const AnimationListener& listener) override;
    void PlayJumpAttack2() override;
    void PlayComboAttack1() override;
    void ListenToComboAttack1DamageDealingFrame(const AnimationListener& listener) override;
    void UnlistenToComboAttack1DamageDealingFrame(const AnimationListener& listener) override;
    void ListenToComboAttack1ActiveFrameEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack1ActiveFrameEnd(const AnimationListener& listener) override;
    void ListenToComboAttack1AnimationEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack1AnimationEnd(const AnimationListener& listener) override;
    void PlayComboAttack2() override;
    void ListenToComboAttack2DamageDealingFrame(const AnimationListener& listener) override;
    void UnlistenToComboAttack2DamageDealingFrame(const AnimationListener& listener) override;
    void ListenToComboAttack2ActiveFrameEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack2ActiveFrameEnd(const AnimationListener& listener) override;
    void ListenToComboAttack2AnimationEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack2AnimationEnd(const AnimationListener& listener) override;
    void PlayComboAttack3() override;
    void ListenToComboAttack3DamageDealingFrame(const AnimationListener& listener) override;
    void UnlistenToComboAttack3DamageDealingFrame(const AnimationListener& listener) override;
    void ListenToComboAttack3ActiveFrameEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack3ActiveFrameEnd(const AnimationListener& listener) override;
    void ListenToComboAttack3AnimationEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack3AnimationEnd(const AnimationListener& listener) override;
    void PlayComboAttack4() override;
    void ListenToComboAttack4DamageDealingFrame(const AnimationListener& listener) override;
    void UnlistenToComboAttack4DamageDealingFrame(const AnimationListener& listener) override;
    void ListenToComboAttack4ActiveFrameEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack4ActiveFrameEnd(const AnimationListener& listener) override;
    void ListenToComboAttack4AnimationEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack4AnimationEnd(const AnimationListener& listener) override;
    void PlaySkill1() override;
    void PlaySkill2() override;
    // The clip's length in seconds; a missing clip logs an error and gives 0.
    float Duration(const std::string& name) override;
    void PlaySkill3() override;
    void PlaySkill4() override;
    void PlaySkill5() override;
    void PlayKnockdown() override;
    void PlayStun() override;
    void PlayTier1Skill1() override;
    void PlaySkill6() override;
    void PlaySkill7() override;
    void PlayTier1Skill3() override;
    void PlayWindcardAnimation(const std::string& aniName) override;
    void ListenToDashBrakeBegin(const AnimationListener& listener) override;
    void UnlistenToDashBrakeBegin(const AnimationListener& listener) override;
    void AdjustAnimationSpeed(const std::string& animationName, float bonus) override;
    void AdjustCurrentAnimationSpeed(float speed) override;
    void AdjustAllAnimationSpeed(float speed) override;
    // No effect with clips.
    void SetTimeScale(float speed) override;
    float GetTimeScale() override;
    void SkipFramesOfCurrentPlayingAnimation(int32_t frames) override;
    void JumpToFrame(int32_t frame) override;
    void PlayShackle() override;
    void PauseAnimation() override;
    void UnpauseAnimation() override;
    std::string CurrentAnimationName() override;
    const std::vector<std::string>& CurrentAnimationNames() override;
    void QueueAnimation(const std::string& animationName) override;
    void Freeze(int32_t frame) override;
    void Update(float deltaTime) override;

    // Plays on another clip component (the swapped body of a hero) with its
    // scale times; it starts from the speeds it had when first switched to.
    void SwitchTo(platform::anim::ClipAnimation& animation, ScaleTimes scaleTimeByAnimationName);
    void GoBackToOriginalAnimation();
    // Runs the action after the given seconds of battle steps.
    void WaitThenNotify(float seconds, std::function<void()> action);

    // The speed of the clip of that name as the scale times left it; null for
    // a name the component playing now lacks.
    const AnimationSpeedRatio* SpeedOf(std::string_view animationName) const;

private:
    enum class Event : std::size_t {
        SpawnStart, SpawnEnd, BeHitStart, BeHitEnd, DieStart, JumpEnd, JumpFallEnd,
        DashAttack1DamageDealingFrame, DashAttack1End,
        JumpAttack1DamageDealingFrame, JumpAttack1ActiveFrameEnd, JumpAttack1End,
        ComboAttack1DamageDealingFrame, ComboAttack1ActiveFrameEnd, ComboAttack1End,
        ComboAttack2DamageDealingFrame, ComboAttack2ActiveFrameEnd, ComboAttack2End,
        ComboAttack3DamageDealingFrame, ComboAttack3ActiveFrameEnd, ComboAttack3End,
        ComboAttack4DamageDealingFrame, ComboAttack4ActiveFrameEnd, ComboAttack4End,
        DashBrakeBegin,
        Count,
    };
    using Listeners = core::ListenerList<void(Animation& sender, const EventArgs& args)>;

    Listeners& Of(Event event) { return listeners_[static_cast<std::size_t>(event)]; }
    void Raise(Event event) { Of(event).Raise(*this, EventArgs::Empty()); }
    void RaiseAfter(float seconds, Event event);
    // Damage frame, active-frame end and end of one attack, in that order.
    void AttackTimers(float damage, float active, float end, Event first);
    void ApplyScaleTimes(platform::anim::ClipAnimation& animation, const ScaleTimes& scaleTimes);
    void SetSpeed(std::string_view name, float speed);
    // The clips asked for by a fixed name while the fighter acts.
    enum class KnownClip : std::size_t {
        Run, FallLoop, Stun, Shackle, JumpAttack2, Attack1, Attack2, Attack4, BeHit, Dash,
        Count,
    };
    // Looked up by name only when clips were added since the name was last
    // missing: a copy's name is its clip's with a suffix that none of the
    // fixed names ends with, so only a clip added later could answer then.
    bool IsPlaying(KnownClip clip);
    // Whether the clip of _animationNames[index] plays now.
    bool IsNamedPlaying(std::size_t index);
    // The clip of that name on animation_, kept in slot once found. A clip
    // stays in its component once added (only queued copies ever leave) and
    // no other clip may take its name, so a kept clip is the one a look-up by
    // name answers; a name not found yet is looked up again, as a clip may
    // be added later. Copies are never kept. The slots are cleared whenever
    // animation_ changes (ForgetClips).
    platform::anim::ClipState* ClipNamed(std::string_view name, platform::anim::ClipState*& slot);
    void ForgetClips();
    void StopAllAndPlay(std::string_view name);
    core::Routine SpawnWait();

    platform::anim::ClipAnimation* animation_;
    core::RoutineRunner& routineRunner_;
    std::array<Listeners, static_cast<std::size_t>(Event::Count)> listeners_;
    // Sorted by name, each name once.
    platform::memory::ObjectList<std::pair<std::string, AnimationSpeedRatio>> speedByAnimationName_;
    // The kept clips of animation_ (see ClipNamed): by KnownClip, with the
    // clip count at which a name was last missing, and for each of
    // _animationNames in its order.
    struct KeptClip {
        static constexpr std::size_t kNeverMissing = static_cast<std::size_t>(-1);
        platform::anim::ClipState* state = nullptr;
        std::size_t missingAtClipCount = kNeverMissing;
    };
    std::array<KeptClip, static_cast<std::size_t>(KnownClip::Count)> knownClips_{};
    platform::memory::ObjectList<platform::anim::ClipState*> namedClips_;
    platform::anim::ClipAnimation& originalAnimation_;
    ScaleTimes originalScaleTimeByAnimationName_;
    // In the construction-time component's clip order.
    platform::memory::ObjectList<std::pair<std::string, float>> originalSpeedByAnimationName_;
    // The speeds of each component switched to, when it was first switched to.
    std::map<const platform::anim::ClipAnimation*, std::vector<std::pair<std::string, float>>> switchedSpeeds_;
    // A list keeps each timer where it is while a fired one adds more; its
    // nodes take the memory of ended timers.
    std::list<TimerAction, platform::memory::RecyclingAllocator<TimerAction>> timerActions_;
    platform::memory::ObjectList<std::string> _animationNames;
    std::vector<std::string> playingAnimationNames_;
    // Each spawn raises its end 1.2 s of scaled game time later.
    platform::memory::ObjectList<core::RoutineHandle> spawnWaits_;
};

// Hero group 2's clips: its first skill stops the construction-time clips
// too, whatever component plays now.
class Character2Animation final : public CharacterAnimation {
public:
    Character2Animation(platform::anim::ClipAnimation& animation, platform::engine::Transform& transform,
                        core::RoutineRunner& routineRunner, ScaleTimes scaleTimeByAnimationName);

    void PlaySkill1() override;

private:
    platform::anim::ClipAnimation& animation_;
};

// Stops and restores a clip component's current clip, for pausing.
struct AnimationMethods {
    // The first playing clip in the component's order; "" when none plays.
    static std::string CurrentAnimationName(const platform::anim::ClipAnimation& animation);
    // 0 when none plays.
    static float CurrentAnimationSpeed(const platform::anim::ClipAnimation& animation);
    static void SetCurrentAnimationSpeed(platform::anim::ClipAnimation& animation, float speed);
    static void SetAnimationSpeed(platform::anim::ClipAnimation& animation, std::string_view animationName, float speed);
};

}  // namespace battle
