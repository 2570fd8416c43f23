#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/control/Animation.h"
#include "battle/control/Event.h"
#include "battle/control/Hero.h"
#include "battle/control/Movement.h"
#include "battle/control/UserInput.h"
#include "core/ListenerList.h"
#include "skills/assembly/EquippedSkills.h"

namespace platform::engine {
class Input;
class Scene;
class SceneObject;
}  // namespace platform::engine

namespace battle {
class HeroStateMachine;
}

namespace devtools {

class BenchCharacter;

// A bench for the hero state machine: the machine runs on five doubles the
// bench owns and is fed from the keyboard. The arrows run, left Control
// dashes, Space jumps, A attacks and Delete is a hit. The animation double
// plays nothing but times the clips the machine waits for and tells their
// key frames and ends; the movement double times dashes and jumps (1 s
// each). Everything is logged through DLog.
//
// So that the machine really runs, the doubles answer what its states ask
// (death and crowd-control listeners, the moves' availability, the air
// state), the moves are equipped under their own ids, and a bench character
// casts them as skills without frames.
class HeroStateMachineTestLogic {
public:
    // The equipped moves' skill ids.
    static const std::vector<std::string>& MoveIds();

    // Keys to input requests: run while an arrow is held, the others for
    // the frame their key went down. With the skill key, the 1 key of the
    // main row asks for the skill of the empty id.
    class TestUserInput final : public battle::UserInput {
    public:
        explicit TestUserInput(const platform::engine::Input& keyboard, bool readsSkillKey = false)
            : keyboard(keyboard), readsSkillKey(readsSkillKey) {}

        bool IsInputRun() const override { return isInputRun; }
        bool IsInputDash() const override { return isInputDash; }
        bool IsInputJump() const override { return isInputJump; }
        bool IsInputAttack() const override { return isInputAttack; }
        bool IsInputSkill() const override { return isInputSkill; }
        // Throws skills::NotImplementedError without the skill key.
        std::string SkillId() const override;
        // Neither key exists on this bench.
        bool IsInputRunInOppositeDirection() const override { return false; }
        bool IsHoldingAttack() const override { return false; }
        // The skill request lasts its frame anyway.
        void OnSkillCastingRequestConsumed() override {}

        void Update();
        void LateUpdate();

    private:
        const platform::engine::Input& keyboard;
        bool readsSkillKey;
        bool isInputRun = false;
        bool isInputDash = false;
        bool isInputJump = false;
        bool isInputAttack = false;
        bool isInputSkill = false;
    };

    // The fighter's event hub; Delete notifies the be-hit listeners.
    class TestEvent final : public battle::Event {
    public:
        using Listeners = core::ListenerList<void(const void*, const battle::EventArgs&)>;

        explicit TestEvent(const platform::engine::Input& keyboard) : keyboard(keyboard) {}

        void ListenToDashEnd(const battle::DashEndListener& listener) override { dashEndEvent.Add(listener); }
        void UnlistenToDashEnd(const battle::DashEndListener& listener) override { dashEndEvent.Remove(listener); }
        void NotifyDashEnd(const void* source, const battle::EventArgs& args) override { dashEndEvent.Raise(source, args); }
        void ListenToFallEnd(const battle::FallEndListener& listener) override { fallEndEvent.Add(listener); }
        void UnlistenToFallEnd(const battle::FallEndListener& listener) override { fallEndEvent.Remove(listener); }
        void NotifyFallEnd(const void* source, const battle::EventArgs& args) override { fallEndEvent.Raise(source, args); }
        void ListenToDie(const battle::DieListener& listener) override { dieEvent.Add(listener); }
        void UnlistenToDie(const battle::DieListener& listener) override { dieEvent.Remove(listener); }
        void NotifyDie(const void* source, const battle::EventArgs& args) override { dieEvent.Raise(source, args); }
        void ListenToModifierState(const battle::ModifierStateListener& listener) override {
            modifierStateEvent.Add(listener);
        }
        void UnlistenToModifierState(const battle::ModifierStateListener& listener) override {
            modifierStateEvent.Remove(listener);
        }
        void NotifyModifierState(const void* source, const battle::EventArgs& args) override {
            modifierStateEvent.Raise(source, args);
        }
        void ListenToResurrection(const battle::ResurrectionListener& listener) override { resurrectionEvent.Add(listener); }
        void UnlistenToResurrection(const battle::ResurrectionListener& listener) override {
            resurrectionEvent.Remove(listener);
        }
        void NotifyResurrection(const void* source, const battle::EventArgs& args) override {
            resurrectionEvent.Raise(source, args);
        }

