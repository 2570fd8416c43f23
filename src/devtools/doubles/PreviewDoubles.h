#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/control/Animation.h"
#include "battle/control/Movement.h"
#include "battle/control/UserInput.h"
#include "core/ListenerList.h"
#include "devtools/doubles/HeroStateMachineTestLogic.h"

namespace platform::anim {
class SkeletonAnimation;
class TrackEntry;
}  // namespace platform::anim

namespace core {
class RoutineRunner;
}

// The doubles that stand for a fighter's parts when a skill is previewed or
// benched on its own: scripted skill input, a skeleton that really plays,
// movement that goes nowhere, and the keyboard event and hero doubles of the
// hero bench.
namespace devtools::preview {

using TestEvent = HeroStateMachineTestLogic::TestEvent;
using TestHero = HeroStateMachineTestLogic::TestHero;

// Skill requests by slot (orders 1 to 7), held until released; the other
// requests are never made.
class TestUserInput final : public battle::UserInput {
public:
    static constexpr int kSlots = 7;

    explicit TestUserInput(std::vector<std::string> skills) : skills(std::move(skills)) {}

    // Flags the slot and keeps the id cast from it; an order outside 1 to 7
    // throws core::ArgumentError.
    void CastSkill(int32_t skillOrder, const std::string& skillId);
    // Clears the slot's flag; its id stays.
    void ReleaseCastSkill(int32_t skillOrder);
    void Update(float) {}
    // The end of the frame: the one-frame requests go; the slots stay.
    void ResetEndOfFrame();
    const std::vector<std::string>& Skills() const { return skills; }

    bool IsInputRun() const override { return isInputRun; }
    bool IsInputDash() const override { return isInputDash; }
    bool IsInputJump() const override { return isInputJump; }
    bool IsInputAttack() const override { return isInputAttack; }
    // Whether any slot is flagged.
    bool IsInputSkill() const override;
    // The id of the flagged slot of the lowest order; none flagged throws
    // "Cannot find skill id because there is no skill is input in array 'isInputSkill'".
    std::string SkillId() const override;
    bool IsInputRunInOppositeDirection() const override;
    void OnSkillCastingRequestConsumed() override {}
    bool IsHoldingAttack() const override;

private:
    std::size_t Slot(int32_t skillOrder) const;

    bool isInputRun = false;
    bool isInputDash = false;
    bool isInputJump = false;
    bool isInputAttack = false;
    bool isInputSkill = false;
    std::array<bool, kSlots> isInputSkills{};
    std::array<std::string, kSlots> skillIds;
    std::vector<std::string> skills;
};

// Accepts every movement and goes nowhere; a jump lasts no time.
class TestMovement final : public battle::Movement {
public:
    void Run() override {}
    void Dash() override {}
    float Jump() override { return 0.0f; }
    float JumpDuration() override;
    void ChangePosition(platform::engine::Vector3) override {}
    void DisplaceBy(platform::engine::Vector3) override {}
    void ForceStop() override {}
    void Resume() override {}
    bool IsInTheAir() override;
    void ChangeJumpXSpeed() override;
    void ReturnToOriginalRunSpeed() override;
};

// Plays a monster's handful of clips on track 0 of its skeleton, mirrored,
// and tells the ends of "Spawn", "Behit" and "ComboAttack1" from the
// skeleton's completions. The spawn start is accepted and never told (the
// skeleton has no start event to give); the combo's key frames are accepted
// and never told.
class TestSkeletalAnimation final : public battle::Animation {
public:
    static constexpr const char* SPAWN = "Spawn";
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* RUN = "Run";
    static constexpr const char* DASH = "Dash";
    static constexpr const char* JUMP = "Jump";
    static constexpr const char* JUMP_LOOP = "JumpLoop";
    static constexpr const char* JUMP_FALL = "JumpFall";
    static constexpr const char* FALL_LOOP = "FallLoop";
    static constexpr const char* FALL_IDLE = "FallIdle";
    static constexpr const char* ATTACK1 = "ComboAttack1";
    static constexpr const char* ATTACK2 = "ComboAttack2";
    static constexpr const char* ATTACK3 = "ComboAttack3";
    static constexpr const char* BE_HIT = "Behit";
    static constexpr const char* STUN = "Stun";
    static constexpr const char* DIE = "Die";
    static constexpr const char* SKILL_1 = "Skill1";
    static constexpr const char* SKILL_2 = "Skill2";

    using Listeners = core::ListenerList<void(battle::Animation&, const battle::EventArgs&)>;

    // The skeleton must outlive the double; it starts no routine, so the
    // runner it is given goes unused.
    TestSkeletalAnimation(platform::anim::SkeletonAnimation& skeletonAnimation, core::RoutineRunner&)
        : skeletonAnimation(skeletonAnimation) {}

