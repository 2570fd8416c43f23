/*
 * These tests drive CharacterAnimation and its helpers against hand-built clips and check which
 * clip plays, at what speed, and when listeners hear an event. Most share a fixture whose Make()
 * builds an animation over one common clip set, and whose Steps() numbers each update, runs the
 * timers and then moves the clips. Events land in a log as a name plus that update number, so one
 * comparison checks both order and timing. The spawn test ticks the routine runner instead, as its
 * end does not depend on updates. Later tests switch to a second clip set or count allocations.
 */
#include "battle/animation/CharacterAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/Errors.h"
#include "core/routines/RoutineRunner.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/core/AllocationCounter.h"
#include "support/core/LogCapture.h"
#include "support/core/SteppedRoutineRunner.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::anim::ClipAnimation;

// The update numbers expected below follow from this step: an event due 0.5 s after its play call
// is heard at update 25. Changing the step shifts those numbers.
constexpr float kStep = 0.02f;

// Routines on a hand-driven clock, ticked as the main loop does.
using ManualRoutineRunner = test_support::SteppedRoutineRunner;

// Records each event it hears as "name@update".
struct EventLog {
    std::vector<std::string> heard;
    // Steps() raises this before it updates the animation, so 0 marks an event raised by the play
    // call itself before any step. The spawn test sets it by hand.
    int update = 0;
    void Note(const char* name) { heard.push_back(std::string(name) + "@" + std::to_string(update)); }
    void Damage(Animation&, const EventArgs&) { Note("damage"); }
    void Active(Animation&, const EventArgs&) { Note("active"); }
    void End(Animation&, const EventArgs&) { Note("end"); }
    void SpawnEnd(Animation&, const EventArgs&) { Note("spawn end"); }
    void SpawnStart(Animation&, const EventArgs&) { Note("spawn start"); }
    void Start(Animation&, const EventArgs&) { Note("start"); }
};

// Listeners keep a pointer to the fixture's log, which outlives the animations because each test
// holds those as locals.
class CharacterAnimationTest : public ::testing::Test {
protected:
    CharacterAnimationTest() {
        // Clip order matters: "first playing" and queued copies look in it.
        for (const char* name : {"Idle", "Idle_Jump", "Run", "Spawn", "BeHit", "Attack1", "Attack2", "Attack3", "Attack4",
                                 "Skill1", "Skill3", "Stun", "Die"}) {
            // Clips that do not loop come to an end by themselves, which is what a queued clip
            // waits for.
            const bool loops = std::string(name) == "Idle" || std::string(name) == "Run" || std::string(name) == "Stun";
            clips.AddClip(name, 1.0f, loops);
        }
        // A speed other than 1 lets tests tell a clip's recorded speed from a plain reset: Run
        // must come back to 1.5, not 1.0.
        clips.State("Run")->speed = 1.5f;
    }

    // Scale times are applied to the shared clips during construction, so a second Make() in one
    // test works on the same clip states as the first. A name that matches no clip makes the
    // constructor throw.
    CharacterAnimation Make(CharacterAnimation::ScaleTimes scales = {}) {
        return CharacterAnimation(clips, object.GetTransform(), runner, std::move(scales));
    }
    // One battle step of the state machine: the play call happened before.
    void Steps(CharacterAnimation& animation, int count) {
        for (int i = 0; i < count; ++i) {
            // Counting comes first so that whatever the n-th Update raises is tagged n. Timers
            // then run before the clips advance by the same step.
            ++log.update;
            animation.Update(kStep);
            clips.Advance(kStep);
        }
    }

    // Declaration order matters here: the scene is built from the registry and the object from the
    // scene, and destruction runs the other way round.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::SceneObject& object = scene.CreateObject("Hero");
    ClipAnimation clips;
    ManualRoutineRunner runner;
    EventLog log;
};

// The end listener is added before the active one, yet "active" is expected first in update 57.
// The order heard therefore comes from the animation and not from the order of listening.
TEST_F(CharacterAnimationTest, ComboAttack4RaisesItsFramesAtTheirUpdates) {
    CharacterAnimation animation = Make();
    animation.ListenToComboAttack4DamageDealingFrame(AnimationListener(&log, &EventLog::Damage));
    animation.ListenToComboAttack4AnimationEnd(AnimationListener(&log, &EventLog::End));
    animation.ListenToComboAttack4ActiveFrameEnd(AnimationListener(&log, &EventLog::Active));
    animation.PlayComboAttack4();
    Steps(animation, 60);
    EXPECT_EQ(log.heard, (std::vector<std::string>{"damage@25", "active@57", "end@57"}));
}

