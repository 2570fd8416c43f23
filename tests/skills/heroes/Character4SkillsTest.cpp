/*
 * Drives four Character4 skills through a simulated battle and checks their visible effects:
 * logged calls, run speed, camera targets and the status effects left on a hit. Tests write the
 * skill's JSON into config->extras, cast it through the fixture, then either call its event
 * handlers directly or advance the battle clock with Step. Configuration has to be in place before
 * the cast or construction, because the skill is built from it. Google Test builds a new fixture
 * for each test, but the loops inside a test share one battle, so state carried from one case to
 * the next is cleared or given back within the loop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/camera/CameraComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "platform/camera/Camera2D.h"
#include "platform/engine/Camera.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/heroes/Character4/Character4Dash.h"
#include "skills/heroes/Character4/Character4MeleeSkill.h"
#include "skills/heroes/Character4/Character4Skill2.h"
#include "skills/heroes/Character4/Character4Skill8.h"
#include "skills/kinds/ModifierInfos.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;
using testing::kKindStep;

class Character4SkillsTest : public ::testing::Test, public testing::KindTestBattle {};

// --- The dash ---

TEST_F(Character4SkillsTest, TheDashPlaysTheAnimationOfWhereItStartsAndOnlyThatAnimationsEvents) {
    config->animationName = "Dash";
    config->extras = R"({"inairDashAnimationName": "AirDash"})";
    struct Case {
        bool onGround;
        const char* playing;
        const char* silent;
    };
    for (const Case c : {Case{true, "Dash", "AirDash"}, Case{false, "AirDash", "Dash"}}) {
        SCOPED_TRACE(c.playing);
        // The log keeps growing across casts. Without clearing it, the second pass would still
        // hold the sound of the first and the count of one below would fail.
        world.log->Clear();
        // Set before the cast, since the dash picks its animation from where the caster stands as
        // it starts.
        Caster().SetOnGround(c.onGround);
        auto& dash = Cast<Character4::Character4Dash>();
        EXPECT_EQ(Caster().CurrentAnimationName(), c.playing);
        // Builds a sound event whose last argument ties it to an animation and whose path carries
        // the same name, so the log shows which of the two events got through.
        auto tagged = [](const char* animation) {
            return EventFrame::OfSfxRandomly(0.0f, {std::string("sfx/") + animation}, 1.0f, animation);
        };
        dash.PlaySfxRandomly(*tagged(c.playing));
        dash.PlaySfxRandomly(*tagged(c.silent));
        const std::vector<std::string> sounds = world.log->Starting("env PlaySfx");
        ASSERT_EQ(sounds.size(), 1u);
        // The "sfx/" in front matters: "Dash" alone is also found inside "AirDash", while
        // "sfx/Dash" is not found in "sfx/AirDash".
        EXPECT_NE(sounds[0].find(std::string("sfx/") + c.playing), std::string::npos) << sounds[0];
    }
}

TEST_F(Character4SkillsTest, ADashWithExtrasThatAreNoDashInfoIsRefused) {
    config->extras = R"({"inairDashAnimationName": 3})";
    // Braces are needed here. Written with parentheses, the statement would parse as the
    // declaration of a function named MakeDependencies, and nothing would be constructed or
    // thrown.
    EXPECT_THROW(Character4::Character4Dash{MakeDependencies()}, core::ArgumentError);
}

// --- Frame-ordered status effects ---

class Character4MeleeSkillTest : public Character4SkillsTest {
protected:
    // A hit holding a stun, a silence, a second stun and a shock, in that
    // order of attachment.
    battle::DamageInfo Hit() {
        battle::DamageInfo hit(DamageSource::Skill, config::DamageType::Physical, 1, 2, 10.0f, false, false);
        hit.AddStunInfo(stunA);
        hit.AddSilentInfo(silence);
        hit.AddStunInfo(stunB);
        hit.AddShockInfo(shock);
        return hit;
    }
    std::shared_ptr<DefaultStunInfo> stunA = std::make_shared<DefaultStunInfo>(1.0f, 1.0f, false, 0.0f);
    std::shared_ptr<DefaulSilentInfo> silence = std::make_shared<DefaulSilentInfo>(1.0f, 1.0f, false);
    // The duration of 2 against stunA's 1 is what lets a test tell which stun is left at the front
    // of the list.
    std::shared_ptr<DefaultStunInfo> stunB = std::make_shared<DefaultStunInfo>(1.0f, 2.0f, false, 0.0f);
    std::shared_ptr<DefaultShockInfo> shock = std::make_shared<DefaultShockInfo>(1.0f, 1.0f, 0.0f, 0.0f);
};

// A frame's position among the launched frames is matched against the hit's records in order of
// attachment. Frame 0 meets stunA and keeps the stuns from record 0 on, so both stay and the
// silence goes. Frame 1 meets the silence and loses both stuns. Frame 2 meets stunB, and stunA,
// which lies before it, is dropped.
TEST_F(Character4MeleeSkillTest, EachDamageFrameKeepsItsOwnEffectAndShockAlways) {
    auto first = HitboxFrame(0.0f);
    auto second = HitboxFrame(0.1f);
    auto third = HitboxFrame(0.2f);
    auto unlaunched = HitboxFrame(0.3f);
    auto& skill = Cast<Character4::Character4MeleeSkill>();
    EXPECT_TRUE(skill.IsInterruptibleWhileChanneling());
    skill.OnLaunchProjectiles(*first);
    skill.OnLaunchProjectiles(*second);
    skill.OnLaunchProjectiles(*first);  // launched again: keeps its first position
    skill.OnLaunchProjectiles(*third);
    ASSERT_EQ(skill.ProcessedEventFrames().size(), 3u);

    struct Case {
        const char* name;
        EventFrame* frame;
        std::size_t stuns, silences, shocks;
        // Compared only when stuns are expected, so the 0 in the silence row is a filler.
        float firstStunDuration;
    };
    const std::vector<Case> cases = {
        {"first frame: the stuns from its own on", first.get(), 2, 0, 1, 1.0f},
        {"second frame: the silence", second.get(), 0, 1, 1, 0.0f},
        {"third frame: the later stun", third.get(), 1, 0, 1, 2.0f},
        {"a frame never launched keeps everything", unlaunched.get(), 2, 1, 1, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle::DamageInfo hit = Hit();
        skill.PostModifierInfoAddition(*c.frame, hit);
        EXPECT_EQ(hit.stunInfos.size(), c.stuns);
        EXPECT_EQ(hit.silentInfos.size(), c.silences);
        EXPECT_EQ(hit.shockInfos.size(), c.shocks) << "shock is always kept";
        if (c.stuns > 0) {
            EXPECT_FLOAT_EQ(hit.stunInfos[0]->Duration(), c.firstStunDuration);
        }
    }
}

// The sixth frame has position 5, while the hit holds records 0 to 3. With no record to match,
// nothing may be filtered out.
TEST_F(Character4MeleeSkillTest, AFramePastTheHitsRecordsLeavesTheHitAsItIs) {
    auto& skill = Cast<Character4::Character4MeleeSkill>();
    std::vector<std::unique_ptr<EventFrame>> frames;
    for (int i = 0; i < 6; ++i) {
        frames.push_back(HitboxFrame(0.1f * static_cast<float>(i)));
        skill.OnLaunchProjectiles(*frames.back());
    }
    battle::DamageInfo hit = Hit();
    skill.PostModifierInfoAddition(*frames[5], hit);
    EXPECT_EQ(hit.stunInfos.size(), 2u);
    EXPECT_EQ(hit.silentInfos.size(), 1u);
    EXPECT_EQ(hit.shockInfos.size(), 1u);
}

// --- The run-speed ramp ---

class Character4Skill2Test : public Character4SkillsTest {
protected:
    Character4Skill2Test() {
        config->extras = R"({"phase1StartTime": 0.15, "phase1DurationInSeconds": 0.4,
                             "phase2StartTime": 0.45, "phase2DurationInSeconds": 0.4})";
        config->duration = 2.0f;
    }
    battle::MovementComponent& Movement() { return *CasterEntity().GetComponent<battle::MovementComponent>(); }
    // Negative while the hero is slower than normal: minus the original run speed means standing
    // still, and 0 means no change is held.
    float Slowdown() { return Movement().RunSpeed() - Movement().OriginalRunSpeed(); }
};

TEST_F(Character4Skill2Test, TheRunSpeedClimbsOverPhaseOneAndFallsOverPhaseTwo) {
    auto& skill = Cast<Character4::Character4Skill2>();
    EXPECT_TRUE(skill.IsMoveable());
    EXPECT_FALSE(skill.IsInterruptibleWhileChanneling());
    const float s = Movement().OriginalRunSpeed();
    // With a base speed of 0 the expected values and the tolerance would all be 0, and the table
    // would prove nothing about the ramp.
    ASSERT_GT(s, 0.0f);
    struct Moment {
        // Used only as a trace label. The clock moves by the fixed Step in the loop, so rows must
        // stay 0.1 apart and in order.
        float at;        // the skill's clock after the update
        float slowdown;  // as a share of the base speed
        bool recovering;
    };
    // Updates of 0.1 s: phase 1 spans 0.15..0.55 and wins over phase 2
    // (0.45..0.85) where they overlap; between and after the windows the
    // last change stays. The hero stands in the air here, so nothing stops
    // it before phase 1.
    const std::vector<Moment> moments = {
        {0.1f, 0.0f, false},    {0.2f, -0.875f, false}, {0.3f, -0.625f, false}, {0.4f, -0.375f, false},
        {0.5f, -0.125f, false}, {0.6f, -0.375f, true},  {0.7f, -0.625f, true},  {0.8f, -0.875f, true},
        {0.9f, -0.875f, true},  {1.0f, -0.875f, true},
    };
    for (const Moment& step : moments) {
        SCOPED_TRACE(step.at);
        Step(1, 0.1f);
        EXPECT_NEAR(Slowdown(), step.slowdown * s, 1e-3f * s);
        EXPECT_EQ(skill.IsBeingInRecovery(), step.recovering);
    }
}

// Each case stops the skill at 0.4, in the middle of phase 1, where the held change is -0.375 of
// the base speed. A change that stayed behind would also carry over into the next case, as all of
// them use the same caster.
TEST_F(Character4Skill2Test, TheHeldChangeIsGivenBackOnEveryWayOut) {
    struct Case {
        const char* name;
        void (*end)(Character4::Character4Skill2& skill, Character& caster, std::shared_ptr<Skill>& held);
    };
    const std::vector<Case> cases = {
        {"finished", [](Character4::Character4Skill2& s, Character& c, std::shared_ptr<Skill>&) { s.OnFinish(c); }},
        {"interrupted", [](Character4::Character4Skill2& s, Character&, std::shared_ptr<Skill>&) { s.Interrupt(); }},
        {"the caster died", [](Character4::Character4Skill2& s, Character&, std::shared_ptr<Skill>&) { s.OnDeath(nullptr); }},
        {"gone with its battle", [](Character4::Character4Skill2&, Character&, std::shared_ptr<Skill>& held) { held.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& skill = Cast<Character4::Character4Skill2>();
        Step(4, 0.1f);
        ASSERT_LT(Slowdown(), 0.0f);
        // this->skill is the fixture's owning pointer, hidden here by the local reference. The
        // last case resets it to destroy the skill, so the local reference must not be used after
        // this call.
        c.end(skill, Caster(), this->skill);
        EXPECT_FLOAT_EQ(Slowdown(), 0.0f);
    }
}

// At 0.1 the elapsed time and the length are both 0, so progress cannot come from dividing them.
// The expected 0 is the end value of phase 1, where its start value would be the full base speed
// taken away.
TEST_F(Character4Skill2Test, APhaseOfNoLengthJumpsStraightToItsEnd) {
    config->extras = R"({"phase1StartTime": 0.1, "phase1DurationInSeconds": 0})";
    Cast<Character4::Character4Skill2>();
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(Slowdown(), 0.0f);
}

// --- The leaping sweep ---

class Character4Skill8Test : public Character4SkillsTest {
protected:
    Character4Skill8Test() {
        config->extras = R"({"animationActiveFrame": 12, "playActiveAnimationnAt": 0.1, "stopCameraTrackingAt": 0.2,
                             "lockTargetAt": 0.3, "cameraMovingDuration": 0.5, "autoFindTargetRange": 10})";
        config->duration = 2.0f;
        // The camera component is attached and handed to the environment in the fixture's
        // constructor, so it is there before a test body casts the skill.
        camera = &CasterEntity().AddComponent(battle::CameraComponent(board));
        camera->SetCamera(sceneCamera);
        world.environment.UseBattleCamera(camera);
        Caster().SetSceneObject(&heroModel);
    }
    platform::camera::Camera2D& Follow() { return *camera->Camera2D(); }

    core::BlackBoard board;
    platform::engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    // Initialised from cameraObject, so it has to stay declared after it: members are initialised
    // in order of declaration.
    platform::engine::Camera& sceneCamera = cameraObject.AddComponent<platform::engine::Camera>();
    platform::engine::SceneObject& heroModel = scene.CreateObject("hero model");
    battle::CameraComponent* camera = nullptr;
};

TEST_F(Character4Skill8Test, TheSweepRunsItsStepsOnceEachInOrder) {
    // The hero model has to be followed before the camera lets go at 0.2, since that is the target
    // the skill is later asked to have remembered.
    Follow().AddCameraTarget(heroModel);
    Monster({4.0f, 0.0f, 0.0f});
    auto& skill = Cast<Character4::Character4Skill8>();
    Step(50, kKindStep);
    std::vector<std::string> steps;
    // Walks the whole log instead of asking for one prefix at a time, which keeps the order
    // between different kinds of call. No prefix begins another, so an entry is collected at most
    // once.
    for (const std::string& entry : world.log->Entries()) {
        for (const char* prefix : {"fighter 0 JumpToFrame", "env StopCameraFromTrackingTargets", "fighter 0 DisplaceBy",
                                   "env CinematicControl", "env StartCameraToTrackEntity"}) {
            if (entry.starts_with(prefix)) steps.push_back(entry);
        }
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"fighter 0 JumpToFrame 12", "env StopCameraFromTrackingTargets",
                                               "fighter 0 DisplaceBy 4 0 0", "env CinematicControl",
                                               "env StopCameraFromTrackingTargets",
                                               "env StartCameraToTrackEntity 0"}));
    EXPECT_EQ(skill.CameraTargetBack().target.Get(), &heroModel);
}

// The dead foe at distance 1 would win on distance alone. The two living ones tie at 3, and the
// one created first, at +3, decides the displacement.
TEST_F(Character4Skill8Test, NearestPicksTheFirstOfEqualFoesAndNeverTheDeadOrAllies) {
    core::Entity& dead = Monster({-1.0f, 0.0f, 0.0f});
    world.environment.BodyOf(CharacterOf(dead)).alive = false;
    Monster({3.0f, 0.0f, 0.0f});
    Monster({-3.0f, 0.0f, 0.0f});
    Cast<Character4::Character4Skill8>();
    Step(20, kKindStep);
    EXPECT_EQ(world.log->Starting("fighter 0 DisplaceBy"), (std::vector<std::string>{"fighter 0 DisplaceBy 3 0 0"}));
}

TEST_F(Character4Skill8Test, WithNoFoeInRangeTheHeroStaysAndTheCameraStillSweeps) {
    // Distance 40 lies outside the configured search range of 10.
    Monster({40.0f, 0.0f, 0.0f});
    Cast<Character4::Character4Skill8>();
    Step(20, kKindStep);
    EXPECT_TRUE(world.log->Starting("fighter 0 DisplaceBy").empty());
    EXPECT_EQ(world.log->Starting("env CinematicControl").size(), 1u);
}

TEST_F(Character4Skill8Test, TheRememberedTargetComesBackOnEveryWayOut) {
    platform::engine::SceneObject& other = scene.CreateObject("elsewhere");
    struct Case {
        const char* name;
        bool leaveSomethingElse;
        // A std::function, because the last case captures this, which a plain function pointer
        // cannot hold. In that lambda, skill means the fixture's pointer, not the reference
        // declared in the loop.
        std::function<void(Character4::Character4Skill8& skill, Character& caster)> end;
    };
    const std::vector<Case> cases = {
        {"finished into an empty list", false,
         [](Character4::Character4Skill8& s, Character& c) { s.OnFinish(c); }},
        {"interrupted into an empty list", false, [](Character4::Character4Skill8& s, Character&) { s.Interrupt(); }},
        {"the caster died, the camera on something else", true,
         [](Character4::Character4Skill8& s, Character&) { s.OnDeath(nullptr); }},
        {"the battle ended mid-cast", false, [this](Character4::Character4Skill8&, Character&) { skill.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Follow().RemoveAllCameraTargets();
        Follow().AddCameraTarget(heroModel);
        auto& skill = Cast<Character4::Character4Skill8>();
        // Twelve steps must end after the release at 0.2 and before the lock at 0.3, so the count
        // depends on kKindStep.
        Step(12, kKindStep);  // the camera let go at 0.2, nothing locked yet
        ASSERT_TRUE(Follow().CameraTargets().empty());
        if (c.leaveSomethingElse) Follow().AddCameraTarget(other);
        c.end(skill, Caster());
        ASSERT_EQ(Follow().CameraTargets().size(), 1u);
        // In the case that added another target, that one must be gone as well: the remembered
        // target replaces the list and is not appended to it.
        EXPECT_EQ(Follow().CameraTargets()[0].target.Get(), &heroModel);
    }
}

TEST_F(Character4Skill8Test, TheSearchModeIsNearestRandomOrEmpty) {
    struct Case {
        const char* mode;
        bool valid;
        AutoFindTargetMode parsed;
    };
    for (const Case c : {Case{"", true, AutoFindTargetMode::Nearest}, Case{"Nearest", true, AutoFindTargetMode::Nearest},
                         Case{"Random", true, AutoFindTargetMode::Random}, Case{"Farthest", false, {}}}) {
        SCOPED_TRACE(c.mode);
        // For Random this yields {"autoFindTargetMode": "Random"}. The mode is read during
        // construction, so no cast is needed in this test.
        config->extras = std::string(R"({"autoFindTargetMode": ")") + c.mode + "\"}";
        if (!c.valid) {
            EXPECT_THROW(Character4::Character4Skill8{MakeDependencies()}, core::ArgumentError);
            // The rejected mode has no parsed value, so its placeholder in the table is never
            // compared.
            continue;
        }
        EXPECT_EQ(Character4::Character4Skill8(MakeDependencies()).ShowAutoFindTargetMode(), c.parsed);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
