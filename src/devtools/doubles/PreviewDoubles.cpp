/*
 * Implements the skill slots, the refused movement calls and the clip player of the preview
 * doubles. Skill requests are flags in an array that stay up until released, and the queries scan
 * that array in order. Every supported clip goes through one private Play, which hooks the new
 * track entry's completion back to the double; OnComplete then turns the clip's name into the
 * matching listener event. Operations a preview does not support throw through NotImplemented, so
 * logic that strays outside the supported set fails at the call and names it.
 */
#include "devtools/doubles/PreviewDoubles.h"

#include <fmt/format.h>

#include "battle/input/CharacterInput.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "devtools/doubles/NotImplemented.h"
#include "platform/anim/SkeletonAnimation.h"

namespace devtools::preview {

// --- TestUserInput -------------------------------------------------------------

std::size_t TestUserInput::Slot(int32_t skillOrder) const {
    // Orders count from 1 and array indexes from 0: order 1 maps to slot 0 and order 7 to slot 6,
    // while 0, negatives and 8 throw.
    if (skillOrder < 1 || skillOrder > kSlots)
        throw core::ArgumentError(fmt::format("Skill order {} is not between 1 and {}", skillOrder, kSlots));
    return static_cast<std::size_t>(skillOrder - 1);
}

void TestUserInput::CastSkill(int32_t skillOrder, const std::string& skillId) {
    // Checked before anything is written, so a bad order leaves flags and ids as they were.
    const std::size_t slot = Slot(skillOrder);
    isInputSkills[slot] = true;
    // Casting the same order again while it is held replaces the id; requests are not queued or
    // counted.
    skillIds[slot] = skillId;
}

// The id left behind cannot be read, because SkillId looks only at flagged slots. Releasing a slot
// that is not flagged changes nothing.
void TestUserInput::ReleaseCastSkill(int32_t skillOrder) { isInputSkills[Slot(skillOrder)] = false; }

void TestUserInput::ResetEndOfFrame() {
    isInputDash = false;
    isInputJump = false;
    isInputAttack = false;
    isInputSkill = false;
}

// Reads the slots, so a cast made in an earlier frame still answers true until it is released.
bool TestUserInput::IsInputSkill() const {
    for (bool flagged : isInputSkills)
        if (flagged) return true;
    return false;
}

std::string TestUserInput::SkillId() const {
    // With orders 3 and 5 both held this returns the id of order 3; once 3 is released, the same
    // call returns the id of order 5.
    for (std::size_t slot = 0; slot < isInputSkills.size(); ++slot)
        if (isInputSkills[slot]) return skillIds[slot];
    // Reached when no slot is flagged, so callers ask IsInputSkill first.
    throw core::InvalidOperationError(battle::CharacterInput::kNoSkillInputMessage);
}

bool TestUserInput::IsInputRunInOppositeDirection() const {
    // No return statement is needed after this call, since NotImplemented is declared noreturn;
    // the same holds for the other refused functions that have a result type.
    NotImplemented("TestUserInput.IsInputRunInOppositeDirection");
}
bool TestUserInput::IsHoldingAttack() const { NotImplemented("TestUserInput.IsHoldingAttack"); }

// --- TestMovement --------------------------------------------------------------

float TestMovement::JumpDuration() { NotImplemented("TestMovement.JumpDuration"); }
// Jump itself is accepted, but questions about the jump throw, so logic that polls the air state
// after jumping cannot run on this double.
bool TestMovement::IsInTheAir() { NotImplemented("TestMovement.IsInTheAir"); }
void TestMovement::ChangeJumpXSpeed() { NotImplemented("TestMovement.ChangeJumpXSpeed"); }
void TestMovement::ReturnToOriginalRunSpeed() { NotImplemented("TestMovement.ReturnToOriginalRunSpeed"); }

// --- TestSkeletalAnimation -----------------------------------------------------

void TestSkeletalAnimation::Play(const char* name, bool loop) {
    // Set on each play, so a change of facing made elsewhere lasts only until the next clip.
    skeletonAnimation.flipX = true;
    platform::anim::TrackEntry* entry = skeletonAnimation.State().SetAnimation(0, name, loop);
    // The hook belongs to this one entry, which is why each play installs it again. It captures
    // the raw this pointer, so the double must stay alive and at the same address while the entry
    // can still complete.
    if (entry) entry->onComplete = [this](platform::anim::TrackEntry& done) { OnComplete(done); };
}

// Goes by the name of the entry that completed, not by whatever is current on the track.
// Completions of Idle, Run and the skill clips match none of the names and raise nothing.
void TestSkeletalAnimation::OnComplete(platform::anim::TrackEntry& entry) {
    const std::string& name = entry.name();
    if (name == SPAWN) spawnAnimationEndEvent.Raise(*this, battle::EventArgs::Empty());
    if (name == BE_HIT) beHitAnimationEndEvent.Raise(*this, battle::EventArgs::Empty());
    if (name == ATTACK1) comboAttack1AnimationEndEvent.Raise(*this, battle::EventArgs::Empty());
}

void TestSkeletalAnimation::PlaySpawn() { Play(SPAWN, false); }
void TestSkeletalAnimation::PlayIdle() { Play(IDLE, true); }

void TestSkeletalAnimation::PlayRun() {
    // Setting the track again would replace the running entry, so logic that asks for a run every
    // frame would keep restarting the clip and fill the log.
    if (CurrentAnimationName() == RUN) return;
    core::DLog::Log("Animation: play RUN");
    Play(RUN, true);
}

// Has no check like the one in PlayRun: a hit taken during a hit sets the clip anew, with a
// completion hook of its own.
void TestSkeletalAnimation::PlayBeHit() { Play(BE_HIT, false); }
void TestSkeletalAnimation::PlayComboAttack1() { Play(ATTACK1, false); }
void TestSkeletalAnimation::PlaySkill1() { Play(SKILL_1, false); }
void TestSkeletalAnimation::PlaySkill2() { Play(SKILL_2, false); }
// The skill clips play once and have no end event here; logic waiting for a skill to finish needs
// another signal.
void TestSkeletalAnimation::PlaySkill3() { Play("Skill3", false); }
void TestSkeletalAnimation::PlaySkill4() { Play("Skill4", false); }
void TestSkeletalAnimation::PlaySkill5() { Play("Skill5", false); }
void TestSkeletalAnimation::PlaySkill6() { Play("Skill6", false); }
void TestSkeletalAnimation::PlaySkill7() { Play("Skill7", false); }

std::string TestSkeletalAnimation::CurrentAnimationName() {
    const platform::anim::TrackEntry* current = skeletonAnimation.State().GetCurrent(0);
    // An empty track yields an empty name, which differs from "Run", so the first PlayRun goes
    // through.
    return current ? current->name() : std::string();
}

// The name must be a string literal, because it is joined to the prefix at compile time. Commas
// inside the signature's parentheses do not split the macro argument, so functions with two
// parameters fit too.
#define DEVTOOLS_NOT_IMPLEMENTED(signature, name) \
    signature { NotImplemented("TestSkeletalAnimation." name); }
// Takes the bare function name and makes both the definition and the text from it:
// ListenToDieAnimationStart gives "TestSkeletalAnimation.ListenToDieAnimationStart is not
// implemented".
#define DEVTOOLS_LISTENER_NOT_IMPLEMENTED(operation) \
    DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::operation(const battle::AnimationListener&), #operation)

// Unlisten calls in this list throw just as the listen calls do, so cleanup code that unsubscribes
// without having subscribed fails as well. The key-frame listeners of combo attack 1 differ: they
// are accepted silently, while those of attacks 2 to 4 throw. To support an operation, replace its
// entry here with a real definition; keeping both would define the function twice.
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayDash(), "PlayDash")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayDie(), "PlayDie")
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(ListenToDieAnimationStart)
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(UnlistenToDieAnimationStart)
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayJump(int32_t), "PlayJump")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayJump2(), "PlayJump2")
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(ListenToJumpAnimationEnd)
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(UnlistenToJumpAnimationEnd)
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayJumpLoop(), "PlayJumpLoop")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayJumpFall(), "PlayJumpFall")
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(ListenToJumpFallAnimationEnd)
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(UnlistenToJumpFallAnimationEnd)
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayFallLoop(), "PlayFallLoop")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayFallIdle(), "PlayFallIdle")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayDashAttack1(), "PlayDashAttack1")
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(ListenToDashAttack1AnimationEnd)
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(ListenToDashAttack1DamageDealingFrame)
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(UnlistenToDashAttack1AnimationEnd)
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(UnlistenToDashAttack1DamageDealingFrame)
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayJumpAttack1(), "PlayJumpAttack1")
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(ListenToJumpAttack1DamageDealingFrame)
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(UnlistenToJumpAttack1DamageDealingFrame)
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(ListenToJumpAttack1ActiveFrameEnd)
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(UnlistenToJumpAttack1ActiveFrameEnd)
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(ListenToJumpAttack1AnimationEnd)
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(UnlistenToJumpAttack1AnimationEnd)
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayJumpAttack2(), "PlayJumpAttack2")
#define DEVTOOLS_UNPLAYED_COMBO(N)                                                             \
    DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayComboAttack##N(), "PlayComboAttack" #N) \
    DEVTOOLS_LISTENER_NOT_IMPLEMENTED(ListenToComboAttack##N##DamageDealingFrame)              \
    DEVTOOLS_LISTENER_NOT_IMPLEMENTED(UnlistenToComboAttack##N##DamageDealingFrame)            \
    DEVTOOLS_LISTENER_NOT_IMPLEMENTED(ListenToComboAttack##N##ActiveFrameEnd)                  \
    DEVTOOLS_LISTENER_NOT_IMPLEMENTED(UnlistenToComboAttack##N##ActiveFrameEnd)                \
    DEVTOOLS_LISTENER_NOT_IMPLEMENTED(ListenToComboAttack##N##AnimationEnd)                    \
    DEVTOOLS_LISTENER_NOT_IMPLEMENTED(UnlistenToComboAttack##N##AnimationEnd)
DEVTOOLS_UNPLAYED_COMBO(2)
DEVTOOLS_UNPLAYED_COMBO(3)
DEVTOOLS_UNPLAYED_COMBO(4)
#undef DEVTOOLS_UNPLAYED_COMBO
DEVTOOLS_NOT_IMPLEMENTED(float TestSkeletalAnimation::Duration(const std::string&), "Duration")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayKnockdown(), "PlayKnockdown")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayStun(), "PlayStun")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayTier1Skill1(), "PlayTier1Skill1")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayTier1Skill3(), "PlayTier1Skill3")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayWindcardAnimation(const std::string&), "PlayWindcardAnimation")
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(ListenToDashBrakeBegin)
DEVTOOLS_LISTENER_NOT_IMPLEMENTED(UnlistenToDashBrakeBegin)
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::AdjustAnimationSpeed(const std::string&, float),
                         "AdjustAnimationSpeed")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::AdjustCurrentAnimationSpeed(float), "AdjustCurrentAnimationSpeed")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::AdjustAllAnimationSpeed(float), "AdjustAllAnimationSpeed")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::SetTimeScale(float), "SetTimeScale")
DEVTOOLS_NOT_IMPLEMENTED(float TestSkeletalAnimation::GetTimeScale(), "GetTimeScale")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::SkipFramesOfCurrentPlayingAnimation(int32_t),
                         "SkipFramesOfCurrentPlayingAnimation")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::JumpToFrame(int32_t), "JumpToFrame")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PlayShackle(), "PlayShackle")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::PauseAnimation(), "PauseAnimation")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::UnpauseAnimation(), "UnpauseAnimation")
DEVTOOLS_NOT_IMPLEMENTED(const std::vector<std::string>& TestSkeletalAnimation::CurrentAnimationNames(),
                         "CurrentAnimationNames")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::QueueAnimation(const std::string&), "QueueAnimation")
DEVTOOLS_NOT_IMPLEMENTED(void TestSkeletalAnimation::Freeze(int32_t), "Freeze")

#undef DEVTOOLS_LISTENER_NOT_IMPLEMENTED
#undef DEVTOOLS_NOT_IMPLEMENTED

}  // namespace devtools::preview
