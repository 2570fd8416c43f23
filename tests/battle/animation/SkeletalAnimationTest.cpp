/*
 * Drives a skeletal animation on a small skeleton parsed from JSON and checks the events, name
 * callbacks, time scales and blends that follow. Most tests play a clip and then advance the
 * skeleton itself in 0.02 s steps, because clip completions come from there; a few go through the
 * animation's own Update instead. Typed end events gather in a Heard object and name callbacks in
 * the fixture's calls list, so the two channels can be compared separately. Clips last 0.05 s,
 * which makes the step counts below easy to trace.
 */
#include "battle/animation/SkeletalAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/EngineErrors.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::anim::SkeletonAnimation;
using platform::anim::SkeletonData;

// Two steps reach 0.04 s and three reach 0.06 s, so a 0.05 s clip at time scale 1 completes during
// the third step, with room for rounding on both sides.
constexpr float kStep = 0.02f;

// No routine is ever started by this backend.
class UnusedRunner final : public core::RoutineRunner {
public:
    core::RoutineHandle StartRoutine(core::Routine, bool) override { return {}; }
    void StopRoutine(core::RoutineHandle) override {}
    void PauseAll() override {}
    void ResumeAll() override {}
};

// Each call parses afresh, so two skeletons in one test do not share their data or its mixes.
std::shared_ptr<const SkeletonData> Skeleton(const char* clips) {
    return std::make_shared<const SkeletonData>(SkeletonData::Parse(clips, "test"));
}

// Durations lie between 20 ms steps.
constexpr const char* kMonster = R"({"clips":[
    {"name":"Spawn","duration":0.05},{"name":"Idle","duration":0.05},{"name":"Run","duration":0.05},
    {"name":"Behit","duration":0.05},{"name":"ComboAttack1","duration":0.05},{"name":"Stun","duration":0.05},
    {"name":"Die","duration":0.05}],"defaultMix":0.2})";

// Only SpawnEnd stores the sender; the other handlers record just that they were called, in order.
struct Heard {
    std::vector<std::string> names;
    Animation* sender = nullptr;
    void SpawnEnd(Animation& from, const EventArgs&) { names.push_back("spawn end"), sender = &from; }
    void BeHitEnd(Animation&, const EventArgs&) { names.push_back("be-hit end"); }
    void AttackEnd(Animation&, const EventArgs&) { names.push_back("attack end"); }
};

class SkeletalAnimationTest : public ::testing::Test {
protected:
    // Advances the skeleton directly, bypassing SkeletalAnimation::Update, so what is heard comes
    // from the skeleton's own completions.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) skeleton.Advance(kStep);
    }
    // Starts and ends go into the same list, so their interleaving is checked too. The callbacks
    // capture the fixture, which outlives the animation declared in the test body.
    void Record(SkeletalAnimation& animation) {
        animation.Listen([this](const std::string& n) { calls.push_back("start " + n); },
                         [this](const std::string& n) { calls.push_back("end " + n); });
    }

    SkeletonAnimation skeleton{Skeleton(kMonster)};
    UnusedRunner runner;
    std::vector<std::string> calls;
};

TEST_F(SkeletalAnimationTest, CompletionsRaiseTheirEventsThenTheNameCallback) {
    SkeletalAnimation animation(skeleton, runner, {});
    Heard heard;
    animation.ListenToSpawnAnimationEnd(AnimationListener(&heard, &Heard::SpawnEnd));
    animation.ListenToBeHitAnimationEnd(AnimationListener(&heard, &Heard::BeHitEnd));
    animation.ListenToComboAttack1AnimationEnd(AnimationListener(&heard, &Heard::AttackEnd));
    Record(animation);
    animation.PlaySpawn();
    // Each clip gets its three steps to complete before the next is played; otherwise the next
    // play would cut it short and the lists would show something else.
    Steps(3);
    animation.PlayBeHit();
    Steps(3);
    animation.PlayComboAttack1();
    Steps(3);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"spawn end", "be-hit end", "attack end"}));
    EXPECT_EQ(heard.sender, &animation);
    EXPECT_EQ(calls, (std::vector<std::string>{"start Spawn", "end Spawn", "start Behit", "end Behit", "start ComboAttack1",
                                               "end ComboAttack1"}));
    EXPECT_TRUE(skeleton.flipX);
}