    void PlaySpawn() override;
    void ListenToSpawnAnimationStart(const battle::AnimationListener& l) override { spawnAnimationStartEvent.Add(l); }
    void ListenToSpawnAnimationEnd(const battle::AnimationListener& l) override { spawnAnimationEndEvent.Add(l); }
    void UnlistenToSpawnAnimationStart(const battle::AnimationListener& l) override {
        spawnAnimationStartEvent.Remove(l);
    }
    void UnlistenToSpawnAnimationEnd(const battle::AnimationListener& l) override { spawnAnimationEndEvent.Remove(l); }
    void PlayIdle() override;
    // Once: a second play while "Run" is current does nothing.
    void PlayRun() override;
    void PlayBeHit() override;
    void ListenToBeHitAnimationEnd(const battle::AnimationListener& l) override { beHitAnimationEndEvent.Add(l); }
    void UnlistenToBeHitAnimationEnd(const battle::AnimationListener& l) override { beHitAnimationEndEvent.Remove(l); }
    void PlayDash() override;
    void PlayDie() override;
    void ListenToDieAnimationStart(const battle::AnimationListener& listener) override;
    void UnlistenToDieAnimationStart(const battle::AnimationListener& listener) override;
    void PlayJump(int32_t skippedFrames) override;
    void PlayJump2() override;
    void ListenToJumpAnimationEnd(const battle::AnimationListener& listener) override;
    void UnlistenToJumpAnimationEnd(const battle::AnimationListener& listener) override;
    void PlayJumpLoop() override;
    void PlayJumpFall() override;
    void ListenToJumpFallAnimationEnd(const battle::AnimationListener& listener) override;
    void UnlistenToJumpFallAnimationEnd(const battle::AnimationListener& listener) override;
    void PlayFallLoop() override;
    void PlayFallIdle() override;
    void PlayDashAttack1() override;
    void ListenToDashAttack1AnimationEnd(const battle::AnimationListener& listener) override;
    void ListenToDashAttack1DamageDealingFrame(const battle::AnimationListener& listener) override;
    void UnlistenToDashAttack1AnimationEnd(const battle::AnimationListener& listener) override;
    void UnlistenToDashAttack1DamageDealingFrame(const battle::AnimationListener& listener) override;
    void PlayJumpAttack1() override;
    void ListenToJumpAttack1DamageDealingFrame(const battle::AnimationListener& listener) override;
    void UnlistenToJumpAttack1DamageDealingFrame(const battle::AnimationListener& listener) override;
    void ListenToJumpAttack1ActiveFrameEnd(const battle::AnimationListener& listener) override;
    void UnlistenToJumpAttack1ActiveFrameEnd(const battle::AnimationListener& listener) override;
    void ListenToJumpAttack1AnimationEnd(const battle::AnimationListener& listener) override;
    void UnlistenToJumpAttack1AnimationEnd(const battle::AnimationListener& listener) override;
    void PlayJumpAttack2() override;
    void PlayComboAttack1() override;
    void ListenToComboAttack1DamageDealingFrame(const battle::AnimationListener&) override {}
    void UnlistenToComboAttack1DamageDealingFrame(const battle::AnimationListener&) override {}
    void ListenToComboAttack1ActiveFrameEnd(const battle::AnimationListener&) override {}
    void UnlistenToComboAttack1ActiveFrameEnd(const battle::AnimationListener&) override {}
    void ListenToComboAttack1AnimationEnd(const battle::AnimationListener& l) override {
        comboAttack1AnimationEndEvent.Add(l);
    }
    void UnlistenToComboAttack1AnimationEnd(const battle::AnimationListener& l) override {
        comboAttack1AnimationEndEvent.Remove(l);
    }
#define DEVTOOLS_UNPLAYED_COMBO(N)                                                                      \
    void PlayComboAttack##N() override;                                                                 \
    void ListenToComboAttack##N##DamageDealingFrame(const battle::AnimationListener& listener) override;   \
    void UnlistenToComboAttack##N##DamageDealingFrame(const battle::AnimationListener& listener) override; \
    void ListenToComboAttack##N##ActiveFrameEnd(const battle::AnimationListener& listener) override;       \
    void UnlistenToComboAttack##N##ActiveFrameEnd(const battle::AnimationListener& listener) override;     \
    void ListenToComboAttack##N##AnimationEnd(const battle::AnimationListener& listener) override;         \
    void UnlistenToComboAttack##N##AnimationEnd(const battle::AnimationListener& listener) override;
    DEVTOOLS_UNPLAYED_COMBO(2)
    DEVTOOLS_UNPLAYED_COMBO(3)
    DEVTOOLS_UNPLAYED_COMBO(4)
#undef DEVTOOLS_UNPLAYED_COMBO
    void PlaySkill1() override;
    void PlaySkill2() override;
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
    void ListenToDashBrakeBegin(const battle::AnimationListener& listener) override;
    void UnlistenToDashBrakeBegin(const battle::AnimationListener& listener) override;
    void AdjustAnimationSpeed(const std::string& animationName, float bonus) override;
    void AdjustCurrentAnimationSpeed(float speed) override;
    void AdjustAllAnimationSpeed(float speed) override;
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
    // The skeleton moves with its scene object, not here.
    void Update(float) override {}

private:
    void Play(const char* name, bool loop);
    void OnComplete(platform::anim::TrackEntry& entry);

    platform::anim::SkeletonAnimation& skeletonAnimation;
    Listeners spawnAnimationStartEvent;
    Listeners spawnAnimationEndEvent;
    Listeners beHitAnimationEndEvent;
    Listeners comboAttack1AnimationEndEvent;
};

}  // namespace devtools::preview