        void ListenToBeHit(const battle::BeHitListener& listener) { beHitEvent.Add(listener); }
        void UnlistenToBeHit(const battle::BeHitListener& listener) { beHitEvent.Remove(listener); }
        void NotifyBeHit(const void* source, const battle::EventArgs& args) { beHitEvent.Raise(source, args); }
        // For listeners that are not delegates (a test's lambda).
        Listeners& BeHitEvent() { return beHitEvent; }
        Listeners& DashEndEvent() { return dashEndEvent; }
        Listeners& FallEndEvent() { return fallEndEvent; }

        void Update();
        void LateUpdate() { beHit = false; }

    private:
        const platform::engine::Input& keyboard;
        bool beHit = false;
        Listeners beHitEvent;
        Listeners dashEndEvent;
        Listeners fallEndEvent;
        Listeners dieEvent;
        Listeners modifierStateEvent;
        Listeners resurrectionEvent;
    };

    // Logs the run, dash and jump requests and times a dash and a jump, 1 s
    // each, then tells the event double their ends. A dash in a jump holds
    // the jump, which starts again from 0 once the dash ended.
    class TestMovement final : public battle::Movement {
    public:
        static constexpr float kDashSeconds = 1.0f;
        static constexpr float kJumpSeconds = 1.0f;
        // What Jump answers: the time to the top of a jump.
        static constexpr float kJumpDuration = 0.5f;

        // position is the scene object named "Position" (none when the scene
        // has none: moves by position are then dropped).
        TestMovement(TestEvent& event_, platform::engine::SceneObject* position) : event_(event_), position(position) {}

        void Run() override;
        void Dash() override;
        float Jump() override;
        float JumpDuration() override { return kJumpDuration; }
        void ChangePosition(platform::engine::Vector3 newPosition) override;
        void DisplaceBy(platform::engine::Vector3 displacement) override;
        void ForceStop() override {}
        void Resume() override {}
        bool IsInTheAir() override { return isJumping; }
        void ChangeJumpXSpeed() override {}
        void ReturnToOriginalRunSpeed() override {}

        void Update(float dt);
        bool IsDashing() const { return isDashing; }
        bool IsJumping() const { return isJumping; }

    private:
        TestEvent& event_;
        platform::engine::SceneObject* position;
        bool isDashing = false;
        float dashingElapsed = 0.0f;
        bool isJumping = false;
        float jumpingElapsed = 0.0f;
        bool dashWhileJump = false;
    };

    // One jump charge, used by a jump and given back on landing; every move
    // is unlocked.
    class TestHero final : public battle::Hero {
    public:
        bool HasEnoughJumpCharge() const override { return remainingCharge > 0; }
        void ConsumeJumpCharge() override;
        void ConsumeJumpAttack1Charge() override {}
        void RecoverCharge() override { remainingCharge = 1; }
        // 0 while the charge is there, 1 once it is used.
        int32_t JumpOrder() const override { return remainingCharge > 0 ? 0 : 1; }
        platform::engine::Vector3 Position() const override { return {}; }
        core::Entity& Entity() const override;
        battle::Direction FacingDirection() const override { return battle::Direction::Left; }
        const std::string& Group() const override { return group; }
        int32_t GetAttackPower() const override;
        void FaceOppositeDirection() override {}
        bool IsComboAttack2Available() const override { return true; }
        bool IsComboAttack3Available() const override { return true; }
        bool IsComboAttack4Available() const override { return true; }
        bool IsDashAttackAvailable() const override { return true; }
        bool IsJumpAttack1Available() const override { return true; }
        bool IsJumpAttack2Available() const override { return true; }
        bool IsDashAvailable() const override { return true; }
        bool IsJumpAvailable() const override { return true; }

        int32_t RemainingCharge() const { return remainingCharge; }

    private:
        int32_t remainingCharge = 1;
        std::string group;
    };

    // Plays nothing: logs each play and, for the clips the machine waits for,
    // times their key frames and ends (see Track).
    class TestAnimation final : public battle::Animation {
    public:
        // A timed clip: started by its play, advanced by Update while started;
        // each threshold it reaches is told once, in the order damage-dealing
        // frame, end of the active frames, end. The state is reset before the
        // end's listeners run, so they may start the clip again.
        struct Track {
            using Listeners = core::ListenerList<void(battle::Animation&, const battle::EventArgs&)>;
            static constexpr float kNone = -1.0f;

