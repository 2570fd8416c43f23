/*
 * Stands in for a fighter's animation by writing calls to a log instead of moving a model. Plays,
 * speed changes, queries and updates all append to the same list, so their relative order can be
 * checked. Nothing feeds back: a play does not change what the queries return, and no start, end
 * or damage frame is ever signalled. Tests set the public answer fields beforehand and read the
 * log afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/control/Animation.h"

namespace battle::testing {

// An animation that records every play, speed and time call as
// "Name(arguments)" in order and answers the queries with fixed values;
// listeners are accepted and never called.
class RecordingAnimation final : public Animation {
public:
    // Calls without arguments are logged as the bare name, so a test compares with "PlaySpawn" and
    // not "PlaySpawn()".
    void PlaySpawn() override { calls.push_back("PlaySpawn"); }
    // Subscribing and unsubscribing leave no entry, so the log cannot show whether anyone listens,
    // and removing a listener that was never added does nothing.
    void ListenToSpawnAnimationStart(const AnimationListener&) override {}
    void ListenToSpawnAnimationEnd(const AnimationListener&) override {}
    void UnlistenToSpawnAnimationStart(const AnimationListener&) override {}
    void UnlistenToSpawnAnimationEnd(const AnimationListener&) override {}
    // Repeats are not merged: two calls in a row give two "PlayIdle" entries.
    void PlayIdle() override { calls.push_back("PlayIdle"); }
    void PlayRun() override { calls.push_back("PlayRun"); }
    void PlayBeHit() override { calls.push_back("PlayBeHit"); }
    // Code that waits for this event to leave the hit state gets no signal here; a test must move
    // it on by other means.
    void ListenToBeHitAnimationEnd(const AnimationListener&) override {}
    void UnlistenToBeHitAnimationEnd(const AnimationListener&) override {}
    void PlayDash() override { calls.push_back("PlayDash"); }
    void PlayDie() override { calls.push_back("PlayDie"); }
    void ListenToDieAnimationStart(const AnimationListener&) override {}
    void UnlistenToDieAnimationStart(const AnimationListener&) override {}
    // The frame count is always written, even when it is zero: PlayJump(2) is logged as
    // "PlayJump(2)", which stays distinct from the "PlayJump2" of the method below.
    void PlayJump(int32_t skippedFrames) override { calls.push_back(std::string("PlayJump") + "(" + std::to_string(skippedFrames) + ")"); }
    void PlayJump2() override { calls.push_back("PlayJump2"); }
    void ListenToJumpAnimationEnd(const AnimationListener&) override {}
    void UnlistenToJumpAnimationEnd(const AnimationListener&) override {}
    void PlayJumpLoop() override { calls.push_back("PlayJumpLoop"); }
    void PlayJumpFall() override { calls.push_back("PlayJumpFall"); }
    void ListenToJumpFallAnimationEnd(const AnimationListener&) override {}
    void UnlistenToJumpFallAnimationEnd(const AnimationListener&) override {}
    void PlayFallLoop() override { calls.push_back("PlayFallLoop"); }
    void PlayFallIdle() override { calls.push_back("PlayFallIdle"); }
    void PlayDashAttack1() override { calls.push_back("PlayDashAttack1"); }
    void ListenToDashAttack1AnimationEnd(const AnimationListener&) override {}
    // No damage frame arrives after a dash attack, so a hit that hangs on this callback does not
    // happen in a test using this class.
    void ListenToDashAttack1DamageDealingFrame(const AnimationListener&) override {}
    void UnlistenToDashAttack1AnimationEnd(const AnimationListener&) override {}
    void UnlistenToDashAttack1DamageDealingFrame(const AnimationListener&) override {}
    void PlayJumpAttack1() override { calls.push_back("PlayJumpAttack1"); }
    void ListenToJumpAttack1DamageDealingFrame(const AnimationListener&) override {}
    void UnlistenToJumpAttack1DamageDealingFrame(const AnimationListener&) override {}
    void ListenToJumpAttack1ActiveFrameEnd(const AnimationListener&) override {}
    void UnlistenToJumpAttack1ActiveFrameEnd(const AnimationListener&) override {}
    void ListenToJumpAttack1AnimationEnd(const AnimationListener&) override {}
    void UnlistenToJumpAttack1AnimationEnd(const AnimationListener&) override {}
    void PlayJumpAttack2() override { calls.push_back("PlayJumpAttack2"); }
    // Each of the four combo attacks has its own entry, so the log shows the order in which a
    // chain was played, though none of them reports its active frames or its end.
    void PlayComboAttack1() override { calls.push_back("PlayComboAttack1"); }
    void ListenToComboAttack1DamageDealingFrame(const AnimationListener&) override {}
    void UnlistenToComboAttack1DamageDealingFrame(const AnimationListener&) override {}
    void ListenToComboAttack1ActiveFrameEnd(const AnimationListener&) override {}
    void UnlistenToComboAttack1ActiveFrameEnd(const AnimationListener&) override {}
    void ListenToComboAttack1AnimationEnd(const AnimationListener&) override {}
    void UnlistenToComboAttack1AnimationEnd(const AnimationListener&) override {}
    void PlayComboAttack2() override { calls.push_back("PlayComboAttack2"); }
    void ListenToComboAttack2DamageDealingFrame(const AnimationListener&) override {}
    void UnlistenToComboAttack2DamageDealingFrame(const AnimationListener&) override {}
    void ListenToComboAttack2ActiveFrameEnd(const AnimationListener&) override {}
    void UnlistenToComboAttack2ActiveFrameEnd(const AnimationListener&) override {}
    void ListenToComboAttack2AnimationEnd(const AnimationListener&) override {}
    void UnlistenToComboAttack2AnimationEnd(const AnimationListener&) override {}
    void PlayComboAttack3() override { calls.push_back("PlayComboAttack3"); }
    void ListenToComboAttack3DamageDealingFrame(const AnimationListener&) override {}
    void UnlistenToComboAttack3DamageDealingFrame(const AnimationListener&) override {}
    void ListenToComboAttack3ActiveFrameEnd(const AnimationListener&) override {}
    void UnlistenToComboAttack3ActiveFrameEnd(const AnimationListener&) override {}
    void ListenToComboAttack3AnimationEnd(const AnimationListener&) override {}
    void UnlistenToComboAttack3AnimationEnd(const AnimationListener&) override {}
    void PlayComboAttack4() override { calls.push_back("PlayComboAttack4"); }
    void ListenToComboAttack4DamageDealingFrame(const AnimationListener&) override {}
    void UnlistenToComboAttack4DamageDealingFrame(const AnimationListener&) override {}
    void ListenToComboAttack4ActiveFrameEnd(const AnimationListener&) override {}
    void UnlistenToComboAttack4ActiveFrameEnd(const AnimationListener&) override {}
    void ListenToComboAttack4AnimationEnd(const AnimationListener&) override {}
    void UnlistenToComboAttack4AnimationEnd(const AnimationListener&) override {}
    void PlaySkill1() override { calls.push_back("PlaySkill1"); }
    void PlaySkill2() override { calls.push_back("PlaySkill2"); }
    // Names are written without quotes, so asking for "Run" logs "Duration(Run)". The result is
    // the same for every name, including an empty or unknown one.
    float Duration(const std::string& name) override { calls.push_back(std::string("Duration") + "(" + name + ")"); return answer; }
    void PlaySkill3() override { calls.push_back("PlaySkill3"); }
    void PlaySkill4() override { calls.push_back("PlaySkill4"); }
    void PlaySkill5() override { calls.push_back("PlaySkill5"); }
    void PlayKnockdown() override { calls.push_back("PlayKnockdown"); }
    void PlayStun() override { calls.push_back("PlayStun"); }
    // This entry contains the text "Skill1" too, so match whole strings rather than searching for
    // a part.
    void PlayTier1Skill1() override { calls.push_back("PlayTier1Skill1"); }
    void PlaySkill6() override { calls.push_back("PlaySkill6"); }
    void PlaySkill7() override { calls.push_back("PlaySkill7"); }
    void PlayTier1Skill3() override { calls.push_back("PlayTier1Skill3"); }
    void PlayWindcardAnimation(const std::string& aniName) override { calls.push_back(std::string("PlayWindcardAnimation") + "(" + aniName + ")"); }
    void ListenToDashBrakeBegin(const AnimationListener&) override {}
    void UnlistenToDashBrakeBegin(const AnimationListener&) override {}
    // std::to_string prints floats with six decimals: a bonus of 0.5 on "Run" is logged as
    // "AdjustAnimationSpeed(Run, 0.500000)", with a comma and a space between the arguments.
    void AdjustAnimationSpeed(const std::string& animationName, float bonus) override { calls.push_back(std::string("AdjustAnimationSpeed") + "(" + animationName + ", " + std::to_string(bonus) + ")"); }
    void AdjustCurrentAnimationSpeed(float speed) override { calls.push_back(std::string("AdjustCurrentAnimationSpeed") + "(" + std::to_string(speed) + ")"); }
    void AdjustAllAnimationSpeed(float speed) override { calls.push_back(std::string("AdjustAllAnimationSpeed") + "(" + std::to_string(speed) + ")"); }
    // The value is logged but not stored: after SetTimeScale(0.5f), GetTimeScale still returns 1.5
    // unless the test changes answer.
    void SetTimeScale(float speed) override { calls.push_back(std::string("SetTimeScale") + "(" + std::to_string(speed) + ")"); }
    // Reading is logged as well, so an additional query in the tested code adds an entry and
    // shifts a comparison of the whole list.
    float GetTimeScale() override { calls.push_back("GetTimeScale"); return answer; }
    // The count is logged as given, with no range check, so zero and negative values show up
    // unchanged.
    void SkipFramesOfCurrentPlayingAnimation(int32_t frames) override { calls.push_back(std::string("SkipFramesOfCurrentPlayingAnimation") + "(" + std::to_string(frames) + ")"); }
    void JumpToFrame(int32_t frame) override { calls.push_back(std::string("JumpToFrame") + "(" + std::to_string(frame) + ")"); }
    void PlayShackle() override { calls.push_back("PlayShackle"); }
    // Pausing has no effect on the recording; plays and updates that follow are logged as before.
    void PauseAnimation() override { calls.push_back("PauseAnimation"); }
    void UnpauseAnimation() override { calls.push_back("UnpauseAnimation"); }
    // Returns a copy of the field, which stays "Idle" after PlayRun; a test that needs another
    // current animation assigns it.
    std::string CurrentAnimationName() override { calls.push_back("CurrentAnimationName"); return current; }
    // Hands out a reference to the member, so it is valid only as long as this object and shows
    // later edits to names.
    const std::vector<std::string>& CurrentAnimationNames() override { calls.push_back("CurrentAnimationNames"); return names; }
    // Logged at the moment of queueing; there is no second entry for the time the animation would
    // begin.
    void QueueAnimation(const std::string& animationName) override { calls.push_back(std::string("QueueAnimation") + "(" + animationName + ")"); }
    void Freeze(int32_t frame) override { calls.push_back(std::string("Freeze") + "(" + std::to_string(frame) + ")"); }
    // Every update adds an entry, for example "Update(0.020000)" for a 20 ms step, so the log
    // grows with the frames if the animation is driven.
    void Update(float deltaTime) override { calls.push_back(std::string("Update") + "(" + std::to_string(deltaTime) + ")"); }

    // Never emptied by this class; clear it before the action under test to see only what that
    // action caused.
    std::vector<std::string> calls;
    // The answer of Duration and GetTimeScale.
    float answer = 1.5f;
    std::string current = "Idle";
    // Independent of current: changing one does not change the other, so a test that needs them to
    // agree sets both.
    std::vector<std::string> names{"Idle", "Run"};
};

}  // namespace battle::testing
