/*
 * Drives the hero state machine from the keyboard against doubles that answer with flags, timers
 * and log lines. Key presses become request flags in the input double or a hit in the event
 * double; the machine reads them and calls the movement and animation doubles, which count time
 * and raise the ends of dashes, falls and clips to their listeners. Start builds and connects
 * everything and must run before Update, LateUpdate or the accessors. Each frame needs Update and
 * then LateUpdate, which drops the one-frame flags.
 */
#include "devtools/doubles/HeroStateMachineTestLogic.h"

#include "battle/control/HeroStateMachine.h"
#include "core/DLog.h"
#include "devtools/doubles/BenchCharacter.h"
#include "devtools/doubles/NotImplemented.h"
#include "platform/engine/Input.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace devtools {
namespace {

using platform::engine::KeyCode;

// A one-frame flag: set when the key went down, cleared when it went up in
// the same frame (the release is tested after the press).
void FollowKey(const platform::engine::Input& keyboard, KeyCode key, bool& flag) {
    // The flag is only changed on a press or a release, so between the two it keeps its value
    // until LateUpdate clears it.
    if (keyboard.GetKeyDown(key)) flag = true;
    if (keyboard.GetKeyUp(key)) flag = false;
}

// A move striking after 0.1 s of startup, for 0.1 s, with 0.1 s of recovery.
skills::EquippedSkills::Slot Move(const std::string& skillId) {
    return std::make_shared<const skills::EquippedSkill>(skillId, battle::ComboAttackState::IgnoreInputWindow{},
                                                         battle::ComboAttackState::AnimationFrame{0.1f, 0.1f, 0.1f},
                                                         nullptr);
}

}  // namespace

// The position of an id is its meaning: Start takes 0 as dash, 1 as jump, 2 as dash attack, 3 and
// 4 as jump attacks and the rest as combos. An id added at the end becomes one more combo; one
// inserted earlier shifts the roles of those after it. The static vector lives until the program
// ends, so the returned reference can be kept.
const std::vector<std::string>& HeroStateMachineTestLogic::MoveIds() {
    static const std::vector<std::string> ids = {"dash",        "jump",   "dashAttack", "jumpAttack1",
                                                 "jumpAttack2", "combo1", "combo2",     "combo3"};
    return ids;
}

// --- TestUserInput -------------------------------------------------------------

std::string HeroStateMachineTestLogic::TestUserInput::SkillId() const {
    if (!readsSkillKey) NotImplemented("TestUserInput.SkillId");
    return "";
}

void HeroStateMachineTestLogic::TestUserInput::Update() {
    if (keyboard.GetKey(KeyCode::LeftArrow) || keyboard.GetKey(KeyCode::RightArrow)) isInputRun = true;
    // The release wins over the held test above. With both arrows down, letting one go clears the
    // run request for that frame, and the next frame's GetKey sets it again from the other arrow.
    if (keyboard.GetKeyUp(KeyCode::LeftArrow) || keyboard.GetKeyUp(KeyCode::RightArrow)) isInputRun = false;
    FollowKey(keyboard, KeyCode::LeftControl, isInputDash);
    FollowKey(keyboard, KeyCode::Space, isInputJump);
    FollowKey(keyboard, KeyCode::A, isInputAttack);
    // Start leaves readsSkillKey at its default of false, so on this bench isInputSkill stays
    // false and SkillId throws.
    if (readsSkillKey) FollowKey(keyboard, KeyCode::Alpha1, isInputSkill);
}

// isInputRun is left alone because it follows a held key; clearing it here would gain nothing, as
// Update sets it again while an arrow is down.
void HeroStateMachineTestLogic::TestUserInput::LateUpdate() {
    isInputDash = false;
    isInputJump = false;
    isInputAttack = false;
    isInputSkill = false;
}

// --- TestEvent -----------------------------------------------------------------

void HeroStateMachineTestLogic::TestEvent::Update() {
    if (keyboard.GetKeyDown(KeyCode::Delete)) beHit = true;
    // The hit is raised from the flag, not from the key, so LateUpdate has to clear beHit or the
    // listeners would be told again on every later frame.
    if (beHit) beHitEvent.Raise(this, battle::EventArgs::Empty());
}

// --- TestMovement --------------------------------------------------------------

void HeroStateMachineTestLogic::TestMovement::Run() { core::DLog::Log("Movement: Running"); }

// A dash takes over from a jump: isJumping goes false, so IsInTheAir answers false during the
// dash, and dashWhileJump remembers to bring the jump back. For example, a jump at 0 s and a dash
// at 0.4 s end the dash at about 1.4 s and the fall about 1 s after that, because the 0.4 s
// already spent in the air is thrown away.
void HeroStateMachineTestLogic::TestMovement::Dash() {
    core::DLog::Log("Movement: Dashing");
    isDashing = true;
    if (isJumping) dashWhileJump = true;
    jumpingElapsed = 0.0f;
    isJumping = false;
}

