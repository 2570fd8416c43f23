/*
 * Drives the hero state machine bench frame by frame from scripted keys, then tests the doubles it
 * is made of one at a time. In the bench tests a frame sets the keyboard, updates the bench and
 * then late-updates it, and the results are read as state names and log lines. The later tests
 * call the animation, input, event, movement and hero doubles directly, with steps large enough to
 * place a moment in a numbered update. Listeners there note what they hear, so both timing and
 * order can be compared.
 */
#include "devtools/doubles/HeroStateMachineTestLogic.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/control/HeroStateMachine.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/EngineErrors.h"
#include "support/core/LogCapture.h"
#include "support/devtools/BenchKeys.h"

namespace devtools {
namespace GAME_FILE_LOCAL {

using platform::engine::KeyCode;
using testing::KeyFrame;
using testing::Trace;
using Strings = std::vector<std::string>;
using TestAnimation = HeroStateMachineTestLogic::TestAnimation;

// The bench in a scene with its "Position" object, fed frame by frame.
struct Bench {
    // The body runs after all members are built, so the object appears after the bench is
    // constructed but before Start is called on it.
    Bench() { scene.CreateObject("Position"); }

    // Keys come first so that the update sees this frame's presses. LateUpdate closes the frame,
    // after the machine has had its chance to read the input.
    void Frame(const KeyFrame& frame) {
        testing::Press(keyboard, frame);
        bench.Update(frame.dt);
        bench.LateUpdate();
    }
    // Starts the bench and runs idle frames until the spawn clip is over and
    // the machine stands; Since() answers the log from then on.
    void StartStanding() {
        bench.Start();
        // The limit of 100 frames keeps a machine that does not reach Idle from hanging the test;
        // the row's trace would then show the wrong state.
        for (int i = 0; i < 100 && State() != "Idle"; ++i) Frame({});
        // Lines logged while spawning fall before the mark, so the rows need not list them.
        mark = log.Lines().size();
    }
    // Without a call to StartStanding the mark is 0 and this returns the whole log.
    Strings Since() const {
        Strings lines;
        const auto all = log.Lines();
        for (std::size_t i = mark; i < all.size(); ++i) lines.push_back(all[i].second);
        return lines;
    }
    std::string State() { return std::string(bench.Machine().GetCurrentStateName()); }

