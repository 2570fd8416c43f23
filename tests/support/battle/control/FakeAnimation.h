#pragma once

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/control/Animation.h"
#include "core/ListenerList.h"
#include "support/skills/CallLog.h"

namespace battle::testing {

// The moments an animation tells its listeners of, one per listen operation.
enum class AnimationMoment : std::size_t {
    SpawnAnimationStart,
    SpawnAnimationEnd,
    BeHitAnimationEnd,
    DieAnimationStart,
    JumpAnimationEnd,
    JumpFallAnimationEnd,
    DashAttack1AnimationEnd,
    DashAttack1DamageDealingFrame,
    JumpAttack1DamageDealingFrame,
    JumpAttack1ActiveFrameEnd,
    JumpAttack1AnimationEnd,
    ComboAttack1DamageDealingFrame,
    ComboAttack1ActiveFrameEnd,
    ComboAttack1AnimationEnd,
    ComboAttack2DamageDealingFrame,
    ComboAttack2ActiveFrameEnd,
    ComboAttack2AnimationEnd,
    ComboAttack3DamageDealingFrame,
    ComboAttack3ActiveFrameEnd,
    ComboAttack3AnimationEnd,
    ComboAttack4DamageDealingFrame,
    ComboAttack4ActiveFrameEnd,
    ComboAttack4AnimationEnd,
    DashBrakeBegin,
    Count
};

// An animation that writes every play and command to the log as
// "animation.<Operation>" (with its arguments in brackets), keeps the name of
// the last played clip (the operation without "Play") as the current
// animation, and calls its listeners only when a test raises a moment.
// Updates are counted and logged only with logUpdates on.
class FakeAnimation final : public Animation {
public:
    explicit FakeAnimation(skills::testing::CallLog& log) : log_(log) {}