// A jump cancels a running dash without a dash-end notice, since Update only sends one while
// isDashing is set. The returned 0.5 s is the time to the top, while the fall end comes after the
// full kJumpSeconds.
float HeroStateMachineTestLogic::TestMovement::Jump() {
    core::DLog::Log("Movement: Jumping");
    dashingElapsed = 0.0f;
    jumpingElapsed = 0.0f;
    isDashing = false;
    isJumping = true;
    return kJumpDuration;
}

void HeroStateMachineTestLogic::TestMovement::ChangePosition(platform::engine::Vector3 newPosition) {
    if (position) position->GetTransform().SetPosition(newPosition);
}

void HeroStateMachineTestLogic::TestMovement::DisplaceBy(platform::engine::Vector3 displacement) {
    if (position) position->GetTransform().SetPosition(position->GetTransform().Position() + displacement);
}

void HeroStateMachineTestLogic::TestMovement::Update(float dt) {
    if (isDashing) {
        dashingElapsed += dt;
        if (dashingElapsed >= kDashSeconds) {
            // State is reset before the listeners run, so they see the dash as over and a new one
            // would count from 0. A held jump returns only after them, so they still find
            // IsInTheAir false.
            isDashing = false;
            dashingElapsed = 0.0f;
            event_.NotifyDashEnd(this, battle::EventArgs::Empty());
            if (dashWhileJump) {
                dashWhileJump = false;
                isJumping = true;
            }
        }
    }
    // This is a separate test, not an else, so a jump brought back just above already receives
    // this frame's dt.
    if (isJumping) {
        jumpingElapsed += dt;
        if (jumpingElapsed >= kJumpSeconds) {
            isJumping = false;
            jumpingElapsed = 0.0f;
            event_.NotifyFallEnd(this, battle::EventArgs::Empty());
        }
    }
}

// --- TestHero ------------------------------------------------------------------

void HeroStateMachineTestLogic::TestHero::ConsumeJumpCharge() {
    // The charge stops at 0: from 1 it goes to 0, and a further call leaves it there.
    remainingCharge = remainingCharge - 1 > 0 ? remainingCharge - 1 : 0;
}
// No return is needed here or in GetAttackPower, because NotImplemented throws.
core::Entity& HeroStateMachineTestLogic::TestHero::Entity() const { NotImplemented("TestHero.Entity"); }
int32_t HeroStateMachineTestLogic::TestHero::GetAttackPower() const { NotImplemented("TestHero.GetAttackPower"); }

// --- TestAnimation -------------------------------------------------------------

using TestAnimation = HeroStateMachineTestLogic::TestAnimation;

// Each track must get an endAt here, because Advance does not test it for kNone: a track left at
// -1 would end on its first step. Thresholds left at kNone are skipped, so the hit, jump and fall
// clips raise only their end, and the dash attack has no end of active frames.
TestAnimation::TestAnimation() {
    tracks[BeHit].endAt = 0.3f;
    tracks[Jump].endAt = 0.15f;
    tracks[JumpFall].endAt = 0.3f;
    tracks[DashAttack1].damageDealingAt = 0.15f;
    tracks[DashAttack1].endAt = 0.3f;
    for (TrackName attack : {JumpAttack1, Combo1, Combo2, Combo3, Combo4}) {
        tracks[attack].damageDealingAt = 0.25f;
        tracks[attack].activeFrameEndAt = 0.5f;
        tracks[attack].endAt = 0.75f;
    }
}

// Only the log and the current name change. Tracks already started keep running and still notify
// their listeners, even when another clip has since become the current one.
void TestAnimation::Play(const char* logLine, const char* name) {
    core::DLog::Log(logLine);
    current = name;
}

// Elapsed time is not touched. A clip that reached its end is already back at 0, while starting
// one that is still running lets it go on from where it was.
void TestAnimation::Start(TrackName name, const char* logLine, const char* clip) {
    Play(logLine, clip);
    tracks[name].started = true;
}

void TestAnimation::PlayIdle() { Play("Animation: play IDLE", "Idle"); }
void TestAnimation::PlayRun() { Play("Animation: play RUN", "Run"); }
void TestAnimation::PlayDash() { Play("Animation: play DASH", "Dash"); }
void TestAnimation::PlayJumpLoop() { Play("Animation: play JUMP_LOOP", "JumpLoop"); }
void TestAnimation::PlayFallLoop() { Play("Animation: play FALL_LOOP", "FallLoop"); }
void TestAnimation::PlayFallIdle() { Play("Animation: play FALL_IDLE", "FallIdle"); }
// This clip has no track, so it raises no key frame and no end, unlike the first jump attack.
void TestAnimation::PlayJumpAttack2() { Play("Animation: play jump attack 2", "JumpAttack2"); }
void TestAnimation::PlayBeHit() { Start(BeHit, "Play BeHit animation", "Behit"); }

