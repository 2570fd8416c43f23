/*
 * Supplies do-nothing implementations of the four control interfaces a fighter is driven through,
 * so that a benchmark measures the code calling them and not the controls. Queries return fixed
 * answers and most commands have empty bodies. The state that changes is small: the run flag a
 * benchmark sets, the count of Run calls, and the pending spawn with its listeners. The one
 * sequence that needs driving is the spawn: a listener is added, PlaySpawn marks it pending, and
 * the next Update raises the end event.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/control/Animation.h"
#include "battle/control/Event.h"
#include "battle/control/Hero.h"
#include "battle/control/Movement.h"
#include "battle/control/UserInput.h"
#include "core/ListenerList.h"

namespace bench {

// A fighter's controls in which nothing is recorded: input a benchmark sets,
// a body that goes nowhere, an animation whose spawn ends at the first update,
// a hero with every move unlocked and real event lists.
class QuietInput final : public battle::UserInput {
public:
    // The one input that can be switched on; the other queries answer false, so no dash, jump,
    // attack or skill is ever requested through this class.
    bool IsInputRun() const override { return run; }
    bool IsInputDash() const override { return false; }
    bool IsInputJump() const override { return false; }
    bool IsInputAttack() const override { return false; }
    bool IsInputSkill() const override { return false; }
    std::string SkillId() const override { return {}; }
    bool IsInputRunInOppositeDirection() const override { return false; }
    void OnSkillCastingRequestConsumed() override {}
    bool IsHoldingAttack() const override { return false; }

    // Public so that a benchmark can flip it between steps. It stays as set, because nothing in
    // the class clears it, not even a consumed request.
    bool run = false;
};

// Accepts movement commands without keeping a position. ChangePosition and DisplaceBy drop their
// vectors, so code that moves the body and then looks for an effect finds none here.
class QuietMovement final : public battle::Movement {
public:
    // The only command that leaves a trace: the count lets a benchmark confirm that running was
    // really reached, at the cost of one increment.
    void Run() override { ++runs; }
    void Dash() override {}
    // Returns the same fixed 0.5 as JumpDuration, so the two agree, while IsInTheAir stays false
    // even after a jump.
    float Jump() override { return 0.5f; }
    float JumpDuration() override { return 0.5f; }
    void ChangePosition(platform::engine::Vector3) override {}
    void DisplaceBy(platform::engine::Vector3) override {}
    void ForceStop() override {}
    void Resume() override {}
    bool IsInTheAir() override { return false; }
    void ChangeJumpXSpeed() override {}
    void ReturnToOriginalRunSpeed() override {}

    int64_t runs = 0;
};

// Raises one event only, the end of the spawn. The other ListenTo methods discard their listener,
// so a caller that waits for a jump, hit, attack or death animation to end waits forever; a
// benchmark using this class must not depend on such an event.
class QuietAnimation final : public battle::Animation {
public:
    // Only marks the spawn as pending and calls no listener itself. Two calls before an Update
    // still lead to a single end event.
    void PlaySpawn() override { spawning = true; }
    void ListenToSpawnAnimationStart(const battle::AnimationListener&) override {}
    // Has to be called before the Update that follows PlaySpawn; a listener added after that one
    // misses the event, since past events are not replayed.
    void ListenToSpawnAnimationEnd(const battle::AnimationListener& listener) override { spawnEnd.Add(listener); }
    void UnlistenToSpawnAnimationStart(const battle::AnimationListener&) override {}
    void UnlistenToSpawnAnimationEnd(const battle::AnimationListener& listener) override { spawnEnd.Remove(listener); }
    void PlayIdle() override {}
    void PlayRun() override {}
    void PlayBeHit() override {}
    void ListenToBeHitAnimationEnd(const battle::AnimationListener&) override {}
    void UnlistenToBeHitAnimationEnd(const battle::AnimationListener&) override {}
    void PlayDash() override {}
    void PlayDie() override {}
    void ListenToDieAnimationStart(const battle::AnimationListener&) override {}
    void UnlistenToDieAnimationStart(const battle::AnimationListener&) override {}
    void PlayJump(int32_t) override {}
    void PlayJump2() override {}
    void ListenToJumpAnimationEnd(const battle::AnimationListener&) override {}
    void UnlistenToJumpAnimationEnd(const battle::AnimationListener&) override {}
    void PlayJumpLoop() override {}
    void PlayJumpFall() override {}
    void ListenToJumpFallAnimationEnd(const battle::AnimationListener&) override {}
    void UnlistenToJumpFallAnimationEnd(const battle::AnimationListener&) override {}
    void PlayFallLoop() override {}
    void PlayFallIdle() override {}
    void PlayDashAttack1() override {}
    void ListenToDashAttack1AnimationEnd(const battle::AnimationListener&) override {}
    void ListenToDashAttack1DamageDealingFrame(const battle::AnimationListener&) override {}
    void UnlistenToDashAttack1AnimationEnd(const battle::AnimationListener&) override {}
    void UnlistenToDashAttack1DamageDealingFrame(const battle::AnimationListener&) override {}
    void PlayJumpAttack1() override {}
    void ListenToJumpAttack1DamageDealingFrame(const battle::AnimationListener&) override {}
    void UnlistenToJumpAttack1DamageDealingFrame(const battle::AnimationListener&) override {}
    void ListenToJumpAttack1ActiveFrameEnd(const battle::AnimationListener&) override {}
    void UnlistenToJumpAttack1ActiveFrameEnd(const battle::AnimationListener&) override {}
    void ListenToJumpAttack1AnimationEnd(const battle::AnimationListener&) override {}
    void UnlistenToJumpAttack1AnimationEnd(const battle::AnimationListener&) override {}
    void PlayJumpAttack2() override {}
    void PlayComboAttack1() override {}
    void ListenToComboAttack1DamageDealingFrame(const battle::AnimationListener&) override {}
    void UnlistenToComboAttack1DamageDealingFrame(const battle::AnimationListener&) override {}
    void ListenToComboAttack1ActiveFrameEnd(const battle::AnimationListener&) override {}
    void UnlistenToComboAttack1ActiveFrameEnd(const battle::AnimationListener&) override {}
    void ListenToComboAttack1AnimationEnd(const battle::AnimationListener&) override {}
    void UnlistenToComboAttack1AnimationEnd(const battle::AnimationListener&) override {}
    void PlayComboAttack2() override {}
    void ListenToComboAttack2DamageDealingFrame(const battle::AnimationListener&) override {}
    void UnlistenToComboAttack2DamageDealingFrame(const battle::AnimationListener&) override {}
    void ListenToComboAttack2ActiveFrameEnd(const battle::AnimationListener&) override {}
    void UnlistenToComboAttack2ActiveFrameEnd(const battle::AnimationListener&) override {}
    void ListenToComboAttack2AnimationEnd(const battle::AnimationListener&) override {}
    void UnlistenToComboAttack2AnimationEnd(const battle::AnimationListener&) override {}
    void PlayComboAttack3() override {}
    void ListenToComboAttack3DamageDealingFrame(const battle::AnimationListener&) override {}
    void UnlistenToComboAttack3DamageDealingFrame(const battle::AnimationListener&) override {}
    void ListenToComboAttack3ActiveFrameEnd(const battle::AnimationListener&) override {}
    void UnlistenToComboAttack3ActiveFrameEnd(const battle::AnimationListener&) override {}
    void ListenToComboAttack3AnimationEnd(const battle::AnimationListener&) override {}
    void UnlistenToComboAttack3AnimationEnd(const battle::AnimationListener&) override {}
    void PlayComboAttack4() override {}
    void ListenToComboAttack4DamageDealingFrame(const battle::AnimationListener&) override {}
    void UnlistenToComboAttack4DamageDealingFrame(const battle::AnimationListener&) override {}
    void ListenToComboAttack4ActiveFrameEnd(const battle::AnimationListener&) override {}
    void UnlistenToComboAttack4ActiveFrameEnd(const battle::AnimationListener&) override {}
    void ListenToComboAttack4AnimationEnd(const battle::AnimationListener&) override {}
    void UnlistenToComboAttack4AnimationEnd(const battle::AnimationListener&) override {}
    void PlaySkill1() override {}
    void PlaySkill2() override {}
    // The same length for every name, known or not, so a caller that divides by it never meets
    // zero.
    float Duration(const std::string&) override { return 1.0f; }
    void PlaySkill3() override {}
    void PlaySkill4() override {}
    void PlaySkill5() override {}
    void PlayKnockdown() override {}
    void PlayStun() override {}
    void PlayTier1Skill1() override {}
    void PlaySkill6() override {}
    void PlaySkill7() override {}
    void PlayTier1Skill3() override {}
    void PlayWindcardAnimation(const std::string&) override {}
    void ListenToDashBrakeBegin(const battle::AnimationListener&) override {}
    void UnlistenToDashBrakeBegin(const battle::AnimationListener&) override {}
    void AdjustAnimationSpeed(const std::string&, float) override {}
    void AdjustCurrentAnimationSpeed(float) override {}
    void AdjustAllAnimationSpeed(float) override {}
    void SetTimeScale(float) override {}
    // Stays at 1 whatever SetTimeScale was given.
    float GetTimeScale() override { return 1.0f; }
    void SkipFramesOfCurrentPlayingAnimation(int32_t) override {}
    void JumpToFrame(int32_t) override {}
    void PlayShackle() override {}
    // Pausing, like Freeze, holds nothing back: PlaySpawn, PauseAnimation and then Update still
    // ends the spawn.
    void PauseAnimation() override {}
    void UnpauseAnimation() override {}
    std::string CurrentAnimationName() override { return {}; }
    // Returns a reference, so the list has to be a member; a local one would be gone by the time
    // the caller reads it. Nothing fills it, so it is always empty.
    const std::vector<std::string>& CurrentAnimationNames() override { return names; }
    void QueueAnimation(const std::string&) override {}
    void Freeze(int32_t) override {}
    // The spawn animation ends at the first update after it started.
    void Update(float) override {
        // The elapsed time is ignored, so even an update of 0 seconds ends the spawn. Without a
        // pending spawn the call costs one test.
        if (spawning) {
            // Cleared before the event is raised: a listener that calls PlaySpawn again sets the
            // flag anew, and that spawn ends at the next update. Clearing it afterwards would lose
            // the second spawn.
            spawning = false;
            spawnEnd.Raise(*this, battle::EventArgs::Empty());
        }
    }

private:
    core::ListenerList<void(battle::Animation&, const battle::EventArgs&)> spawnEnd;
    std::vector<std::string> names;
    bool spawning = false;
};

// Answers every availability question with yes and keeps no charges, so the moves of the calling
// code are never held back by the hero.
class QuietHero final : public battle::Hero {
public:
    bool HasEnoughJumpCharge() const override { return true; }
    // Takes nothing away, which is why HasEnoughJumpCharge can stay true through any number of
    // jumps and RecoverCharge has nothing to restore.
    void ConsumeJumpCharge() override {}
    void ConsumeJumpAttack1Charge() override {}
    void RecoverCharge() override {}
    int32_t JumpOrder() const override { return 0; }
    platform::engine::Vector3 Position() const override { return {}; }
    // The interface demands a reference and there is no entity to refer to, so this throws
    // std::logic_error. Code run with this hero must not ask for its entity.
    core::Entity& Entity() const override { throw std::logic_error("a quiet hero has no entity"); }
    // Always Right, also after FaceOppositeDirection, which does nothing; a caller that turns the
    // hero until it faces left would never finish.
    battle::Direction FacingDirection() const override { return battle::Direction::Right; }
    const std::string& Group() const override { return group; }
    int32_t GetAttackPower() const override { return 0; }
    void FaceOppositeDirection() override {}
    bool IsComboAttack2Available() const override { return true; }
    bool IsComboAttack3Available() const override { return true; }
    bool IsComboAttack4Available() const override { return true; }
    bool IsDashAttackAvailable() const override { return true; }
    bool IsJumpAttack1Available() const override { return true; }
    bool IsJumpAttack2Available() const override { return true; }
    bool IsDashAvailable() const override { return true; }
    bool IsJumpAvailable() const override { return true; }

private:
    // A member because Group returns a reference to it, valid for as long as the hero lives.
    std::string group = "Hero";
};

}  // namespace bench