// Every flinch is heard at once (the model's cry) and ends on its own timer,
// a second flinch restarting the clip.
TEST_F(CharacterAnimationTest, TimersAreNeverCancelledAndEachPlayRaisesItsOwn) {
    CharacterAnimation animation = Make();
    animation.ListenToBeHitAnimationStart(AnimationListener(&log, &EventLog::Start));
    animation.ListenToBeHitAnimationEnd(AnimationListener(&log, &EventLog::End));
    animation.PlayBeHit();
    Steps(animation, 3);
    animation.PlayBeHit();
    // Going idle does not silence the flinches: each end still comes 9 updates after its own play,
    // 0 + 9 and 3 + 9.
    animation.PlayIdle();
    Steps(animation, 10);
    EXPECT_EQ(log.heard, (std::vector<std::string>{"start@0", "start@3", "end@9", "end@12"}));
}

// A timer that a firing one adds is walked in the same update (one due at
// once fires in that step), and fired timers fire only once.
TEST_F(CharacterAnimationTest, ATimerAddedByAFiringOneRunsInTheSameUpdate) {
    CharacterAnimation animation = Make();
    std::vector<std::string> fired;
    // 0.01 s is less than one 0.02 s step, so the first update fires it. The timer it adds has no
    // delay left to wait and fires within that same update.
    animation.WaitThenNotify(0.01f, [&] {
        fired.push_back("first");
        animation.WaitThenNotify(0.0f, [&] { fired.push_back("added"); });
    });
    animation.WaitThenNotify(1.0f, [&] { fired.push_back("late"); });
    Steps(animation, 1);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "added"}));
    // 61 steps make 1.22 s, enough to pass the 1.0 s timer. The exact list also shows that the two
    // earlier timers do not fire again.
    Steps(animation, 60);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "added", "late"}));
}

TEST_F(CharacterAnimationTest, ComboAttack1RestartsItsClipOrCutsAttack4) {
    CharacterAnimation animation = Make();
    animation.PlayComboAttack1();
    Steps(animation, 10);
    EXPECT_TRUE(clips.IsPlaying("Attack1"));
    animation.PlayComboAttack1();
    // No step runs between the second play and this check, so the clip must be rewound by the play
    // call itself, from about 0.2 s back to 0.
    EXPECT_FLOAT_EQ(clips.State("Attack1")->time, 0.0f) << "restarted from its start";

    animation.PlayComboAttack4();
    Steps(animation, 2);
    animation.PlayComboAttack1();
    EXPECT_FALSE(clips.IsPlaying("Attack4")) << "no cross-fade out of the fourth attack";
    EXPECT_TRUE(clips.IsPlaying("Attack1"));
}

TEST_F(CharacterAnimationTest, ListenersAreMulticastAndRemovedOneAtATime) {
    CharacterAnimation animation = Make();
    const AnimationListener end(&log, &EventLog::End);
    animation.ListenToComboAttack2AnimationEnd(end);
    animation.ListenToComboAttack2AnimationEnd(end);
    animation.PlayComboAttack2();
    Steps(animation, 45);
    EXPECT_EQ(log.heard.size(), 2u);
    // The listener passed here is a new object with the same target and method, so removal goes by
    // equality and takes away one of the two entries. One more play then adds a single event, 2 +
    // 1 = 3.
    animation.UnlistenToComboAttack2AnimationEnd(AnimationListener(&log, &EventLog::End));
    animation.PlayComboAttack2();
    Steps(animation, 45);
    EXPECT_EQ(log.heard.size(), 3u);
}

