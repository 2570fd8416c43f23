#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/animation/CharacterAnimation.h"
#include "battle/control/Animation.h"
#include "core/ListenerList.h"
#include "core/routines/RoutineRunner.h"
#include "platform/memory/RecycledBlocks.h"

namespace platform::anim {
class SkeletonAnimation;
class TrackEntry;
}  // namespace platform::anim

namespace battle {

// The skeletal backend of a fighter's animation, for monsters and bosses: it
// plays their clips on track 0 of the skeleton and raises its events from the
// clips' completion. One time scale serves the whole skeleton: each play sets
// it to that clip's origin + bonus. Starts and completions of played clips
// are also reported by name to the pair of callbacks given to Listen. Made in
// the memory of an ended fighter's.
class SkeletalAnimation final : public Animation, public platform::memory::RecycledObject<SkeletalAnimation> {
public:
    using ScaleTimes = CharacterAnimation::ScaleTimes;
    using NameCallback = std::function<void(const std::string& name)>;

    static constexpr std::string_view SPAWN = "Spawn";
    static constexpr std::string_view IDLE = "Idle";
    static constexpr std::string_view RUN = "Run";
    static constexpr std::string_view BE_HIT = "Behit";
    static constexpr std::string_view DIE = "Die";
    static constexpr std::string_view ATTACK1 = "ComboAttack1";
    static constexpr std::string_view SKILL_1 = "Skill1";
    static constexpr std::string_view SKILL_2 = "Skill2";
    static constexpr std::string_view SKILL_3 = "Skill3";
    static constexpr std::string_view SKILL_4 = "Skill4";
    static constexpr std::string_view SKILL_5 = "Skill5";
    static constexpr std::string_view SKILL_6 = "Skill6";
    static constexpr std::string_view SKILL_7 = "Skill7";
    static constexpr std::string_view KNOCKDOWN = "Knockdown";
    static constexpr std::string_view STUN = "Stun";
    static constexpr std::string_view DASH = "Dash";
    static constexpr std::string_view JUMP = "Jump";
    static constexpr std::string_view JUMP_LOOP = "JumpLoop";
    static constexpr std::string_view JUMP_FALL = "JumpFall";
    static constexpr std::string_view FALL_LOOP = "FallLoop";
    static constexpr std::string_view FALL_IDLE = "FallIdle";
    static constexpr std::string_view ATTACK2 = "ComboAttack2";
    static constexpr std::string_view ATTACK3 = "ComboAttack3";

    // Scale times add to the time scale (1.2 on a time scale of 1 plays at
    // 1.2). The skeleton must outlive this object.
    SkeletalAnimation(platform::anim::SkeletonAnimation& skeletonAnimation, core::RoutineRunner& routineRunner,
                      const ScaleTimes& scaleTimeByAnimationName);

    // Replaces both callbacks.
    void Listen(NameCallback onAnimationStart, NameCallback onAnimationEnd);
    // A clip the skeleton lacks does nothing at all.
    void PlayAnimation(std::string_view name, bool loop);
    // Behind the current clip; its start and end raise nothing.
    void QueueAnimation(std::string_view name, bool loop);
    bool IsAnimationExisted(std::string_view animationName) const;

    // Played or answered. Update moves the skeleton by the battle step, so
    // its completions land inside the step.
    void Update(float deltaTime) override;
    void PlaySpawn() override;
    void ListenToSpawnAnimationStart(const AnimationListener& listener) override;
    void ListenToSpawnAnimationEnd(const AnimationListener& listener) override;
    void UnlistenToSpawnAnimationStart(const AnimationListener& listener) override;
    void UnlistenToSpawnAnimationEnd(const AnimationListener& listener) override;
    void PlayIdle() override;
    void PlayRun() override;
    void PlayBeHit() override;
    void ListenToBeHitAnimationEnd(const AnimationListener& listener) override;
    void UnlistenToBeHitAnimationEnd(const AnimationListener& listener) override;
    void PlayDie() override;
    void PlayComboAttack1() override;
    void ListenToComboAttack1AnimationEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack1AnimationEnd(const AnimationListener& listener) override;
    void PlaySkill1() override;
    void PlaySkill2() override;
    float Duration(const std::string& name) override;
    void PlaySkill3() override;
    void PlaySkill4() override;
    void PlaySkill5() override;
    void PlayKnockdown() override;
    void PlayStun() override;
    void PlaySkill6() override;
    void PlaySkill7() override;
    void PlayWindcardAnimation(const std::string& aniName) override;
    void AdjustAnimationSpeed(const std::string& animationName, float bonus) override;
    void SetTimeScale(float speed) override;
    float GetTimeScale() override;
    void JumpToFrame(int32_t frame) override;
    void PauseAnimation() override;
    void UnpauseAnimation() override;
    std::string CurrentAnimationName() override;
    void QueueAnimation(const std::string& animationName) override;

    // Accepted with no effect: a skeleton raises no frame events, and shackles
    // and clip-wide speed changes have nothing to act on.
    void ListenToComboAttack1DamageDealingFrame(const AnimationListener& listener) override;
    void UnlistenToComboAttack1DamageDealingFrame(const AnimationListener& listener) override;
    void ListenToComboAttack1ActiveFrameEnd(const AnimationListener& listener) override;
    void UnlistenToComboAttack1ActiveFrameEnd(const AnimationListener& listener) override;
    void AdjustCurrentAnimationSpeed(float speed) override;
    void AdjustAllAnimationSpeed(float speed) override;
    void PlayShackle() override;
    void Freeze(int32_t frame) override;

    // Moves only heroes make: each throws skills::NotImplementedError.
    void PlayDash() override;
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
    void PlayTier1Skill1() override;
    void PlayTier1Skill3() override;
    void ListenToDashBrakeBegin(const AnimationListener& listener) override;
    void UnlistenToDashBrakeBegin(const AnimationListener& listener) override;
    void SkipFramesOfCurrentPlayingAnimation(int32_t frames) override;
    const std::vector<std::string>& CurrentAnimationNames() override;

    // Clip name -> its speed; the entries of a fighter's skeleton live in
    // the memory of ended fighters' entries.
    using SpeedRatios = std::map<std::string, AnimationSpeedRatio, std::less<>,
                                 platform::memory::RecyclingAllocator<std::pair<const std::string, AnimationSpeedRatio>>>;

    const SpeedRatios& SpeedByAnimationName() const { return speedByAnimationName_; }

private:
    enum class Event : std::size_t { SpawnStart, SpawnEnd, BeHitEnd, ComboAttack1End, Count };
    using Listeners = core::ListenerList<void(Animation& sender, const EventArgs& args)>;

    Listeners& Of(Event event) { return listeners_[static_cast<std::size_t>(event)]; }
    void Raise(Event event) { Of(event).Raise(*this, EventArgs::Empty()); }
    void OnComplete(platform::anim::TrackEntry& entry);
    // One battle-log line: the skeleton's clip and what it did.
    void LogClip(std::string_view clip, std::string_view what) const;
    // Origin + bonus of the clip, or none for a clip without an entry.
    const AnimationSpeedRatio* SpeedOf(std::string_view name) const;

    platform::anim::SkeletonAnimation& skeletonAnimation_;
    std::array<Listeners, static_cast<std::size_t>(Event::Count)> listeners_;
    NameCallback onAnimationStart_;
    NameCallback onAnimationEnd_;
    SpeedRatios speedByAnimationName_;
    float prePauseTimeScale_ = 0.0f;
};

}  // namespace battle