TEST_F(SkeletalAnimationTest, ScaleTimesAddToTheTimeScaleAndBonusesWaitForTheNextStart) {
    skeleton.timeScale = 1.0f;
    SkeletalAnimation animation(skeleton, runner, {{"Run", 1.2f}});
    animation.PlayRun();
    EXPECT_FLOAT_EQ(skeleton.timeScale, 1.2f);
    // The bonus is added to the clip's scale rather than multiplied with it: 1.2 + 0.3 gives the
    // 1.5 expected below, where a product would give 1.56.
    animation.AdjustAnimationSpeed("Run", 0.3f);
    EXPECT_FLOAT_EQ(skeleton.timeScale, 1.2f) << "not until Run starts again or PlayRun";
    Record(animation);
    animation.PlayRun();
    // Playing Run again must not add the bonus a second time, which would give 1.8.
    animation.PlayRun();
    EXPECT_FLOAT_EQ(skeleton.timeScale, 1.5f);
    EXPECT_TRUE(calls.empty()) << "Run already plays: nothing starts";
    // A name without a clip has to be accepted without an exception.
    animation.AdjustAnimationSpeed("Nothing", 1.0f);
}

TEST_F(SkeletalAnimationTest, MissingClipsChangeNothing) {
    SkeletalAnimation animation(skeleton, runner, {});
    Record(animation);
    animation.PlayStun();
    // The odd value is a marker: a play that touched the time scale before finding the clip
    // missing would overwrite it.
    skeleton.timeScale = 0.7f;
    // Drops the start of Stun, so the list shows only what the missing clip causes.
    calls.clear();
    animation.PlayWindcardAnimation("Roar");
    EXPECT_EQ(animation.CurrentAnimationName(), "Stun");
    EXPECT_FLOAT_EQ(skeleton.timeScale, 0.7f);
    EXPECT_TRUE(calls.empty());
    // An unknown clip reports one second rather than zero.
    EXPECT_FLOAT_EQ(animation.Duration("Roar"), 1.0f);
    EXPECT_FLOAT_EQ(animation.Duration("Stun"), 0.05f);
    EXPECT_FALSE(animation.IsAnimationExisted("Roar"));

    SkeletonAnimation plain(Skeleton(R"({"clips":[{"name":"Idle","duration":1}]})"));
    SkeletalAnimation withoutRun(plain, runner, {});
    withoutRun.PlayRun();
    EXPECT_EQ(withoutRun.CurrentAnimationName(), "") << "no Run clip: nothing plays";
    // This JSON names no defaultMix, so the lookup yields 0. Building the animation must also cope
    // with a skeleton that lacks both clips.
    EXPECT_FLOAT_EQ(plain.State().Mix("Die", "Spawn"), 0.0f) << "no mix entry without the clips, the default";
}

TEST_F(SkeletalAnimationTest, DieToSpawnHasNoBlend) {
    SkeletalAnimation animation(skeleton, runner, {});
    // The skeleton's default mix is 0.2, so this 0 has to come from an entry made for this pair
    // while the animation was built. The next line shows that other pairs into Spawn keep the
    // default.
    EXPECT_FLOAT_EQ(skeleton.State().Mix("Die", "Spawn"), 0.0f);
    EXPECT_FLOAT_EQ(skeleton.State().Mix("Idle", "Spawn"), 0.2f);
}

TEST_F(SkeletalAnimationTest, PauseThenIdleRestoresTheTimeScaleFirst) {
    SkeletalAnimation animation(skeleton, runner, {});
    animation.PlayStun();
    skeleton.timeScale = 0.8f;
    // Pausing sets the scale to 0 and has to remember the 0.8, which the next play puts back
    // before it does anything else.
    animation.PauseAnimation();
    EXPECT_FLOAT_EQ(skeleton.timeScale, 0.0f);
    animation.PlayIdle();
    EXPECT_FLOAT_EQ(skeleton.timeScale, 0.8f);
    EXPECT_EQ(animation.CurrentAnimationName(), "Stun") << "Stun has not completed: Idle is queued";
    // At scale 0.8 a step adds 0.016 s, so three steps reach 0.048 s and the fourth reaches 0.064
    // s, past the 0.05 s loop end where the queued Idle may take over.
    Steps(4);
    EXPECT_EQ(animation.CurrentAnimationName(), "Idle") << "at the end of Stun's loop";

    animation.PauseAnimation();
    animation.UnpauseAnimation();
    EXPECT_FLOAT_EQ(skeleton.timeScale, 1.0f) << "Idle's origin, set when it started";
}