            float damageDealingAt = kNone;
            float activeFrameEndAt = kNone;
            float endAt = kNone;
            bool started = false;
            float elapsed = 0.0f;
            bool damageDealingFrameNotified = false;
            bool activeFrameEndNotified = false;
            Listeners damageDealingFrameEvent;
            Listeners activeFrameEndEvent;
            Listeners animationEndEvent;
        };
        enum TrackName { BeHit, Jump, JumpFall, DashAttack1, JumpAttack1, Combo1, Combo2, Combo3, Combo4, kTrackCount };
        static constexpr float kSpawnSeconds = 0.3f;

        TestAnimation();

        Track& TrackOf(TrackName name) { return tracks[name]; }
        Track::Listeners& SpawnAnimationEndEvent() { return spawnAnimationEndEvent; }

        void PlaySpawn() override {}
        void ListenToSpawnAnimationStart(const battle::AnimationListener& listener) override;
        void ListenToSpawnAnimationEnd(const battle::AnimationListener& listener) override {
            spawnAnimationEndEvent.Add(listener);
        }
        void UnlistenToSpawnAnimationStart(const battle::AnimationListener& listener) override;
        void UnlistenToSpawnAnimationEnd(const battle::AnimationListener& listener) override {
            spawnAnimationEndEvent.Remove(listener);
        }
        void PlayIdle() override;
        void PlayRun() override;
        void PlayBeHit() override;
        void ListenToBeHitAnimationEnd(const battle::AnimationListener& l) override { Ends(BeHit).Add(l); }
        void UnlistenToBeHitAnimationEnd(const battle::AnimationListener& l) override { Ends(BeHit).Remove(l); }
        void PlayDash() override;
        void PlayDie() override;
        void ListenToDieAnimationStart(const battle::AnimationListener& listener) override;
        void UnlistenToDieAnimationStart(const battle::AnimationListener& listener) override;
        void PlayJump(int32_t skippedFrames) override;
        void PlayJump2() override;
        void ListenToJumpAnimationEnd(const battle::AnimationListener& l) override { Ends(Jump).Add(l); }
        void UnlistenToJumpAnimationEnd(const battle::AnimationListener& l) override { Ends(Jump).Remove(l); }
        void PlayJumpLoop() override;
        void PlayJumpFall() override;
        void ListenToJumpFallAnimationEnd(const battle::AnimationListener& l) override { Ends(JumpFall).Add(l); }
        void UnlistenToJumpFallAnimationEnd(const battle::AnimationListener& l) override { Ends(JumpFall).Remove(l); }
        void PlayFallLoop() override;
        void PlayFallIdle() override;
        void PlayDashAttack1() override;
        void ListenToDashAttack1AnimationEnd(const battle::AnimationListener& l) override { Ends(DashAttack1).Add(l); }
        void ListenToDashAttack1DamageDealingFrame(const battle::AnimationListener& l) override {
            Strikes(DashAttack1).Add(l);
        }
        void UnlistenToDashAttack1AnimationEnd(const battle::AnimationListener& l) override {
            Ends(DashAttack1).Remove(l);
        }
        void UnlistenToDashAttack1DamageDealingFrame(const battle::AnimationListener& l) override {
            Strikes(DashAttack1).Remove(l);
        }
        void PlayJumpAttack1() override;
        void ListenToJumpAttack1DamageDealingFrame(const battle::AnimationListener& l) override {
            Strikes(JumpAttack1).Add(l);
        }
        void UnlistenToJumpAttack1DamageDealingFrame(const battle::AnimationListener& l) override {
            Strikes(JumpAttack1).Remove(l);
        }
        void ListenToJumpAttack1ActiveFrameEnd(const battle::AnimationListener& l) override {
            Actives(JumpAttack1).Add(l);
        }
        void UnlistenToJumpAttack1ActiveFrameEnd(const battle::AnimationListener& l) override {
            Actives(JumpAttack1).Remove(l);
        }
        void ListenToJumpAttack1AnimationEnd(const battle::AnimationListener& l) override { Ends(JumpAttack1).Add(l); }
        void UnlistenToJumpAttack1AnimationEnd(const battle::AnimationListener& l) override {
            Ends(JumpAttack1).Remove(l);
        }
        void PlayJumpAttack2() override;
#define DEVTOOLS_COMBO_LISTENERS(N)                                                                              \
    void PlayComboAttack##N() override;                                                                          \
    void ListenToComboAttack##N##DamageDealingFrame(const battle::AnimationListener& l) override {              \
        Strikes(Combo##N).Add(l);                                                                                \
    }                                                                                                            \
    void UnlistenToComboAttack##N##DamageDealingFrame(const battle::AnimationListener& l) override {            \
        Strikes(Combo##N).Remove(l);                                                                             \
    }                                                                                                            \
    void ListenToComboAttack##N##ActiveFrameEnd(const battle::AnimationListener& l) override {                  \
        Actives(Combo##N).Add(l);                                                                                \
    }                                                                                                            \
    void UnlistenToComboAttack##N##ActiveFrameEnd(const battle::AnimationListener& l) override {                \
        Actives(Combo##N).Remove(l);                                                                             \
    }                                                                                                            \
    void ListenToComboAttack##N##AnimationEnd(const battle::AnimationListener& l) override { Ends(Combo##N).Add(l); } \
    void UnlistenToComboAttack##N##AnimationEnd(const battle::AnimationListener& l) override {                  \
        Ends(Combo##N).Remove(l);                                                                                \
    }
        DEVTOOLS_COMBO_LISTENERS(1)
        DEVTOOLS_COMBO_LISTENERS(2)
        DEVTOOLS_COMBO_LISTENERS(3)
        DEVTOOLS_COMBO_LISTENERS(4)
#undef DEVTOOLS_COMBO_LISTENERS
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
        // The dash brake is not timed here: its listeners are kept, never told.
        void ListenToDashBrakeBegin(const battle::AnimationListener& l) override { dashBrakeBeginEvent.Add(l); }
        void UnlistenToDashBrakeBegin(const battle::AnimationListener& l) override { dashBrakeBeginEvent.Remove(l); }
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
        // The last clip played, by the name its log line gives.
        std::string CurrentAnimationName() override { return current; }
        const std::vector<std::string>& CurrentAnimationNames() override;
        // Nothing follows a clip on this bench.
        void QueueAnimation(const std::string&) override {}
        void Freeze(int32_t frame) override;
        void Update(float deltaTime) override;