    void PlaySpawn() override { Played("Spawn", "PlaySpawn"); }
    void ListenToSpawnAnimationStart(const AnimationListener& listener) override { Of(AnimationMoment::SpawnAnimationStart).Add(listener); }
    void ListenToSpawnAnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::SpawnAnimationEnd).Add(listener); }
    void UnlistenToSpawnAnimationStart(const AnimationListener& listener) override { Of(AnimationMoment::SpawnAnimationStart).Remove(listener); }
    void UnlistenToSpawnAnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::SpawnAnimationEnd).Remove(listener); }
    void PlayIdle() override { Played("Idle", "PlayIdle"); }
    void PlayRun() override { Played("Run", "PlayRun"); }
    void PlayBeHit() override { Played("BeHit", "PlayBeHit"); }
    void ListenToBeHitAnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::BeHitAnimationEnd).Add(listener); }
    void UnlistenToBeHitAnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::BeHitAnimationEnd).Remove(listener); }
    void PlayDash() override { Played("Dash", "PlayDash"); }
    void PlayDie() override { Played("Die", "PlayDie"); }
    void ListenToDieAnimationStart(const AnimationListener& listener) override { Of(AnimationMoment::DieAnimationStart).Add(listener); }
    void UnlistenToDieAnimationStart(const AnimationListener& listener) override { Of(AnimationMoment::DieAnimationStart).Remove(listener); }
    void PlayJump(int32_t skippedFrames) override { Played("Jump", fmt::format("PlayJump({})", skippedFrames)); }
    void PlayJump2() override { Played("Jump2", "PlayJump2"); }
    void ListenToJumpAnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::JumpAnimationEnd).Add(listener); }
    void UnlistenToJumpAnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::JumpAnimationEnd).Remove(listener); }
    void PlayJumpLoop() override { Played("JumpLoop", "PlayJumpLoop"); }
    void PlayJumpFall() override { Played("JumpFall", "PlayJumpFall"); }
    void ListenToJumpFallAnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::JumpFallAnimationEnd).Add(listener); }
    void UnlistenToJumpFallAnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::JumpFallAnimationEnd).Remove(listener); }
    void PlayFallLoop() override { Played("FallLoop", "PlayFallLoop"); }
    void PlayFallIdle() override { Played("FallIdle", "PlayFallIdle"); }
    void PlayDashAttack1() override { Played("DashAttack1", "PlayDashAttack1"); }
    void ListenToDashAttack1AnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::DashAttack1AnimationEnd).Add(listener); }
    void ListenToDashAttack1DamageDealingFrame(const AnimationListener& listener) override { Of(AnimationMoment::DashAttack1DamageDealingFrame).Add(listener); }
    void UnlistenToDashAttack1AnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::DashAttack1AnimationEnd).Remove(listener); }
    void UnlistenToDashAttack1DamageDealingFrame(const AnimationListener& listener) override { Of(AnimationMoment::DashAttack1DamageDealingFrame).Remove(listener); }
    void PlayJumpAttack1() override { Played("JumpAttack1", "PlayJumpAttack1"); }
    void ListenToJumpAttack1DamageDealingFrame(const AnimationListener& listener) override { Of(AnimationMoment::JumpAttack1DamageDealingFrame).Add(listener); }
    void UnlistenToJumpAttack1DamageDealingFrame(const AnimationListener& listener) override { Of(AnimationMoment::JumpAttack1DamageDealingFrame).Remove(listener); }
    void ListenToJumpAttack1ActiveFrameEnd(const AnimationListener& listener) override { Of(AnimationMoment::JumpAttack1ActiveFrameEnd).Add(listener); }
    void UnlistenToJumpAttack1ActiveFrameEnd(const AnimationListener& listener) override { Of(AnimationMoment::JumpAttack1ActiveFrameEnd).Remove(listener); }
    void ListenToJumpAttack1AnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::JumpAttack1AnimationEnd).Add(listener); }
    void UnlistenToJumpAttack1AnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::JumpAttack1AnimationEnd).Remove(listener); }
    void PlayJumpAttack2() override { Played("JumpAttack2", "PlayJumpAttack2"); }
    void PlayComboAttack1() override { Played("ComboAttack1", "PlayComboAttack1"); }
    void ListenToComboAttack1DamageDealingFrame(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack1DamageDealingFrame).Add(listener); }
    void UnlistenToComboAttack1DamageDealingFrame(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack1DamageDealingFrame).Remove(listener); }
    void ListenToComboAttack1ActiveFrameEnd(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack1ActiveFrameEnd).Add(listener); }
    void UnlistenToComboAttack1ActiveFrameEnd(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack1ActiveFrameEnd).Remove(listener); }
    void ListenToComboAttack1AnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack1AnimationEnd).Add(listener); }
    void UnlistenToComboAttack1AnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack1AnimationEnd).Remove(listener); }
    void PlayComboAttack2() override { Played("ComboAttack2", "PlayComboAttack2"); }
    void ListenToComboAttack2DamageDealingFrame(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack2DamageDealingFrame).Add(listener); }
    void UnlistenToComboAttack2DamageDealingFrame(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack2DamageDealingFrame).Remove(listener); }
    void ListenToComboAttack2ActiveFrameEnd(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack2ActiveFrameEnd).Add(listener); }
    void UnlistenToComboAttack2ActiveFrameEnd(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack2ActiveFrameEnd).Remove(listener); }
    void ListenToComboAttack2AnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack2AnimationEnd).Add(listener); }
    void UnlistenToComboAttack2AnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack2AnimationEnd).Remove(listener); }
    void PlayComboAttack3() override { Played("ComboAttack3", "PlayComboAttack3"); }
    void ListenToComboAttack3DamageDealingFrame(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack3DamageDealingFrame).Add(listener); }
    void UnlistenToComboAttack3DamageDealingFrame(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack3DamageDealingFrame).Remove(listener); }
    void ListenToComboAttack3ActiveFrameEnd(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack3ActiveFrameEnd).Add(listener); }
    void UnlistenToComboAttack3ActiveFrameEnd(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack3ActiveFrameEnd).Remove(listener); }
    void ListenToComboAttack3AnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack3AnimationEnd).Add(listener); }
    void UnlistenToComboAttack3AnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack3AnimationEnd).Remove(listener); }
    void PlayComboAttack4() override { Played("ComboAttack4", "PlayComboAttack4"); }
    void ListenToComboAttack4DamageDealingFrame(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack4DamageDealingFrame).Add(listener); }
    void UnlistenToComboAttack4DamageDealingFrame(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack4DamageDealingFrame).Remove(listener); }
    void ListenToComboAttack4ActiveFrameEnd(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack4ActiveFrameEnd).Add(listener); }
    void UnlistenToComboAttack4ActiveFrameEnd(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack4ActiveFrameEnd).Remove(listener); }
    void ListenToComboAttack4AnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack4AnimationEnd).Add(listener); }
    void UnlistenToComboAttack4AnimationEnd(const AnimationListener& listener) override { Of(AnimationMoment::ComboAttack4AnimationEnd).Remove(listener); }
    void PlaySkill1() override { Played("Skill1", "PlaySkill1"); }
    void PlaySkill2() override { Played("Skill2", "PlaySkill2"); }
    float Duration(const std::string& name) override {
        const auto found = durations.find(name);
        return found == durations.end() ? 1.0f : found->second;
    }
    void PlaySkill3() override { Played("Skill3", "PlaySkill3"); }
    void PlaySkill4() override { Played("Skill4", "PlaySkill4"); }
    void PlaySkill5() override { Played("Skill5", "PlaySkill5"); }
    void PlayKnockdown() override { Played("Knockdown", "PlayKnockdown"); }
    void PlayStun() override { Played("Stun", "PlayStun"); }
    void PlayTier1Skill1() override { Played("Tier1Skill1", "PlayTier1Skill1"); }
    void PlaySkill6() override { Played("Skill6", "PlaySkill6"); }
    void PlaySkill7() override { Played("Skill7", "PlaySkill7"); }
    void PlayTier1Skill3() override { Played("Tier1Skill3", "PlayTier1Skill3"); }
    void PlayWindcardAnimation(const std::string& aniName) override { Played(aniName, "PlayWindcardAnimation(" + aniName + ")"); }
    void ListenToDashBrakeBegin(const AnimationListener& listener) override { Of(AnimationMoment::DashBrakeBegin).Add(listener); }
    void UnlistenToDashBrakeBegin(const AnimationListener& listener) override { Of(AnimationMoment::DashBrakeBegin).Remove(listener); }
    void AdjustAnimationSpeed(const std::string& animationName, float bonus) override {
        Log(fmt::format("AdjustAnimationSpeed({}, {})", animationName, bonus));
    }
    void AdjustCurrentAnimationSpeed(float speed) override { Log(fmt::format("AdjustCurrentAnimationSpeed({})", speed)); }
    void AdjustAllAnimationSpeed(float speed) override { Log(fmt::format("AdjustAllAnimationSpeed({})", speed)); }
    void SetTimeScale(float speed) override { timeScale = speed; }
    float GetTimeScale() override { return timeScale; }
    void SkipFramesOfCurrentPlayingAnimation(int32_t frames) override {
        Log(fmt::format("SkipFramesOfCurrentPlayingAnimation({})", frames));
    }
    void JumpToFrame(int32_t frame) override { Log(fmt::format("JumpToFrame({})", frame)); }
    void PlayShackle() override { Played("Shackle", "PlayShackle"); }
    void PauseAnimation() override { Log("PauseAnimation"); }
    void UnpauseAnimation() override { Log("UnpauseAnimation"); }
    std::string CurrentAnimationName() override { return current; }
    const std::vector<std::string>& CurrentAnimationNames() override {
        names_.assign(1, current);
        return names_;
    }
    void QueueAnimation(const std::string& animationName) override { Log("QueueAnimation(" + animationName + ")"); }
    void Freeze(int32_t frame) override { Log(fmt::format("Freeze({})", frame)); }
    void Update(float deltaTime) override {
        ++updates;
        if (logUpdates) Log(fmt::format("Update({})", deltaTime));
    }

    // Tells the moment's listeners, with this animation as the sender.
    void Raise(AnimationMoment moment) { Of(moment).Raise(*this, EventArgs::Empty()); }
    std::size_t SubscriptionCount(AnimationMoment moment) const { return lists_[Index(moment)].Count(); }
    std::size_t SubscriptionCount() const {
        std::size_t count = 0;
        for (const auto& list : lists_) count += list.Count();
        return count;
    }

    // The animation playing now; a test may set it.
    std::string current;
    std::map<std::string, float> durations;
    float timeScale = 1.0f;
    int32_t updates = 0;
    bool logUpdates = false;

private:
    using Listeners = core::ListenerList<void(Animation&, const EventArgs&)>;

    static std::size_t Index(AnimationMoment moment) { return static_cast<std::size_t>(moment); }
    Listeners& Of(AnimationMoment moment) { return lists_[Index(moment)]; }
    void Log(const std::string& entry) { log_.Add("animation." + entry); }
    void Played(const std::string& clip, const std::string& entry) {
        current = clip;
        Log(entry);
    }

    skills::testing::CallLog& log_;
    std::array<Listeners, static_cast<std::size_t>(AnimationMoment::Count)> lists_;
    std::vector<std::string> names_;
};

}  // namespace battle::testing