TEST_F(SkeletalAnimationTest, LoopsCallTheEndEveryLoopAndQueuedClipsRaiseNothing) {
    SkeletalAnimation animation(skeleton, runner, {});
    Heard heard;
    animation.ListenToSpawnAnimationEnd(AnimationListener(&heard, &Heard::SpawnEnd));
    // An earlier pair of callbacks must not keep the pair added by Record from being called.
    animation.Listen([](const std::string&) {}, [](const std::string&) {});
    Record(animation);
    animation.PlayStun();
    // Nine steps are 0.18 s. Loops end at 0.05, 0.10 and 0.15 s, which makes three ends but a
    // single start.
    Steps(9);
    EXPECT_EQ(calls, (std::vector<std::string>{"start Stun", "end Stun", "end Stun", "end Stun"}));

    calls.clear();
    animation.PlayBeHit();
    animation.QueueAnimation(std::string("Spawn"));
    // 0.4 s leaves time for BeHit and then the queued Spawn to run through, so the silence about
    // Spawn is not for lack of steps.
    Steps(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"start Behit", "end Behit"}));
    EXPECT_TRUE(heard.names.empty()) << "a queued spawn completing raises no spawn end";
}

// A stun landing while the fighter still spawns replaces the spawn clip:
// the spawn ends there (once), or the state machine would wait for it for
// good. A spawn that completes raises its end once, not again when the next
// clip replaces it.
TEST_F(SkeletalAnimationTest, ASpawnCutShortByAnotherClipEndsOnce) {
    SkeletalAnimation animation(skeleton, runner, {});
    Heard heard;
    animation.ListenToSpawnAnimationEnd(AnimationListener(&heard, &Heard::SpawnEnd));
    animation.PlaySpawn();
    // Spawn stands at 0.02 s of its 0.05 s when Stun replaces it.
    Steps(1);
    animation.PlayStun();
    // These 0.18 s lie within the default 0.2 s blend out of Spawn, while the old clip might still
    // reach its end. That must not raise a second spawn end.
    Steps(9);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"spawn end"}));

    heard.names.clear();
    animation.PlaySpawn();
    // 0.08 s lets this Spawn complete by itself, so its one event has already been raised when
    // Idle comes in.
    Steps(4);
    animation.PlayIdle();
    Steps(4);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"spawn end"}));
}

TEST_F(SkeletalAnimationTest, TheSkeletonMovesInBattleStepsNotSceneFrames) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene(registry);
    SkeletonAnimation& body = scene.CreateObject("Slime").AddComponent<SkeletonAnimation>(Skeleton(kMonster));
    SkeletalAnimation animation(body, runner, {});
    Heard heard;
    animation.ListenToBeHitAnimationEnd(AnimationListener(&heard, &Heard::BeHitEnd));
    animation.PlayBeHit();
    // Ten frames are 0.2 s, four times the clip's length, so any advance by the scene would have
    // raised the end.
    for (int frame = 0; frame < 10; ++frame) scene.Update(kStep);
    EXPECT_TRUE(heard.names.empty()) << "the scene's frames leave it to the battle";
    for (int step = 0; step < 3; ++step) animation.Update(kStep);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"be-hit end"}));
}

TEST_F(SkeletalAnimationTest, HeroOnlyMovesThrowAndFrameEventsAreAccepted) {
    SkeletalAnimation animation(skeleton, runner, {});
    EXPECT_THROW(animation.PlayDash(), skills::NotImplementedError);
    EXPECT_THROW(animation.PlayComboAttack2(), skills::NotImplementedError);
    EXPECT_THROW(animation.CurrentAnimationNames(), skills::NotImplementedError);
    EXPECT_THROW(animation.SkipFramesOfCurrentPlayingAnimation(3), skills::NotImplementedError);
    Heard heard;
    // Subscribing is accepted although no call is expected or checked; the calls that follow
    // likewise pass by not throwing.
    animation.ListenToComboAttack1DamageDealingFrame(AnimationListener(&heard, &Heard::AttackEnd));
    animation.Freeze(5);
    animation.Update(kStep);
    animation.PlayShackle();
    animation.AdjustAllAnimationSpeed(2.0f);
    animation.AdjustCurrentAnimationSpeed(2.0f);
    animation.JumpToFrame(3);
    animation.PlayIdle();
    animation.JumpToFrame(3);
    // Frame 3 at 30 frames per second is 0.1 s. This is track time, which may exceed the 0.05 s
    // length of the clip because it is not wrapped to the loop.
    EXPECT_FLOAT_EQ(skeleton.State().GetCurrent(0)->trackTime, 0.1f);
}

}  // namespace
}  // namespace battle