    private:
        Track::Listeners& Ends(TrackName name) { return tracks[name].animationEndEvent; }
        Track::Listeners& Strikes(TrackName name) { return tracks[name].damageDealingFrameEvent; }
        Track::Listeners& Actives(TrackName name) { return tracks[name].activeFrameEndEvent; }
        void Play(const char* logLine, const char* name);
        void Start(TrackName name, const char* logLine, const char* clip);
        void Advance(Track& track, float dt);

        float spawnElapsed = 0.0f;
        Track::Listeners spawnAnimationEndEvent;
        Track::Listeners dashBrakeBeginEvent;
        std::array<Track, kTrackCount> tracks;
        std::string current;
    };

    // keyboard is read each frame; scene holds the object "Position".
    HeroStateMachineTestLogic(const platform::engine::Input& keyboard, platform::engine::Scene& scene);
    ~HeroStateMachineTestLogic();
    HeroStateMachineTestLogic(const HeroStateMachineTestLogic&) = delete;
    HeroStateMachineTestLogic& operator=(const HeroStateMachineTestLogic&) = delete;

    // The scene's start: builds the doubles, then the machine (which enters
    // "Spawn").
    void Start();
    // Every frame: the input, the event, the animation and the movement
    // doubles, then the machine (whose update also advances the animation).
    void Update(float dt);
    // After every frame's updates: the one-frame flags go.
    void LateUpdate();

    battle::HeroStateMachine& Machine() { return *heroStateMachine; }
    TestUserInput& UserInput() { return *userInput; }
    TestAnimation& Animation() { return *animation; }
    TestMovement& Movement() { return *movement; }
    TestEvent& Event() { return *event_; }
    TestHero& Hero() { return *hero; }

private:
    const platform::engine::Input& keyboard;
    platform::engine::Scene& scene;
    std::unique_ptr<TestUserInput> userInput;
    std::unique_ptr<TestAnimation> animation;
    std::unique_ptr<TestMovement> movement;
    std::unique_ptr<TestEvent> event_;
    std::unique_ptr<TestHero> hero;
    std::unique_ptr<BenchCharacter> character;
    skills::EquippedSkills equippedSkills;
    // Last: its states leave the doubles' lists when it goes.
    std::unique_ptr<battle::HeroStateMachine> heroStateMachine;
};

}  // namespace devtools