    // Members are built in this order and destroyed in reverse: the scene needs the registry, and
    // the bench needs the keyboard and the scene. The log comes first so that it also captures
    // what the bench logs while being constructed.
    test_support::LogCapture log;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::Input keyboard;
    HeroStateMachineTestLogic bench{keyboard, scene};
    std::size_t mark = 0;
};

// A frame with these keys going down; up lists the keys let go.
KeyFrame Down(std::vector<KeyCode> keys) { return {.down = std::move(keys), .up = {}, .dt = 0.02f}; }
KeyFrame Up(std::vector<KeyCode> keys) { return {.down = {}, .up = std::move(keys), .dt = 0.02f}; }
// The key is in both lists, so it goes down and up before the update looks at it. The tests below
// expect such a press to have no effect on the machine.
KeyFrame Tap(KeyCode key) { return {.down = {key}, .up = {key}, .dt = 0.02f}; }
std::vector<KeyFrame> Then(std::vector<KeyFrame> frames, int idleFrames) {
    // resize appends default frames, which hold no key events. One Down followed by 55 idle frames
    // makes 56 frames.
    frames.resize(frames.size() + idleFrames);
    return frames;
}

// The spawn clip's 0.3 s, told by the animation double, lets the machine stand.
TEST(HeroBench, StandsOnceTheSpawnClipEnds) {
    Bench b;
    b.bench.Start();
    Strings states;
    for (int i = 0; i < 20; ++i) {
        b.Frame({});
        states.push_back(b.State());
    }
    // Trace folds equal neighbours into a name and a count. The state is read after its frame, so
    // 16 frames end in Spawn and the 17th is the first to end in Idle.
    EXPECT_EQ(Trace(states), "Spawnx16 Idlex4");
    EXPECT_EQ(b.log.Count("Animation: play IDLE"), 1);
}

// From standing, each row of key frames takes the machine through its
// states, and the doubles log what the machine asked of them.
TEST(HeroBench, EachInputRowTakesTheMachineThroughItsStates) {
    struct Case {
        const char* name;
        std::vector<KeyFrame> frames;
        std::string trace;
        Strings lines;
    };
    const auto repeat = [](Strings lines, int times, const std::string& line) {
        lines.insert(lines.end(), times, line);
        return lines;
    };
    // Running asks for its clip and its movement again in each frame, so an arrow held for three
    // frames gives six lines.
    const Strings runEachFrame = {"Animation: play RUN", "Movement: Running"};
    // The fall loop is asked for again on every frame of the fall after
    // the jump-fall clip: the double names it "FallLoop", which the state
    // does not take for its own loop.
    Strings jump = repeat({"Movement: Jumping", "Animation: play JUMP", "Animation: play JUMP_FALL"}, 15,
                          "Animation: play FALL_LOOP");
    // Landing asks for two clips in a row, the fall's idle and then the standing idle, and the
    // order matters to the comparison.
    jump.insert(jump.end(), {"Animation: play FALL_IDLE", "Animation: play IDLE"});
    // A trace's counts add up to its row's frames: the Control row has 1 + 55 = 56, split into 51
    // and 5. The lines are the complete log since standing, so a call missing from a row must log
    // nothing, as with the combo attack, where just the return to IDLE shows.
    const std::vector<Case> cases = {
        {"an arrow held runs, its release stands",
         Then({Down({KeyCode::RightArrow}), {}, {}, Up({KeyCode::RightArrow})}, 1), "Runx3 Idlex2",
         [&] {
             Strings lines;
             // The release comes in the fourth frame, which already ends in Idle, so three frames
             // of running are logged.
             for (int i = 0; i < 3; ++i) lines.insert(lines.end(), runEachFrame.begin(), runEachFrame.end());
             lines.push_back("Animation: play IDLE");
             return lines;
         }()},
        {"a key pressed and let go in one frame does nothing",
         Then({Tap(KeyCode::LeftControl), Tap(KeyCode::Space), Tap(KeyCode::A)}, 2), "Idlex5", {}},
        {"Control dashes until the movement's second is over", Then({Down({KeyCode::LeftControl})}, 55),
         "Dashx51 Idlex5", {"Movement: Dashing", "Animation: play IDLE"}},
        {"Space jumps, falls and lands once the movement's jump second is over", Then({Down({KeyCode::Space})}, 60),
         "JumpFallx51 Idlex10", jump},
        {"A strikes the first combo step for its 0.3 s", Then({Down({KeyCode::A})}, 20), "ComboAttack2x16 Idlex5",
         {"Animation: play IDLE"}},
        {"A while dashing is a dash attack",
         Then({Down({KeyCode::LeftControl}), {}, {}, Down({KeyCode::A})}, 30), "Dashx3 DashAttack1x11 Idlex20",
         {"Movement: Dashing", "Animation: play IDLE"}},
        {"Delete is a hit the machine does not hear", Then({Down({KeyCode::Delete})}, 2), "Idlex3", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench per row keeps states, charges and log lines from leaking into the next one.
        Bench b;
        b.StartStanding();
        Strings states;
        for (const KeyFrame& frame : c.frames) {
            b.Frame(frame);
            states.push_back(b.State());
        }
        EXPECT_EQ(Trace(states), c.trace);
        EXPECT_EQ(b.Since(), c.lines);
    }
}

// What the animation double tells, and in which update of 0.125 s after
// the play: each clip's key frames and end at its times, once, in order.
TEST(HeroBenchAnimation, EachTimedClipTellsItsMomentsAtTheirUpdates) {
    using Track = TestAnimation::Track;
    struct Case {
        const char* name;
        std::function<void(TestAnimation&)> play;
        TestAnimation::TrackName track;
        int updates;
        Strings heard;  // "<update>:<moment>"
    };
    // "2:strike" means the strike is told by the update that takes the clip from 0.125 s to 0.25
    // s. The step is exact in binary, so the sums do not drift. Rows run at least one update past
    // the last moment, which would expose a moment told twice.
    const std::vector<Case> cases = {
        {"combo attack 2", [](TestAnimation& a) { a.PlayComboAttack2(); }, TestAnimation::Combo2, 7,
         {"2:strike", "4:active end", "6:end"}},
        {"jump attack 1", [](TestAnimation& a) { a.PlayJumpAttack1(); }, TestAnimation::JumpAttack1, 6,
         {"2:strike", "4:active end", "6:end"}},
        {"dash attack 1", [](TestAnimation& a) { a.PlayDashAttack1(); }, TestAnimation::DashAttack1, 4,
         {"2:strike", "3:end"}},
        {"jump", [](TestAnimation& a) { a.PlayJump(0); }, TestAnimation::Jump, 3, {"2:end"}},
        {"jump fall", [](TestAnimation& a) { a.PlayJumpFall(); }, TestAnimation::JumpFall, 4, {"3:end"}},
        {"be-hit", [](TestAnimation& a) { a.PlayBeHit(); }, TestAnimation::BeHit, 4, {"3:end"}},
        {"a clip not played tells nothing", [](TestAnimation&) {}, TestAnimation::Combo1, 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::LogCapture log;
        TestAnimation animation;
        Strings heard;
        // The listeners read this counter by reference. It is still 0 during the play call, so a
        // moment told by the play itself would show up as "0:".
        int update = 0;
        Track& track = animation.TrackOf(c.track);
        const auto hear = [&](const char* moment) {
            // The moment is copied into the listener because the parameter is gone once hear
            // returns; the list and the counter outlive it.
            return [&heard, &update, moment](battle::Animation&, const battle::EventArgs&) {
                heard.push_back(std::to_string(update) + ":" + moment);
            };
        };
        track.damageDealingFrameEvent.Add(hear("strike"));
        track.activeFrameEndEvent.Add(hear("active end"));
        track.animationEndEvent.Add(hear("end"));
        c.play(animation);
        // The loop reuses the outer counter instead of declaring its own, which is how the
        // listeners learn the current update.
        for (update = 1; update <= c.updates; ++update) animation.Update(0.125f);
        EXPECT_EQ(heard, c.heard);
        // Holds for the row without a play too: its track was not started at all.
        EXPECT_FALSE(track.started);
    }
}

// A single update of 1 s passes all three moments of the clip, which must still come in order. The
// replay begins inside the end event, yet its own moments wait for the next update.
TEST(HeroBenchAnimation, OneLongUpdateTellsEveryMomentInOrderAndAnEndListenerMayReplay) {
    test_support::LogCapture log;
    TestAnimation animation;
    Strings heard;
    auto& track = animation.TrackOf(TestAnimation::JumpAttack1);
    track.damageDealingFrameEvent.Add([&](battle::Animation&, const battle::EventArgs&) { heard.push_back("strike"); });
    track.activeFrameEndEvent.Add([&](battle::Animation&, const battle::EventArgs&) { heard.push_back("active end"); });
    track.animationEndEvent.Add([&](battle::Animation& sender, const battle::EventArgs&) {
        heard.push_back("end");
        // The first end makes three entries and replays; the second makes six and stops. That
        // gives the two play lines counted at the end.
        if (heard.size() < 6) sender.PlayJumpAttack1();
    });
    animation.PlayJumpAttack1();
    animation.Update(1.0f);
    EXPECT_EQ(heard, (Strings{"strike", "active end", "end"}));
    animation.Update(1.0f);
    EXPECT_EQ(heard, (Strings{"strike", "active end", "end", "strike", "active end", "end"}));
    EXPECT_EQ(log.Count("Animation: play jump attack 1"), 2);
}

TEST(HeroBenchAnimation, SpawnEndsFromConstructionOnEveryUpdateAndAJumpStopsTheFall) {
    test_support::LogCapture log;
    TestAnimation animation;
    int spawnEnds = 0;
    // No play call is needed, as the spawn clip is already running after construction.
    animation.SpawnAnimationEndEvent().Add([&](battle::Animation&, const battle::EventArgs&) { ++spawnEnds; });
    std::vector<int> heardAt;
    for (int update = 1; update <= 5; ++update) {
        animation.Update(0.125f);
        heardAt.push_back(spawnEnds);
    }
    // The 0.3 s clip is over in the third update, at 0.375 s. Its end is then told again in each
    // later update, so a listener has to cope with repeats.
    EXPECT_EQ(heardAt, (std::vector<int>{0, 0, 1, 2, 3}));

    int fallEnds = 0;
    animation.TrackOf(TestAnimation::JumpFall).animationEndEvent.Add(
        [&](battle::Animation&, const battle::EventArgs&) { ++fallEnds; });
    animation.PlayJumpFall();
    animation.Update(0.125f);
    // The fall clip is one update old here and would end in its third. The four updates that
    // follow go well past that, so a count of 0 shows the jump stopped it.
    animation.PlayJump(0);
    for (int i = 0; i < 4; ++i) animation.Update(0.125f);
    EXPECT_EQ(fallEnds, 0);
    EXPECT_FALSE(animation.TrackOf(TestAnimation::JumpFall).started);
    // The die clip has no playback in this double; asking for it throws.
    EXPECT_THROW(animation.PlayDie(), skills::NotImplementedError);
}

// The input flags a frame leaves for the machine, from the keys of that frame.
TEST(HeroBenchInput, FlagsFollowTheKeysOfTheFrame) {
    using Input = HeroStateMachineTestLogic::TestUserInput;
    struct Case {
        const char* name;
        std::vector<KeyFrame> frames;
        std::function<bool(const Input&)> flag;
        std::vector<bool> perFrame;
    };
    const auto run = [](const Input& i) { return i.IsInputRun(); };
    // In the two-arrow row the release frame reads false although the right arrow is still down,
    // and the next frame reads true again. The tap row reads false because the key is already up
    // when Update runs.
    const std::vector<Case> cases = {
        {"a tap leaves dash false", {Tap(KeyCode::LeftControl)}, [](const Input& i) { return i.IsInputDash(); },
         {false}},
        {"A held attacks only in the frame it went down", {Down({KeyCode::A}), {}, {}},
         [](const Input& i) { return i.IsInputAttack(); }, {true, false, false}},
        {"an arrow runs while held", {Down({KeyCode::LeftArrow}), {}, Up({KeyCode::LeftArrow}), {}}, run,
         {true, true, false, false}},
        {"letting go of one of two arrows stops the run for that frame",
         {Down({KeyCode::LeftArrow, KeyCode::RightArrow}), Up({KeyCode::LeftArrow}), {}}, run, {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::engine::Input keyboard;
        Input input(keyboard);
        std::vector<bool> seen;
        for (const KeyFrame& frame : c.frames) {
            testing::Press(keyboard, frame);
            input.Update();
            // The flag is read between Update and LateUpdate, the same point in the frame at which
            // the machine reads it in the bench.
            seen.push_back(c.flag(input));
            input.LateUpdate();
        }
        EXPECT_EQ(seen, c.perFrame);
    }
}

TEST(HeroBenchEvent, OneDeletePressTellsEachBeHitListenerOnceInThatFrame) {
    platform::engine::Input keyboard;
    HeroStateMachineTestLogic::TestEvent event(keyboard);
    std::vector<const void*> first;
    int second = 0;
    event.BeHitEvent().Add([&](const void* source, const battle::EventArgs&) { first.push_back(source); });
    event.BeHitEvent().Add([&](const void*, const battle::EventArgs&) { ++second; });
    // The key goes down, stays down and is let go. Only the first of these frames may tell the
    // listeners, so a held key does not repeat the hit.
    for (const KeyFrame& frame : {Down({KeyCode::Delete}), KeyFrame{}, Up({KeyCode::Delete})}) {
        testing::Press(keyboard, frame);
        event.Update();
        event.LateUpdate();
    }
    // One entry that equals the event double's address checks both the count and the source passed
    // along.
    EXPECT_EQ(first, (std::vector<const void*>{&event}));
    EXPECT_EQ(second, 1);
}

// Dash and jump times of the movement double, with the ends it tells.
TEST(HeroBenchMovement, DashesAndJumpsEndAfterASecondAndADashInAJumpHoldsTheJump) {
    struct Case {
        const char* name;
        std::function<void(HeroStateMachineTestLogic::TestMovement&, int frame)> act;
        int frames;
        Strings heard;  // "<frame>:<end>", frames of 0.25 s from 1
    };
    using Movement = HeroStateMachineTestLogic::TestMovement;
    // Four updates of 0.25 s make the second, so an act in frame 1 ends in frame 4. A dash
    // restarted in frame 3 would end in frame 6, which the row still covers. In the last row the
    // dash runs through frames 2 to 5, and the jump counts again over frames 5 to 8.
    const std::vector<Case> cases = {
        {"a jump falls a second later", [](Movement& m, int f) {
             if (f == 1) {
                 EXPECT_EQ(m.Jump(), 0.5f);
             }
         }, 6,
         {"4:fall"}},
        {"a dash ends a second later", [](Movement& m, int f) { if (f == 1) m.Dash(); }, 6, {"4:dash"}},
        {"a second dash does not restart the first", [](Movement& m, int f) { if (f == 1 || f == 3) m.Dash(); }, 6,
         {"4:dash"}},
        {"a dash in a jump: the jump starts again from 0 in the dash's last update",
         [](Movement& m, int f) {
             if (f == 1) m.Jump();
             if (f == 2) m.Dash();
         },
         10, {"5:dash", "8:fall"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::LogCapture log;
        platform::engine::Input keyboard;
        HeroStateMachineTestLogic::TestEvent event(keyboard);
        // The timing needs no scene object, so the position is null here; the test of moving
        // passes a real one.
        Movement movement(event, nullptr);
        Strings heard;
        int frame = 0;
        event.DashEndEvent().Add([&](const void* source, const battle::EventArgs&) {
            EXPECT_EQ(source, &movement);
            heard.push_back(std::to_string(frame) + ":dash");
        });
        event.FallEndEvent().Add([&](const void*, const battle::EventArgs&) {
            heard.push_back(std::to_string(frame) + ":fall");
        });
        for (frame = 1; frame <= c.frames; ++frame) {
            // Acting before the update lets the frame's own 0.25 s count towards the dash or jump
            // it begins.
            c.act(movement, frame);
            movement.Update(0.25f);
        }
        EXPECT_EQ(heard, c.heard);
    }
}

TEST(HeroBenchMovement, MovesTheScenePositionObject) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene(registry);
    platform::engine::SceneObject& position = scene.CreateObject("Position");
    platform::engine::Input keyboard;
    HeroStateMachineTestLogic::TestEvent event(keyboard);
    HeroStateMachineTestLogic::TestMovement movement(event, &position);
    // This sets the position outright and the next call adds to it: 1 + 0.5 = 1.5 and 2 - 1 = 1.
    movement.ChangePosition({1.0f, 2.0f, 0.0f});
    movement.DisplaceBy({0.5f, -1.0f, 0.0f});
    EXPECT_EQ(position.GetTransform().Position(), (platform::engine::Vector3{1.5f, 1.0f, 0.0f}));
}

TEST(HeroBenchHero, OneJumpChargeIsUsedUpAndRecovered) {
    HeroStateMachineTestLogic::TestHero hero;
    hero.ConsumeJumpCharge();
    // The second use finds no charge and must leave 0. If it went down to -1, the single recovery
    // below would reach just 0 and the hero could not jump.
    hero.ConsumeJumpCharge();
    EXPECT_EQ(hero.RemainingCharge(), 0);
    EXPECT_FALSE(hero.HasEnoughJumpCharge());
    hero.RecoverCharge();
    EXPECT_TRUE(hero.HasEnoughJumpCharge());
}

}  // namespace
}  // namespace devtools
