#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/animation/CharacterAnimation.h"
#include "battle/animation/TimedAnimationEvents.h"
#include "core/routines/RoutineRunner.h"

namespace platform::anim {
class SkeletonAnimation;
class TrackEntry;
}  // namespace platform::anim

namespace battle {

// The skeletal backend of a fighter's animation: it plays the fighter's clips
// on track 0 of the skeleton. Spawn, be-hit and first-combo ends come from
// the clips' completion; a hero's moves (dashes, jumps, combo attacks 2 to 4,
// dash and jump attacks) raise their frames and ends from timers at the same
// delays as on clips, so the hero's moves keep their timing on a skeleton.
// One time scale serves the whole skeleton: each play sets it to that clip's
// origin + bonus. Starts and completions of played clips are also reported
// by name to the pair of callbacks given to Listen.
class SkeletalAnimation final : public TimedAnimationEvents {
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
    static constexpr std::string_view ATTACK4 = "ComboAttack4";
    static constexpr std::string_view JUMP_2 = "Jump2";
    static constexpr std::string_view DASH_ATTACK1 = "DashAttack";
    static constexpr std::string_view JUMP_ATTACK1 = "JumpAttack1";
    static constexpr std::string_view JUMP_ATTACK2 = "JumpAttack2";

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

    // Update moves the skeleton and the move timers by the battle step, so
    // completions and frames land inside the step.
    void Update(float deltaTime) override;
    void PlaySpawn() override;
    void PlayIdle() override;
    void PlayRun() override;
    void PlayBeHit() override;
    void PlayDie() override;
    void PlayComboAttack1() override;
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

    // The hero's moves.
    void PlayDash() override;
    void PlayJump(int32_t skippedFrames) override;
    void PlayJump2() override;
    void PlayJumpLoop() override;
    void PlayJumpFall() override;
    void PlayFallLoop() override;
    void PlayFallIdle() override;
    void PlayDashAttack1() override;
    void PlayJumpAttack1() override;
    void PlayJumpAttack2() override;
    void PlayComboAttack2() override;
    void PlayComboAttack3() override;
    void PlayComboAttack4() override;
    void PlayTier1Skill1() override;
    void PlayTier1Skill3() override;
    void SkipFramesOfCurrentPlayingAnimation(int32_t frames) override;
    // The clip on track 0, or none.
    const std::vector<std::string>& CurrentAnimationNames() override;

    // Accepted with no effect: one time scale serves every clip, and a
    // skeleton has no shackle clip of its own.
    void AdjustCurrentAnimationSpeed(float speed) override;
    void AdjustAllAnimationSpeed(float speed) override;
    void PlayShackle() override;
    void Freeze(int32_t frame) override;

    const std::map<std::string, AnimationSpeedRatio, std::less<>>& SpeedByAnimationName() const {
        return speedByAnimationName_;
    }

private:
    void OnComplete(platform::anim::TrackEntry& entry);
    // One battle-log line: the skeleton's clip and what it did.
    void LogClip(std::string_view clip, std::string_view what) const;
    // Origin + bonus of the clip, or none for a clip without an entry.
    const AnimationSpeedRatio* SpeedOf(std::string_view name) const;

    platform::anim::SkeletonAnimation& skeletonAnimation_;
    NameCallback onAnimationStart_;
    NameCallback onAnimationEnd_;
    std::map<std::string, AnimationSpeedRatio, std::less<>> speedByAnimationName_;
    float prePauseTimeScale_ = 0.0f;
    std::vector<std::string> currentAnimationNames_;
};

}  // namespace battle