// The parameter is ignored. A fall still being timed from an earlier jump is stopped, or its end
// would be raised during the new jump, and the jump's own time goes back to 0 so that a repeated
// jump lasts its full 0.15 s. The notified flags need no reset, as neither track has the
// thresholds that set them.
void TestAnimation::PlayJump(int32_t) {
    Track& fall = tracks[JumpFall];
    fall.elapsed = 0.0f;
    fall.started = false;
    tracks[Jump].elapsed = 0.0f;
    Start(Jump, "Animation: play JUMP", "Jump");
}

void TestAnimation::PlayJumpFall() { Start(JumpFall, "Animation: play JUMP_FALL", "JumpFall"); }
void TestAnimation::PlayDashAttack1() { Start(DashAttack1, "Animation: play DASH_ATTACK_1", "DashAttack1"); }
void TestAnimation::PlayJumpAttack1() { Start(JumpAttack1, "Animation: play jump attack 1", "JumpAttack1"); }
void TestAnimation::PlayComboAttack1() { Start(Combo1, "Animation: play combo attack 1", "ComboAttack1"); }
void TestAnimation::PlayComboAttack2() { Start(Combo2, "Animation: play combo attack 2", "ComboAttack2"); }
void TestAnimation::PlayComboAttack3() { Start(Combo3, "Animation: play combo attack 3", "ComboAttack3"); }
void TestAnimation::PlayComboAttack4() { Start(Combo4, "Animation: play combo attack 4", "ComboAttack4"); }

// One long step can pass several thresholds, and all are then raised in this call, in order. A
// combo track at 0 s given 0.8 s passes 0.25, 0.5 and 0.75 and raises strike, active end and end
// together. Time beyond endAt is dropped, not carried into the next play.
void TestAnimation::Advance(Track& track, float dt) {
    if (!track.started) return;
    track.elapsed += dt;
    if (track.damageDealingAt != Track::kNone && !track.damageDealingFrameNotified &&
        track.elapsed >= track.damageDealingAt) {
        // The flag keeps the strike to once per play, since elapsed stays above the threshold on
        // the following frames.
        track.damageDealingFrameNotified = true;
        track.damageDealingFrameEvent.Raise(*this, battle::EventArgs::Empty());
    }
    if (track.activeFrameEndAt != Track::kNone && !track.activeFrameEndNotified &&
        track.elapsed >= track.activeFrameEndAt) {
        track.activeFrameEndNotified = true;
        track.activeFrameEndEvent.Raise(*this, battle::EventArgs::Empty());
    }
    if (track.elapsed >= track.endAt) {
        track.started = false;
        track.elapsed = 0.0f;
        track.damageDealingFrameNotified = false;
        track.activeFrameEndNotified = false;
        track.animationEndEvent.Raise(*this, battle::EventArgs::Empty());
    }
}

void TestAnimation::Update(float deltaTime) {
    spawnElapsed += deltaTime;
    // spawnElapsed is never reset, so from 0.3 s on the event is raised at every update, and a
    // listener that wants it once has to remove itself.
    if (spawnElapsed >= kSpawnSeconds) spawnAnimationEndEvent.Raise(*this, battle::EventArgs::Empty());
    // Tracks advance in the order of TrackName. If a listener to the end of Combo1 starts Combo2,
    // that later track gets this same deltaTime in the same pass; a track earlier in the order
    // would wait for the next update.
    for (Track& track : tracks) Advance(track, deltaTime);
}

// Defines a member whose whole body throws under its own name. Commas between parameters are fine
// in the signature argument because the parameter list's parentheses protect them.
#define DEVTOOLS_NOT_IMPLEMENTED(signature, name) \
    signature { NotImplemented("TestAnimation." name); }

DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::ListenToSpawnAnimationStart(const battle::AnimationListener&),
                         "ListenToSpawnAnimationStart")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::UnlistenToSpawnAnimationStart(const battle::AnimationListener&),
                         "UnlistenToSpawnAnimationStart")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::PlayDie(), "PlayDie")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::ListenToDieAnimationStart(const battle::AnimationListener&),
                         "ListenToDieAnimationStart")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::UnlistenToDieAnimationStart(const battle::AnimationListener&),
                         "UnlistenToDieAnimationStart")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::PlayJump2(), "PlayJump2")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::PlaySkill1(), "PlaySkill1")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::PlaySkill2(), "PlaySkill2")