// Speeds build up in two stages: 1.5 recorded times 2.0 scale gives an origin of 3.0, and a bonus
// of 0.2 adds a fifth of that origin, giving 3.6. Taking the bonus back returns to 3.0.
TEST_F(CharacterAnimationTest, SpeedsScaleTimesBonusesAndQueries) {
    CharacterAnimation animation = Make({{"Run", 2.0f}});
    EXPECT_FLOAT_EQ(clips.State("Run")->speed, 3.0f) << "scale times multiply";
    EXPECT_FLOAT_EQ(animation.SpeedOf("Run")->Origin(), 3.0f);
    animation.AdjustAnimationSpeed("Run", 0.2f);
    EXPECT_FLOAT_EQ(clips.State("Run")->speed, 3.6f);
    animation.AdjustAnimationSpeed("Run", -0.2f);
    EXPECT_FLOAT_EQ(clips.State("Run")->speed, 3.0f);
    animation.AdjustAnimationSpeed("Nothing", 1.0f);

    EXPECT_FLOAT_EQ(animation.GetTimeScale(), 1.0f) << "nothing plays";
    EXPECT_EQ(animation.CurrentAnimationName(), "");
    animation.PlayRun();
    EXPECT_FLOAT_EQ(animation.GetTimeScale(), 3.0f);
    // The length stays 1.0 s although Run plays at speed 3, so Duration does not take speed into
    // account.
    EXPECT_FLOAT_EQ(animation.Duration("Run"), 1.0f);
    {
        // This local hides the fixture's event log inside the block and captures error messages
        // instead.
        test_support::LogCapture log;
        EXPECT_FLOAT_EQ(animation.Duration("Nothing"), 0.0f);
        EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Cannot find animation with name 'Nothing'"}));
    }

    CharacterAnimation unnamed = Make({{"", 3.0f}});
    EXPECT_FLOAT_EQ(clips.State("Idle")->speed, 1.0f) << "a row without a clip name scales nothing";
    try {
        Make({{"Fly", 1.0f}});
        // Reached only if the constructor did not throw, so a missing exception fails the test
        // instead of passing unnoticed.
        ADD_FAILURE() << "a scale time of a missing clip";
    } catch (const core::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Not found animation of name 'Fly'");
    }
}

TEST_F(CharacterAnimationTest, AQueuedCopyTakesTheSpeedOfTheFirstClipItsNameContains) {
    CharacterAnimation animation = Make();
    // Idle gets a speed unlike that of Idle_Jump, so the copy's speed shows which clip it was
    // taken from. The attack is started first so that the queued clip has something to wait for.
    clips.State("Idle")->speed = 0.25f;
    animation.PlayComboAttack1();
    animation.QueueAnimation("Idle_Jump");
    const auto& states = clips.States();
    ASSERT_TRUE(states.back()->IsQueuedCopy());
    EXPECT_FLOAT_EQ(states.back()->speed, 0.25f) << "\"Idle\" comes first and is contained in the copy's name";
}

TEST_F(CharacterAnimationTest, FreezeHoldsThePlayingClipsAndRestoresTheirOrigin) {
    CharacterAnimation animation = Make();
    animation.PlayRun();
    // The bonus doubles Run from 1.5 to 3.0, so the speed after the freeze shows whether the
    // origin or the last speed is put back.
    animation.AdjustAnimationSpeed("Run", 1.0f);
    animation.Freeze(6);
    EXPECT_FLOAT_EQ(clips.State("Run")->speed, 0.0f);
    EXPECT_FLOAT_EQ(clips.State("Idle")->speed, 1.0f) << "a clip that was not playing keeps its speed";
    // 6 x 0.033333335 s counted down in 20 ms steps runs out at the 11th.
    Steps(animation, 10);
    EXPECT_FLOAT_EQ(clips.State("Run")->speed, 0.0f);
    Steps(animation, 1);
    EXPECT_FLOAT_EQ(clips.State("Run")->speed, 1.5f) << "the bonus given before the freeze is not restored";
}

TEST_F(CharacterAnimationTest, SpawnEndsAfterScaledGameTimeWithoutUpdates) {
    CharacterAnimation animation = Make();
    animation.ListenToSpawnAnimationStart(AnimationListener(&log, &EventLog::SpawnStart));
    animation.ListenToSpawnAnimationEnd(AnimationListener(&log, &EventLog::SpawnEnd));
    animation.PlaySpawn();
    EXPECT_EQ(log.heard, (std::vector<std::string>{"spawn start@0"}));
    EXPECT_FLOAT_EQ(clips.State("Spawn")->speed, 0.5833333f);
    // Only the runner's clock moves in this loop and Update is never called, so a timer counted
    // down by updates could not raise the end.
    for (int tick = 1; tick <= 61; ++tick) {
        log.update = tick;
        runner.Tick();
    }
    ASSERT_EQ(log.heard.size(), 2u);
    // rfind with position 0 is a starts-with test. It leaves the exact tick open and checks just
    // that the second event is the spawn's end.
    EXPECT_EQ(log.heard[1].rfind("spawn end@", 0), 0u);
}

