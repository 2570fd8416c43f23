/*
 * Drives skills of one fighter through hand-stepped updates and checks what their timeline does,
 * mostly by comparing the entries of one shared call log. The fixture hands the frames to a
 * factory definition and casts through the fighter; the tests then call the fighter's update
 * themselves, so expected times follow from the steps taken. Within an update, due frames reach
 * their handlers before triggers are updated, and runners pass in the order of their kinds around
 * both. Since the order of the log is what is asserted, a test that compares the whole log clears
 * the setup entries first, unless they are part of what it checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "skills/engine/Character.h"
#include "skills/engine/EventTrigger.h"
#include "skills/engine/events/EventFrame.h"
#include "support/core/Thrown.h"
#include "support/core/LogCapture.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using test_support::ThrownBy;
using testing::LambdaFrameHandler;
using testing::RecordingModifier;
using testing::RecordingRunner;
using testing::RecordingTrigger;
using testing::SkillTestWorld;
using testing::TestSkill;

// Sound frames refer to their paths, so the paths outlive the frames.
const std::string kSwingSound = "swing";
const std::string kRoarSound = "roar";

constexpr float kStep = 0.02f;

std::unique_ptr<EventFrame> VfxAt(float time) {
    return EventFrame::OfVfx(time, {}, false, false, false, CoordinateOrigin::CasterPosition, {});
}

// Members are built in the order of their declaration, so world has to stay above caster, whose
// initializer adds the fighter to it. SetUp allows only the id "s"; a test that casts under
// another id must allow that one itself.
class SkillTimelineTest : public ::testing::Test {
protected:
    // Casts a skill of the duration with the frames; the factory adds them
    // before the cast, as the battle's factory does.
    std::shared_ptr<TestSkill> Cast(float duration, std::vector<std::unique_ptr<EventFrame>> frames,
                                    float channeling = 0.0f) {
        // The shared pointer keeps the lambda below copyable, which it would not be if it captured
        // a vector of unique_ptr directly.
        auto shared = std::make_shared<std::vector<std::unique_ptr<EventFrame>>>(std::move(frames));
        world.factory->Define("s", [this, duration, channeling, shared] {
            auto skill = world.MakeSkill(duration, channeling, "s");
            for (auto& frame : *shared) skill->AddEventFrame(std::move(frame));
            // The frames were moved out, so this definition can supply them once: a second cast
            // from it would build a skill without frames. Clearing drops the null pointers that
            // the moves left behind, which AddEventFrame would refuse with an exception.
            shared->clear();
            return skill;
        });
        // The downcast is not checked at run time. It relies on "s" being the definition set just
        // above, whose skill comes from MakeSkill.
        return std::static_pointer_cast<TestSkill>(caster->CastSkill("s"));
    }
    // The leading "s" is the name given to MakeSkill, not the id used for casting: a skill defined
    // as "t" but named "s" is found here as well.
    std::vector<std::string> Fired() const { return world.log->Starting("s PlayVfx"); }

    SkillTestWorld world;
    std::shared_ptr<testing::RecordingFighter> caster = world.AddFighter(1, "heroes", {0, 0, 0});
    void SetUp() override { world.AllowCasting(*caster, "s"); }
};

// Elapsed time adds up the 20 ms steps in single precision, so a frame at
// 1.5 s sees 1.4999992 after 75 steps and fires in the 76th.
struct FireTimeCase {
    float frame;
    int firstTick;  // the 20 ms update in which it fires, counting from 1
};

class FrameFireTimeTest : public SkillTimelineTest, public ::testing::WithParamInterface<FireTimeCase> {};

TEST_P(FrameFireTimeTest, AFrameFiresInTheFirstUpdateThatReachesItsTime) {
    std::vector<std::unique_ptr<EventFrame>> frames;
    frames.push_back(VfxAt(GetParam().frame));
    Cast(5.0f, std::move(frames));
    int firedAt = 0;
    // One hundred steps reach 2 s, which is beyond the latest case at 1.5 s and short of the
    // skill's 5 s, so the skill cannot end first. If nothing fires, firedAt stays 0, a value that
    // no case expects.
    for (int tick = 1; tick <= 100 && firedAt == 0; ++tick) {
        caster->Update(kStep);
        if (!Fired().empty()) firedAt = tick;
    }
    EXPECT_EQ(firedAt, GetParam().firstTick);
}

// A frame at 0.03 s is missed by the first step, which reaches 0.02, and caught by the second at
// 0.04, hence update 2. In the same way 1.2333333 s lies between 61 steps (1.22) and 62 steps
// (1.24).
INSTANTIATE_TEST_SUITE_P(Times, FrameFireTimeTest,
                         ::testing::Values(FireTimeCase{0.0f, 1}, FireTimeCase{0.01f, 1}, FireTimeCase{0.03f, 2},
                                           FireTimeCase{0.1f / 3.0f, 2}, FireTimeCase{0.5f, 25},
                                           FireTimeCase{1.2333333f, 62}, FireTimeCase{1.5f, 76}));

// One step of 0.25 s passes both times. The 0.2 s frame fires first although it is due later,
// because it was added last. Both entries show 0.25: a handler sees the elapsed time after the
// whole step, not the time of its frame.
TEST_F(SkillTimelineTest, FramesDueInOneUpdateFireNewestAddedFirst) {
    std::vector<std::unique_ptr<EventFrame>> frames;
    frames.push_back(VfxAt(0.10f));
    frames.push_back(VfxAt(0.20f));
    Cast(5.0f, std::move(frames));
    caster->Update(0.25f);
    EXPECT_EQ(Fired(), (std::vector<std::string>{"s PlayVfx 0.2 at 0.25", "s PlayVfx 0.1 at 0.25"}));
}

// The new frame has time 0 and is already due when the handler adds it at 0.02 s, yet the first
// update leaves it alone. A handler may therefore add frames while the due ones are being worked
// through, without its additions running in the same pass.
TEST_F(SkillTimelineTest, AFrameAddedByAHandlerFiresInALaterUpdate) {
    world.handlers.Register(EventType::PlayAnimation, std::make_unique<LambdaFrameHandler>([](Skill& skill, EventFrame&) {
        skill.AddEventFrame(VfxAt(0.0f));
    }));
    std::vector<std::unique_ptr<EventFrame>> frames;
    frames.push_back(EventFrame::OfPlayAnimation(0.0f, "spin"));
    Cast(5.0f, std::move(frames));

    caster->Update(kStep);
    EXPECT_TRUE(Fired().empty());
    caster->Update(kStep);
    EXPECT_EQ(Fired().size(), 1u);
}

TEST_F(SkillTimelineTest, FramesGoToTheHandlerOfTheirType) {
    std::vector<std::string> handled;
    for (EventType type : {EventType::Move, EventType::Jump, EventType::Teleport, EventType::Buff}) {
        // These handlers stay registered in the world after the vector they refer to is gone, so
        // they must run only while the test body does.
        world.handlers.Register(type, std::make_unique<LambdaFrameHandler>([&handled](Skill&, EventFrame& f) {
            handled.push_back(helpers::EnumToString(f.Type()));
        }));
    }
    std::vector<std::unique_ptr<EventFrame>> frames;
    frames.push_back(EventFrame::OfJump(0.0f, 1, 2.0f, 0.3f, 0.0f, 0.4f, false, false, 0.0f, false));
    frames.push_back(EventFrame::OfMove(0.0f, 2.0f, 0.5f, 0.1f, false, Vector2{}, Vector2{}, "", false, false, false,
                                        nullptr, 10.0f, false));
    frames.push_back(EventFrame::OfSfx(0.0f, kSwingSound, 1.2f));
    Cast(5.0f, std::move(frames));

    caster->Update(kStep);

    // Move comes before Jump although both are due at 0, because it was added later. The sound
    // frame leaves nothing in handled; its effect shows as a call on the environment instead.
    EXPECT_EQ(handled, (std::vector<std::string>{"Move", "Jump"}));
    EXPECT_EQ(world.log->Starting("env PlaySfx"), std::vector<std::string>{"env PlaySfx swing 1.2"});
}

TEST_F(SkillTimelineTest, AFrameWithoutAHandlerIsDroppedWithALog) {
    std::vector<std::unique_ptr<EventFrame>> frames;
    frames.push_back(EventFrame::OfDrag(0.0f, 1.0f, 2.0f, {}));
    frames.push_back(std::make_unique<EventFrame>(static_cast<EventType>(42), 0.0f));
    auto skill = Cast(5.0f, std::move(frames));

    test_support::LogCapture log;
    caster->Update(kStep);
    const std::string text = log.Text();

    // Two causes get two messages: 42 is not a type the skill can process and is printed as a
    // number, while Drag is a known type that merely has no handler here.
    EXPECT_NE(text.find("Skill 'TestSkill' cannot process event of type '42'"), std::string::npos);
    EXPECT_NE(text.find("Skill 'TestSkill' has no handler for event of type 'Drag'"), std::string::npos);
    // Both frames still end up among the processed ones, so neither stays pending.
    EXPECT_EQ(skill->ProcessedEventFrames().size(), 2u);
}

// Registration refuses a second handler instead of replacing the first, and it refuses null. A
// lookup is milder: for a type that has no handler it answers null and does not throw.
TEST_F(SkillTimelineTest, ATypeTakesOneHandler) {
    const auto nothing = [](Skill&, EventFrame&) {};
    world.handlers.Register(EventType::Drag, std::make_unique<LambdaFrameHandler>(nothing));
    EXPECT_EQ(ThrownBy([&] { world.handlers.Register(EventType::Drag, std::make_unique<LambdaFrameHandler>(nothing)); }),
              (test_support::Thrown{"ArgumentError", "Duplicated handler of event type 'Drag'"}));
    EXPECT_EQ(ThrownBy([&] { world.handlers.Register(EventType::Jump, nullptr); }).message, "handler is null");
    EXPECT_EQ(world.handlers.Find(static_cast<EventType>(99)), nullptr);
}

TEST_F(SkillTimelineTest, AddingNoFrameFails) {
    auto skill = world.MakeSkill(1.0f);
    EXPECT_EQ(ThrownBy([&] { skill->AddEventFrame(nullptr); }).message, "Event frame is null");
}

TEST_F(SkillTimelineTest, TriggersHearFramesAddedAndTheCastAndAreUpdatedAfterTheFrames) {
    world.factory->Define("t", [this] {
        auto skill = world.MakeSkill(1.0f, 0.0f, "s");
        // The trigger is added before the frame so that it is there to hear of the addition.
        skill->AddEventTrigger(std::make_unique<RecordingTrigger>("trigger", world.log));
        skill->AddEventFrame(VfxAt(0.0f));
        return skill;
    });
    world.AllowCasting(*caster, "t");
    caster->CastSkill("t");
    caster->Update(kStep);
    // The first two entries come from building the skill and from the cast, before any update. In
    // the update itself the frame's handler logs ahead of the trigger.
    EXPECT_EQ(world.log->Entries(), (std::vector<std::string>{"trigger OnEventFrameAdd Vfx", "trigger OnSkillCasted",
                                                              "s PlayVfx 0 at 0.02", "trigger OnUpdate"}));
}

TEST_F(SkillTimelineTest, TeleportFramesPendingAtTheCastAreAdjustedAndPrepared) {
    int prepared = 0;
    // The second function is the handler's preparation step, which is counted here. The first
    // would run when a frame fires; it is not reached, as no update follows the cast.
    world.handlers.Register(EventType::Teleport,
                            std::make_unique<LambdaFrameHandler>([](Skill&, EventFrame&) {},
                                                                 [&prepared](Skill&, EventFrame&) { ++prepared; }));
    std::vector<std::unique_ptr<EventFrame>> frames;
    for (int i = 0; i < 2; ++i) {
        frames.push_back(EventFrame::OfTeleport(1.0f, TeleportMode::TargetPosition, TeleportSide::Front, 0.5f, nullptr,
                                                Vector2{}, 0.7f, 0.0f, false, 0.0f, 0.0f, 0.0f, false, 0.0f));
    }
    auto skill = Cast(5.0f, std::move(frames));
    // The frames are due at 1 s and no time has passed, so the cast itself has prepared both
    // pending frames.
    EXPECT_EQ(prepared, 2);
    skill->AddEventFrame(EventFrame::OfTeleport(1.0f, TeleportMode::TargetPosition, TeleportSide::Front, 0.5f, nullptr,
                                                Vector2{}, 0.7f, 0.0f, false, 0.0f, 0.0f, 0.0f, false, 0.0f));
    EXPECT_EQ(prepared, 2) << "a frame added after the cast is not prepared";
}

TEST_F(SkillTimelineTest, RunnersAdvanceInTheirKindsOrderAfterTheFrames) {
    auto skill = Cast(5.0f, {});
    for (RunnerKind kind : {RunnerKind::Material, RunnerKind::Spawner, RunnerKind::ForceStopMove,
                            RunnerKind::VfxFollowBone, RunnerKind::Dash, RunnerKind::Drag, RunnerKind::FlyUpward,
                            RunnerKind::MoveUsingSpeed, RunnerKind::CornerJump, RunnerKind::DisableCollider,
                            RunnerKind::MoveTowardDirection, RunnerKind::Jump, RunnerKind::Teleport}) {
        // Each runner is named by the number of its kind and they are added out of order, so the
        // ascending log below shows that the kind decides who goes first, not the order of adding.
        skill->AddRunner(kind, std::make_unique<RecordingRunner>(std::to_string(static_cast<int>(kind)), world.log));
    }
    world.log->Clear();
    caster->Update(kStep);
    EXPECT_EQ(world.log->Entries(),
              (std::vector<std::string>{"0 Update", "1 Update", "2 Update", "3 Update", "4 Update", "5 Update",
                                        "6 Update", "7 Update", "8 Update", "9 Update", "10 Update", "11 Update",
                                        "12 Update"}));
}

// A skill's first runners may come from its own update: a frame's handler
// or a trigger starts them. Each runs from the first of its kind's passes
// that comes after it was added, in that same update.
TEST_F(SkillTimelineTest, RunnersStartedDuringTheFirstUpdateRunFromTheirNextPass) {
    // Starts two runners at its first update; its other calls are logged.
    class StartingTrigger : public RecordingTrigger {
    public:
        // The base class is initialized first and copies the log pointer before the member
        // initializer moves it away. Inside that initializer log means the parameter, which hides
        // the member of the same name.
        StartingTrigger(Skill*& host, std::shared_ptr<testing::CallLog> log)
            : RecordingTrigger("trigger", log), host(host), log(std::move(log)) {}
        // This replaces the recording of the base, so no "trigger OnUpdate" entry appears. Without
        // the started flag each update would add two more runners.
        void OnUpdate(float) override {
            if (started) return;
            started = true;
            host->AddRunner(RunnerKind::ForceStopMove, std::make_unique<RecordingRunner>("trigger's stop", log));
            host->AddRunner(RunnerKind::Dash, std::make_unique<RecordingRunner>("trigger's dash", log));
        }

    private:
        // Refers to the test's own pointer variable, which therefore has to live for as long as
        // the trigger is updated.
        Skill*& host;
        std::shared_ptr<testing::CallLog> log;
        bool started = false;
    };
    world.handlers.Register(EventType::PlayAnimation,
                            std::make_unique<LambdaFrameHandler>([this](Skill& skill, EventFrame&) {
                                skill.AddRunner(RunnerKind::Teleport,
                                                std::make_unique<RecordingRunner>("frame's teleport", world.log));
                                skill.AddRunner(RunnerKind::Jump,
                                                std::make_unique<RecordingRunner>("frame's jump", world.log));
                            }));
    std::vector<std::unique_ptr<EventFrame>> frames;
    frames.push_back(EventFrame::OfPlayAnimation(0.0f, "Attack1"));
    Skill* host = nullptr;
    world.factory->Define("s", [&] {
        auto skill = world.MakeSkill(5.0f, 0.0f, "s");
        // The trigger reads this pointer at its first update, so it has to be set by then; the
        // cast does that by running this definition.
        host = skill.get();
        skill->AddEventTrigger(std::make_unique<StartingTrigger>(host, world.log));
        for (auto& frame : frames) skill->AddEventFrame(std::move(frame));
        return skill;
    });
    world.AllowCasting(*caster, "s");
    caster->CastSkill("s");
    world.log->Clear();

    caster->Update(kStep);
    // When the frame's handler runs, the teleport pass is already over but the jump pass is still
    // to come. Likewise the dash pass is over when the trigger is updated, and the force-stop pass
    // is not. So two of the four runners run now, and all four in the next update, in the order of
    // the passes.
    EXPECT_EQ(world.log->Entries(), (std::vector<std::string>{"frame's jump Update", "trigger's stop Update"}));
    world.log->Clear();
    caster->Update(kStep);
    EXPECT_EQ(world.log->Entries(), (std::vector<std::string>{"frame's teleport Update", "frame's jump Update",
                                                              "trigger's dash Update", "trigger's stop Update"}));
}

TEST_F(SkillTimelineTest, InterruptingStopsTheTimelineAndFadesTheSoundsItPlayed) {
    std::vector<std::unique_ptr<EventFrame>> frames;
    frames.push_back(EventFrame::OfSfx(0.0f, kRoarSound, 1.0f));
    frames.push_back(VfxAt(0.5f));
    // The channeling time of 1 s has hardly begun when the skill is interrupted after one step of
    // 0.02 s, so the later check that channeling is finished can hold only because of the
    // interrupt.
    auto skill = Cast(5.0f, std::move(frames), 1.0f);
    skill->AddEventTrigger(std::make_unique<RecordingTrigger>("trigger", world.log));
    for (RunnerKind kind : {RunnerKind::Jump, RunnerKind::Dash, RunnerKind::ForceStopMove, RunnerKind::Teleport,
                            RunnerKind::Spawner, RunnerKind::Material, RunnerKind::VfxFollowBone}) {
        skill->AddRunner(kind, std::make_unique<RecordingRunner>(std::to_string(static_cast<int>(kind)), world.log));
    }
    caster->Update(kStep);
    world.log->Clear();

    skill->Interrupt();

    // The sequence is part of the contract: two runners hear the interrupt before the trigger and
    // one after it, then the sound fades, and three more runners follow. Seven runners were added
    // but only six log an interrupt.
    EXPECT_EQ(world.log->Entries(),
              (std::vector<std::string>{"10 Interrupt", "8 Interrupt", "trigger OnInterrupt", "1 Interrupt",
                                        "env FadeoutSfx roar", "9 Interrupt", "11 Interrupt", "12 Interrupt"}));
    EXPECT_TRUE(skill->Runners(RunnerKind::Spawner).empty());
    EXPECT_TRUE(skill->Runners(RunnerKind::Material).empty());
    EXPECT_EQ(skill->Runners(RunnerKind::Teleport).size(), 1u);
    EXPECT_TRUE(skill->IsChannelingFinish());

    world.log->Clear();
    const float elapsed = skill->Elapsed();
    // Fifty steps cover 1 s and would pass the frame at 0.5 s. Neither that frame nor the runner
    // still held in the teleport list may log anything, because an interrupted skill no longer
    // advances.
    for (int i = 0; i < 50; ++i) caster->Update(kStep);
    EXPECT_EQ(skill->Elapsed(), elapsed);
    EXPECT_TRUE(world.log->Entries().empty());
}

TEST_F(SkillTimelineTest, RunnersHearOnceThatTheirSkillEnded) {
    class EndRecorder : public SkillRunner {
    public:
        explicit EndRecorder(int& ends) : ends(ends) {}
        void Update(float) override {}
        void OnSkillEnd() override { ++ends; }
        // The count lives in the test, so it can still be read after the skill has dropped its
        // runner.
        int& ends;
    };
    int ends = 0;
    world.AllowCasting(*caster, "s");
    auto skill = Cast(5.0f, {});
    skill->AddRunner(RunnerKind::Dash, std::make_unique<EndRecorder>(ends));
    // This one call goes through two endings of the skill, and the runner must still count one
    // end, not two.
    caster->InterruptSkill("s");  // interrupted, then pre-finished
    EXPECT_EQ(ends, 1);

    // This skill ends by running out instead: one step uses up its 0.02 s, and the shared count
    // goes from 1 to 2.
    auto finishing = Cast(0.02f, {});
    finishing->AddRunner(RunnerKind::Drag, std::make_unique<EndRecorder>(ends));
    caster->Update(kStep);
    EXPECT_EQ(ends, 2);
}

struct DurationCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits
    // and underscores only.
    const char* name;
    float reduce;
    float increase;
    float expected;
};

class SkillDurationTest : public SkillTimelineTest, public ::testing::WithParamInterface<DurationCase> {};

// The reduction is applied before the increase, starting from 2 s. Reducing by 3 gives 0, not -1,
// and a reduction of -1 counts as 0 instead of lengthening the skill to 3.
TEST_P(SkillDurationTest, DurationChangesNeverGoBelowZero) {
    auto skill = world.MakeSkill(2.0f);
    skill->ReduceDurationBy(GetParam().reduce);
    skill->IncreaseDurationBy(GetParam().increase);
    EXPECT_FLOAT_EQ(skill->Duration(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Changes, SkillDurationTest,
                         ::testing::Values(DurationCase{"Reduce", 0.5f, 0.0f, 1.5f},
                                           DurationCase{"NegativeReductionChangesNothing", -1.0f, 0.0f, 2.0f},
                                           DurationCase{"ReductionPastZeroGivesZero", 3.0f, 0.0f, 0.0f},
                                           DurationCase{"Increase", 0.0f, 1.5f, 3.5f},
                                           DurationCase{"NegativeIncreaseAddsNothing", 0.0f, -1.0f, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillTimelineTest, IncreasingTheDurationAsksTheSkillEvenForNothing) {
    class Capped : public TestSkill {
    public:
        using TestSkill::TestSkill;
        // What this hook returns becomes the new duration. The increase of -1 is cut to 0 before
        // the hook is asked, so the duration stays at 2. The increase of 1 proposes 3 s, which the
        // cap turns into 2.5.
        float OnDurationIncreasedBy(float value, float newDuration) override {
            asked.push_back(value);
            return std::min(newDuration, 2.5f);
        }
        std::vector<float> asked;
    };
    Capped skill(world, 2.0f, 0.0f, "capped");
    skill.IncreaseDurationBy(-1.0f);
    skill.IncreaseDurationBy(1.0f);
    EXPECT_EQ(skill.asked, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(skill.Duration(), 2.5f);
}

TEST_F(SkillTimelineTest, ASkillReducedToNothingFinishesAtItsNextUpdate) {
    auto skill = Cast(5.0f, {});
    skill->ReduceDurationBy(10.0f);
    caster->Update(kStep);
    EXPECT_TRUE(caster->GetOngoingSkills().empty());
}

TEST_F(SkillTimelineTest, MovingTheElapsedTimeFiresTheFramesItPasses) {
    std::vector<std::unique_ptr<EventFrame>> frames;
    frames.push_back(VfxAt(1.0f));
    auto skill = Cast(5.0f, std::move(frames));
    // Setting the time to 0.99 skips the wait; the next step brings it to 1.01, past the frame at
    // 1 s.
    skill->AdjustElapsedTo(0.99f);
    caster->Update(kStep);
    EXPECT_EQ(Fired(), std::vector<std::string>{"s PlayVfx 1 at 1.01"});
}

TEST_F(SkillTimelineTest, ThePreFinishRemovesTheCastsBuffsAndListenersOnlyFromLivingFighters) {
    auto ally = world.AddFighter(2, "heroes", {1, 0, 0});
    // Built directly instead of through the world, so that resetting this pointer below can end
    // the fighter before the skill does.
    auto gone = std::make_shared<testing::RecordingFighter>(world.factory, 3, "heroes", world.log);
    auto allyBuff = std::make_shared<RecordingModifier>(ModifierType::Attack, 9.0f, true, "ally-buff", world.log);
    auto goneBuff = std::make_shared<RecordingModifier>(ModifierType::Attack, 9.0f, true, "gone-buff", world.log);
    ally->AddModifier(allyBuff);
    gone->AddModifier(goneBuff);

    auto skill = Cast(0.1f, {});
    skill->AddCharacterAndBuff(allyBuff, *ally);
    skill->AddCharacterAndBuff(goneBuff, *gone);
    bool unlistened = false;
    skill->UnlistenAtPreFinish([&] { unlistened = true; });
    gone.reset();
    world.log->Clear();

    for (int i = 0; i < 10; ++i) caster->Update(kStep);

    EXPECT_TRUE(ally->GetListModifiers().empty());
    // goneBuff still exists and could log a detach, so its absence shows that the skill passed
    // over the fighter that is gone. The ally's buff had 9 s to run and only 0.2 s went by, so its
    // removal comes from the end of the 0.1 s skill.
    EXPECT_EQ(world.log->Entries(), (std::vector<std::string>{"ally-buff OnDetach", "s OnFinish"}));
    EXPECT_TRUE(unlistened);
}

}  // namespace
}  // namespace skills