DEVTOOLS_NOT_IMPLEMENTED(float TestAnimation::Duration(const std::string&), "Duration")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::PlaySkill3(), "PlaySkill3")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::PlaySkill4(), "PlaySkill4")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::PlaySkill5(), "PlaySkill5")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::PlayKnockdown(), "PlayKnockdown")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::PlayStun(), "PlayStun")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::PlayTier1Skill1(), "PlayTier1Skill1")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::PlaySkill6(), "PlaySkill6")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::PlaySkill7(), "PlaySkill7")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::PlayTier1Skill3(), "PlayTier1Skill3")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::PlayWindcardAnimation(const std::string&), "PlayWindcardAnimation")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::AdjustAnimationSpeed(const std::string&, float), "AdjustAnimationSpeed")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::AdjustCurrentAnimationSpeed(float), "AdjustCurrentAnimationSpeed")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::AdjustAllAnimationSpeed(float), "AdjustAllAnimationSpeed")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::SetTimeScale(float), "SetTimeScale")
DEVTOOLS_NOT_IMPLEMENTED(float TestAnimation::GetTimeScale(), "GetTimeScale")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::SkipFramesOfCurrentPlayingAnimation(int32_t),
                         "SkipFramesOfCurrentPlayingAnimation")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::JumpToFrame(int32_t), "JumpToFrame")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::PlayShackle(), "PlayShackle")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::PauseAnimation(), "PauseAnimation")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::UnpauseAnimation(), "UnpauseAnimation")
DEVTOOLS_NOT_IMPLEMENTED(const std::vector<std::string>& TestAnimation::CurrentAnimationNames(),
                         "CurrentAnimationNames")
DEVTOOLS_NOT_IMPLEMENTED(void TestAnimation::Freeze(int32_t), "Freeze")

#undef DEVTOOLS_NOT_IMPLEMENTED

// --- The bench -----------------------------------------------------------------

HeroStateMachineTestLogic::HeroStateMachineTestLogic(const platform::engine::Input& keyboard,
                                                     platform::engine::Scene& scene)
    : keyboard(keyboard), scene(scene) {}

// Defaulted here because the header only declares HeroStateMachine and BenchCharacter, and
// unique_ptr needs the complete types to delete them.
HeroStateMachineTestLogic::~HeroStateMachineTestLogic() = default;

void HeroStateMachineTestLogic::Start() {
    userInput = std::make_unique<TestUserInput>(keyboard);
    animation = std::make_unique<TestAnimation>();
    event_ = std::make_unique<TestEvent>(keyboard);
    // The event double must exist by now, as the movement double keeps a reference to it for its
    // dash and fall notices.
    movement = std::make_unique<TestMovement>(*event_, scene.FindRoot("Position"));
    hero = std::make_unique<TestHero>();
    // The first frames of the dash and jump skills are what move the body.
    character = std::make_unique<BenchCharacter>(MoveIds(), [this](const std::string& skillId) {
        // The movement double is reached through this when a skill begins, not when the lambda is
        // made. Ids other than dash and jump move nothing.
        if (skillId == MoveIds()[0]) movement->Dash();
        if (skillId == MoveIds()[1]) movement->Jump();
    });
    const std::vector<std::string>& ids = MoveIds();
    equippedSkills.AddDash(Move(ids[0]));
    equippedSkills.AddJump(Move(ids[1]));
    equippedSkills.AddDashAtk(Move(ids[2]));
    equippedSkills.AddJumpAtk(Move(ids[3]));
    equippedSkills.AddJumpAtk(Move(ids[4]));
    // Indexes 5 to 7 give three combo moves, in the order they are added. The animation double
    // also times a fourth combo clip, but no move is equipped for it.
    for (std::size_t i = 5; i < ids.size(); ++i) equippedSkills.AddCombo(Move(ids[i]));
    // Built last, because the doubles and the character are dereferenced here and the moves should
    // already be equipped.
    heroStateMachine = battle::HeroStateMachine::Make<battle::HeroStateMachine>(
        *userInput, *animation, *movement, *event_, *hero, *character, equippedSkills);
}

// Input, hits and movement ends come before the machine, so it decides on this frame's state and
// not the last one's. The character follows it, so moves cast in this frame are stepped in it too.
// The animation double is not updated here because the machine's update does so; a second call
// would run its clips at double speed.
void HeroStateMachineTestLogic::Update(float dt) {
    userInput->Update();
    event_->Update();
    movement->Update(dt);
    heroStateMachine->Update(dt);
    character->Update(dt);
}

// Has to follow the machine's update: clearing earlier would hide the requests from it, and not
// clearing would repeat a dash, jump or attack request until the key is released.
void HeroStateMachineTestLogic::LateUpdate() {
    event_->LateUpdate();
    userInput->LateUpdate();
}

}  // namespace devtools