// Three situations are covered: with nothing playing Idle starts directly, over Run it blends so
// that both play for a while, and during an attack it is queued and does not play yet.
TEST_F(CharacterAnimationTest, PlayIdleCrossFadesPlaysOrQueues) {
    CharacterAnimation animation = Make();
    animation.PlayIdle();
    EXPECT_TRUE(clips.IsPlaying("Idle")) << "nothing played";
    animation.PlayRun();
    Steps(animation, 10);
    animation.PlayIdle();
    EXPECT_TRUE(clips.IsPlaying("Run")) << "fading out";
    EXPECT_TRUE(clips.IsPlaying("Idle"));
    animation.PlayComboAttack3();
    animation.PlayIdle();
    EXPECT_FALSE(clips.IsPlaying("Idle"));
    EXPECT_TRUE(clips.States().back()->IsQueuedCopy()) << "waits for the attack";
}

TEST_F(CharacterAnimationTest, JumpToFrameMovesTheCurrentClipAndSaysSo) {
    CharacterAnimation animation = Make();
    // Nothing plays yet, so this call must simply return. It comes before the log capture and is
    // not part of the count below.
    animation.JumpToFrame(9);
    animation.PlayComboAttack3();
    test_support::LogCapture log;
    animation.JumpToFrame(9);
    // Frames convert to time at 30 per second: frame 9 is 0.3 s, and skipping 3 more adds 0.1 s to
    // reach 0.4 s.
    EXPECT_FLOAT_EQ(clips.State("Attack3")->time, 0.3f);
    EXPECT_EQ(log.Count("jump to frame 9 of animation Attack3 time 0.3"), 1);
    animation.SkipFramesOfCurrentPlayingAnimation(3);
    EXPECT_FLOAT_EQ(clips.State("Attack3")->time, 0.4f);
}

TEST_F(CharacterAnimationTest, SwitchingBodiesStartsFromTheirRecordedSpeeds) {
    ClipAnimation body;
    body.AddClip("Run", 1.0f, true, 1.0f);
    body.AddClip("Idle", 1.0f, true, 1.0f);
    CharacterAnimation animation = Make();
    animation.SwitchTo(body, {{"Run", 2.0f}});
    EXPECT_FLOAT_EQ(body.State("Run")->speed, 2.0f);
    animation.GoBackToOriginalAnimation();
    EXPECT_FLOAT_EQ(clips.State("Run")->speed, 1.5f);
    // The first switch already raised the body's Run to 2.0. Scaling that value again would give
    // 4.0, so 2.0 shows that the scale is applied to the recorded 1.0.
    animation.SwitchTo(body, {{"Run", 2.0f}});
    EXPECT_FLOAT_EQ(body.State("Run")->speed, 2.0f) << "no compounding";
    animation.PlayRun();
    EXPECT_TRUE(body.IsPlaying("Run"));
    EXPECT_FALSE(clips.IsPlaying("Run"));
}

// Run cuts a playing fourth attack at once and fades anything else out, so
// whether it cuts shows which Attack4 it looked at.
TEST_F(CharacterAnimationTest, RunLooksAtTheClipsOfTheBodyPlayingNow) {
    ClipAnimation body;
    for (const char* name : {"Idle", "Run", "Attack4"}) body.AddClip(name, 1.0f, true);
    CharacterAnimation animation = Make();
    animation.PlayComboAttack4();
    animation.PlayRun();
    EXPECT_FALSE(clips.IsPlaying("Attack4")) << "cut";
    animation.PlayComboAttack4();
    animation.SwitchTo(body, {});
    // The clip is started on the body directly, past the animation, so that PlayRun finds
    // something other than an attack to fade out.
    body.Play("Idle");
    animation.PlayRun();
    EXPECT_TRUE(body.IsPlaying("Idle")) << "faded out: the body's own Attack4 does not play";
    EXPECT_TRUE(body.IsPlaying("Run"));

    // The two bodies now differ the other way round: the second plays Attack4 while the first
    // plays Idle. If PlayRun still asked the second body, it would cut Idle instead of fading it.
    body.Play("Attack4");
    clips.Play("Idle");
    animation.GoBackToOriginalAnimation();
    animation.PlayRun();
    EXPECT_TRUE(clips.IsPlaying("Idle")) << "faded out: back on the first body, whose Attack4 stopped";
}

TEST_F(CharacterAnimationTest, AClipAddedAfterConstructionIsFoundWhenAskedFor) {
    ClipAnimation body;
    body.AddClip("Run", 1.0f, true);
    // Built while the body has no Attack4, so a lookup made once in the constructor would miss the
    // clip added below, and Run would fade the attack out instead of cutting it.
    CharacterAnimation animation(body, object.GetTransform(), runner, {});
    animation.PlayRun();
    body.AddClip("Attack4", 1.0f, false);
    animation.PlayComboAttack4();
    animation.PlayRun();
    EXPECT_FALSE(body.IsPlaying("Attack4")) << "cut, not faded out";
    EXPECT_TRUE(body.IsPlaying("Run"));
}

// Fighters are made and ended by the wave, with few clips or many: a
// fighter's clip tables take the memory an ended one's left, so a fighter
// made after one of as many clips allocates nothing for them.
TEST_F(CharacterAnimationTest, ItsTablesTakeTheMemoryAnEndedOnesLeftForFewClipsAsForMany) {
    // Each count runs on its own thread, so thread_local state starts fresh and nothing kept there
    // by the 3-clip round can serve the 26-clip one. The join must stay: the lambda refers to the
    // loop variable, and destroying a joinable thread ends the program.
    for (const int clipCount : {3, 26}) {
        std::thread([&] {
            ClipAnimation body;
            for (int i = 0; i < clipCount; ++i) body.AddClip("Clip" + std::to_string(i), 1.0f, false);
            // "Clip1" exists for both counts, which matters because a scale time without a clip
            // throws.
            const ScaleTimes scaleTimes{{"Clip1", 2.0f}};
            { CharacterAnimation ended(body, object.GetTransform(), runner, scaleTimes); }
            // Read after the first animation is gone and right before the second is built, so that
            // the difference covers that one construction.
            const std::size_t before = testsupport::AllocationCount();
            CharacterAnimation animation(body, object.GetTransform(), runner, scaleTimes);
            EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << clipCount << " clips";
        }).join();
    }
}

// Fighters come and go by the hundred: a new fighter's scale times take the
// memory an ended fighter's left.
TEST(ScaleTimes, ANewTableHoldsItsEntriesInTheMemoryOfAnEndedOnes) {
    { const ScaleTimes ended{{"Run", 1.2f}, {"Attack1", 0.8f}, {"Skill1", 1.5f}}; }
    // The ended table had three entries under other names, so memory is reused by size and not by
    // key.
    const std::size_t before = testsupport::AllocationCount();
    const ScaleTimes table{{"Run", 1.0f}, {"Die", 2.0f}, {"Skill3", 0.5f}};
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_FLOAT_EQ(table.at("Die"), 2.0f);
}

// Run starts on the clips given to the constructor and the body is switched afterwards. The skill
// must then stop Run there while playing its own clip on the new body.
TEST_F(CharacterAnimationTest, Hero2SkillStopsTheConstructionTimeClipsToo) {
    ClipAnimation body;
    body.AddClip("Skill1", 1.0f, false);
    Character2Animation animation(clips, object.GetTransform(), runner, {});
    animation.PlayRun();
    animation.SwitchTo(body, {});
    animation.PlaySkill1();
    EXPECT_FALSE(clips.IsPlaying("Run"));
    EXPECT_TRUE(body.IsPlaying("Skill1"));
}

TEST(AnimationMethods, FirstPlayingClipAndItsSpeed) {
    ClipAnimation clips;
    clips.AddClip("Idle", 1.0f, true, 1.0f);
    clips.AddClip("Run", 1.0f, true, 2.0f);
    // With nothing playing the name is empty and the speed is 0, unlike GetTimeScale, which
    // answers 1 in that case.
    EXPECT_EQ(AnimationMethods::CurrentAnimationName(clips), "");
    EXPECT_FLOAT_EQ(AnimationMethods::CurrentAnimationSpeed(clips), 0.0f);
    clips.Play("Run");
    EXPECT_EQ(AnimationMethods::CurrentAnimationName(clips), "Run");
    // A speed of 0 does not stop the clip: Run still counts as the playing one, so the last check
    // finds it again at 2.0.
    AnimationMethods::SetCurrentAnimationSpeed(clips, 0.0f);
    EXPECT_FLOAT_EQ(clips.State("Run")->speed, 0.0f);
    AnimationMethods::SetAnimationSpeed(clips, "Run", 2.0f);
    EXPECT_FLOAT_EQ(AnimationMethods::CurrentAnimationSpeed(clips), 2.0f);
}

}  // namespace
}  // namespace battle
