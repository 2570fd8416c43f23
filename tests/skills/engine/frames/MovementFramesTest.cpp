/*
 * Runs the frames by which a skill moves its own caster: dashes, jumps, corner jumps and forced
 * stops. A test casts a skill with such a frame and steps the fighter; the runner then calls the
 * recording fighter, its movement and its input, and those calls land as text in one shared log.
 * Assertions compare that text, argument by argument, or read state such as the body box, gravity
 * and animation speed. Much of it is about endings: whatever a frame changed has to be put back
 * when its time is over, when the skill ends first and when it is interrupted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "support/core/Thrown.h"
#include "support/skills/FrameTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FakeFighterEntities;
using testing::FrameTestWorld;

class MovementFramesTest : public ::testing::Test {
protected:
    // Both frame and endFrame are seconds on the skill's clock. The two vectors are the centre and
    // size of the body box during the dash and matter when adjustCollider is set; 0.1 and 7 turn
    // up again in the recorded Dash call.
    std::unique_ptr<EventFrame> MoveFrame(float frame, float distance, float endFrame, bool adjustCollider = false) {
        return world.WithEntities(EventFrame::OfMove(frame, distance, endFrame, 0.1f, adjustCollider,
                                                     Vector2{0.5f, 0.25f}, Vector2{2.0f, 0.5f}, std::string(), false,
                                                     false, false, nullptr, 7.0f, false));
    }
    // Reads the log without emptying it, so counts add up over a test until Clear is called.
    std::vector<std::string> Calls(const std::string& prefix) const { return world.log->Starting(prefix); }

    FrameTestWorld world;
    // Standing at x = 2 gives the corner jump tests unequal distances to the edges of the map: 12
    // to the left and 8 to the right.
    std::shared_ptr<testing::RecordingFighter> fighter = world.AddFighter(1, "heroes", {2, 0, 0});
};

struct DashCase {
    const char* name;
    // The sign is relative to the facing: negative means backward. The recorded Dash carries the
    // distance without it.
    float distance;
    Direction facing;
    std::vector<std::string> calls;
};

class DashBySignedDistanceTest : public MovementFramesTest, public ::testing::WithParamInterface<DashCase> {};

// A backward dash first sends the fighter the other way and then dashes, in that order; facing
// left, backward is MoveRight. A forward dash makes no Move call at all.
TEST_P(DashBySignedDistanceTest, TurnsAgainstTheFacingOnlyForANegativeDistance) {
    const DashCase& c = GetParam();
    fighter->Face(c.facing);
    auto skill = world.MakeSkill(2.0f);
    skill->AddEventFrame(MoveFrame(0.0f, c.distance, 0.5f));
    world.Cast(*fighter, skill);
    // The comparison below is exact, so calls logged while facing and casting must not be in it.
    world.log->Clear();

    FrameTestWorld::Step(*fighter, 0.02f);

    EXPECT_EQ(Calls("fighter 1"), c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Dashes, DashBySignedDistanceTest,
    ::testing::Values(
        DashCase{"BackwardFacingRight", -3.0f, Direction::Right,
                 {"fighter 1 MoveLeft", "fighter 1 Dash 3 0.5 0.1 true false false false 7 false"}},
        DashCase{"BackwardFacingLeft", -3.0f, Direction::Left,
                 {"fighter 1 MoveRight", "fighter 1 Dash 3 0.5 0.1 true false false false 7 false"}},
        DashCase{"ForwardKeepsTheDirection", 3.0f, Direction::Right,
                 {"fighter 1 Dash 3 0.5 0.1 true false false false 7 false"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(MovementFramesTest, DashLastsFromItsFireTimeToItsEndTime) {
    auto skill = world.MakeSkill(2.0f);
    skill->AddEventFrame(MoveFrame(0.25f, 2.0f, 1.0f));
    world.Cast(*fighter, skill);

    FrameTestWorld::Step(*fighter, 0.25f);

    // The end is a point in time and not a length, so the dash lasts 1.0 - 0.25 = 0.75 s.
    EXPECT_EQ(Calls("fighter 1 Dash"), std::vector<std::string>{"fighter 1 Dash 2 0.75 0.1 true false false false 7 false"});
}

TEST_F(MovementFramesTest, DashResizesTheBodyBoxAndPutsItBackWhenItsTimeIsOver) {
    // A reference to the live box, so the reads below see what the dash did to it.
    auto& box = world.entities.GiveBodyBox(1, {0, 1, 3}, {1, 2, 4});
    auto skill = world.MakeSkill(2.0f);
    skill->AddEventFrame(MoveFrame(0.0f, 2.0f, 0.5f, true));
    world.Cast(*fighter, skill);

    // Three updates make 0.375 s, inside the dash; the fourth reaches 0.5 s and puts the box back
    // in that same update.
    FrameTestWorld::Step(*fighter, 0.125f, 3);
    // The frame gives two dimensions; z keeps the box's own values, 3 for the centre and 4 for the
    // size.
    EXPECT_EQ(box.Center(), (Vector3{0.5f, 0.25f, 3}));
    EXPECT_EQ(box.Size(), (Vector3{2.0f, 0.5f, 4}));

    FrameTestWorld::Step(*fighter, 0.125f);
    EXPECT_EQ(box.Center(), (Vector3{0, 1, 3}));
    EXPECT_EQ(box.Size(), (Vector3{1, 2, 4}));
}

// However the dash ends, the box it resized is put back.
struct BoxRestoreCase {
    const char* name;
    float skillDuration;
    float dashEnd;
    bool interrupt;
};

class DashBoxRestoreTest : public MovementFramesTest, public ::testing::WithParamInterface<BoxRestoreCase> {};

TEST_P(DashBoxRestoreTest, PutsTheBoxBack) {
    const BoxRestoreCase& c = GetParam();
    auto& box = world.entities.GiveBodyBox(1, {0, 1, 0}, {1, 2, 0});
    auto skill = world.MakeSkill(c.skillDuration);
    skill->AddEventFrame(MoveFrame(0.0f, 2.0f, c.dashEnd, true));
    world.Cast(*fighter, skill);
    FrameTestWorld::Step(*fighter, 0.125f);

    if (c.interrupt) fighter->InterruptSkill("cast");
    // Runs to 0.625 s in all: past the skill of 0.25 s but short of a dash end at 2 s, so in those
    // cases it is not the dash's own end that restores the box.
    FrameTestWorld::Step(*fighter, 0.125f, 4);

    EXPECT_EQ(box.Center(), (Vector3{0, 1, 0}));
    EXPECT_EQ(box.Size(), (Vector3{1, 2, 0}));
}

// EndNotAfterStart is a dash from 0 to 0: even with no length it may not leave the box resized.
INSTANTIATE_TEST_SUITE_P(Dashes, DashBoxRestoreTest,
                         ::testing::Values(BoxRestoreCase{"Interrupted", 5.0f, 2.0f, true},
                                           BoxRestoreCase{"SkillEndsFirst", 0.25f, 2.0f, false},
                                           BoxRestoreCase{"EndNotAfterStart", 5.0f, 0.0f, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MovementFramesTest, InterruptedDashStopsTheCastersDash) {
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(MoveFrame(0.0f, 2.0f, 1.0f));
    world.Cast(*fighter, skill);
    FrameTestWorld::Step(*fighter, 0.02f);

    fighter->InterruptSkill("cast");

    // The count is exact: an interruption stops the dash once, not again for each part of the
    // skill that ends.
    EXPECT_EQ(Calls("fighter 1 StopDash").size(), 1u);
}

TEST_F(MovementFramesTest, DashFrameWithoutEntityWorldIsRefused) {
    auto skill = world.MakeSkill(2.0f);
    // Built directly and not through MoveFrame, which would attach the entity world.
    skill->AddEventFrame(EventFrame::OfMove(0.0f, 1.0f, 1.0f, 0.0f, false, Vector2{}, Vector2{}, std::string(), false,
                                            false, false, nullptr, 0.0f, false));
    world.Cast(*fighter, skill);

    // Adding the frame and casting the skill both succeed; the refusal comes in the step that
    // fires the frame.
    EXPECT_EQ(test_support::ThrownBy([&] { FrameTestWorld::Step(*fighter, 0.02f); }),
              (test_support::Thrown{"ArgumentError", "Event frame of type 'Move' carries no entity world"}));
}

// Jumps of a frame with count 3, rise 0.3 s and fall 0.4 s, in 20 ms steps:
// the first at the first update, each next one 0.7 s later.
TEST_F(MovementFramesTest, JumpsInARowWaitForTheRiseAndFallOfThePreviousOne) {
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(EventFrame::OfJump(0.0f, 3, 2.0f, 0.3f, 1.5f, 0.4f, false, false, 0.25f, false));
    world.Cast(*fighter, skill);

    std::vector<int> jumpSteps;
    // 0.7 s are 35 steps, hence 1, 36 and 71. The loop runs on past step 106, where a fourth jump
    // would fall if the count of 3 were not kept.
    for (int step = 1; step <= 150; ++step) {
        // Cleared before each step, so that a jump is credited to the step that made it.
        world.log->Clear();
        FrameTestWorld::Step(*fighter, 0.02f);
        if (!Calls("fighter 1 Jump").empty()) jumpSteps.push_back(step);
    }

    EXPECT_EQ(jumpSteps, (std::vector<int>{1, 36, 71}));
}

TEST_F(MovementFramesTest, JumpHandsThePayloadToTheCaster) {
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(EventFrame::OfJump(0.0f, 1, 2.0f, 0.3f, 1.5f, 0.4f, true, false, 0.25f, true));
    world.Cast(*fighter, skill);

    FrameTestWorld::Step(*fighter, 0.02f);

    // The values arrive in the frame's order. Two are left out because they steer the runner and
    // not the jump: the count of 1 and the flag that forbids jumping from the ground.
    EXPECT_EQ(Calls("fighter 1 Jump"), std::vector<std::string>{"fighter 1 Jump 2 0.3 1.5 0.4 true 0.25 true"});
}

TEST_F(MovementFramesTest, JumpDisabledOnGroundDropsEveryJumpOfTheFrame) {
    fighter->SetOnGround(true);
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(EventFrame::OfJump(0.0f, 3, 2.0f, 0.3f, 1.5f, 0.4f, false, true, 0.0f, false));
    world.Cast(*fighter, skill);
    FrameTestWorld::Step(*fighter, 0.02f);

    fighter->SetOnGround(false);
    // These 2 s in the air leave room for the second and third jump, due 0.7 s apart, but the
    // refusal on the ground has dropped them together with the first.
    FrameTestWorld::Step(*fighter, 0.02f, 100);

    EXPECT_TRUE(Calls("fighter 1 Jump").empty());
}

TEST_F(MovementFramesTest, InterruptedJumpStopsRising) {
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(EventFrame::OfJump(0.0f, 1, 2.0f, 0.3f, 1.5f, 0.4f, false, false, 0.0f, false));
    world.Cast(*fighter, skill);
    FrameTestWorld::Step(*fighter, 0.02f);

    // Comes 0.02 s into the skill, long before the 0.3 s rise is over.
    fighter->InterruptSkill("cast");

    EXPECT_EQ(Calls("fighter 1 InterruptJump").size(), 1u);
}

class CornerJumpTest : public MovementFramesTest {
protected:
    // The skill number is text naming the slot to cast after landing. It is parsed when the frame
    // runs, so a bad one passes through here unnoticed.
    std::unique_ptr<EventFrame> CornerFrame(float frame, std::vector<CornerJumpElement> elements,
                                            std::string skillNumber = "2") {
        return world.WithEntities(EventFrame::OfCornerJump(frame, std::move(elements), std::move(skillNumber)));
    }
};

struct CornerCase {
    const char* name;
    Direction facing;
    std::vector<float> thresholds;
    std::vector<std::string> calls;
};

class CornerJumpElementTest : public CornerJumpTest, public ::testing::WithParamInterface<CornerCase> {};

// The caster stands at x = 2 on a map from -10 to 10.
TEST_P(CornerJumpElementTest, JumpsToTheEdgeBehindWithTheFirstElementThatReachesIt) {
    const CornerCase& c = GetParam();
    fighter->Face(c.facing);
    std::vector<CornerJumpElement> elements;
    // In order: threshold, height, rise time and fall time. With the height a quarter of the
    // threshold, the recorded jump tells which element was chosen: 3 stands for 12, and 2 for 8.
    for (float threshold : c.thresholds) elements.emplace_back(threshold, threshold / 4.0f, 0.25f, 0.25f);
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(CornerFrame(0.0f, elements));
    world.Cast(*fighter, skill);
    world.log->Clear();

    FrameTestWorld::Step(*fighter, 0.02f);

    EXPECT_EQ(Calls("fighter 1"), c.calls);
}

// Facing right, the edge behind is at -10, 12 units away: 5 falls short and 12 reaches, equality
// being enough. With {5, 8} none reaches, so the last lends its height and times while the jump
// still spans the full 12. Facing left, the edge behind is at 10, 8 units away.
INSTANTIATE_TEST_SUITE_P(
    Corners, CornerJumpElementTest,
    ::testing::Values(CornerCase{"FacingRightFirstReaching", Direction::Right, {5, 12, 20},
                                 {"fighter 1 MoveLeft", "fighter 1 Jump 3 0.25 12 0.25 false 0 false"}},
                      CornerCase{"FacingRightNoneReachingTakesTheLast", Direction::Right, {5, 8},
                                 {"fighter 1 MoveLeft", "fighter 1 Jump 2 0.25 12 0.25 false 0 false"}},
                      CornerCase{"FacingLeftJumpsRight", Direction::Left, {5, 8, 20},
                                 {"fighter 1 MoveRight", "fighter 1 Jump 2 0.25 8 0.25 false 0 false"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(CornerJumpTest, StretchesTheJumpAnimationFromTheCastToTheLanding) {
    auto skill = world.MakeSkill(5.0f);
    // Rising for 0.5 s and falling for 1 s makes the 1.5 in the sum below; the other 0.5 is the
    // time from the cast to this frame.
    skill->AddEventFrame(CornerFrame(0.5f, {CornerJumpElement(20.0f, 1.0f, 0.5f, 1.0f)}));
    world.Cast(*fighter, skill);

    FrameTestWorld::Step(*fighter, 0.5f);

    // "Skill4" lasts 1 s on the recording fighter: 1 / (0.5 + 1.5).
    EXPECT_FLOAT_EQ(fighter->GetAnimationSpeed(), 0.5f);
}

TEST_F(CornerJumpTest, CastsTheSlotsSkillOnceLandedAndReleasesItThreeUpdatesLater) {
    // Puts a skill in slot 2 of fighter 1, the slot that CornerFrame names by default; its id then
    // shows in the CastSkill call.
    world.entities.Equip(1, 2, "1_1_1002");
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(CornerFrame(0.0f, {CornerJumpElement(20.0f, 1.0f, 0.25f, 0.25f)}));
    world.Cast(*fighter, skill);

    std::vector<std::string> inputs;
    for (int step = 1; step <= 10; ++step) {
        world.log->Clear();
        FrameTestWorld::Step(*fighter, 0.125f);
        // The step number in front fixes when each input was made, as well as the order.
        for (const auto& call : Calls("input 1")) inputs.push_back(std::to_string(step) + " " + call);
    }

    // Landed after 0.5 s (update 4); three updates later, and from then on,
    // the cast is released.
    EXPECT_EQ(inputs, (std::vector<std::string>{"4 input 1 CastSkill 2 1_1_1002", "7 input 1 ReleaseCastSkill 2",
                                                "8 input 1 ReleaseCastSkill 2", "9 input 1 ReleaseCastSkill 2",
                                                "10 input 1 ReleaseCastSkill 2"}));
    // During the jump the animation ran at 1 / (0.25 + 0.25) = 2; after the landing it has its
    // normal speed again.
    EXPECT_FLOAT_EQ(fighter->GetAnimationSpeed(), 1.0f);
}

TEST_F(CornerJumpTest, WaitsForTheGroundBeforeCasting) {
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(CornerFrame(0.0f, {CornerJumpElement(20.0f, 1.0f, 0.25f, 0.25f)}));
    world.Cast(*fighter, skill);
    fighter->SetOnGround(false);
    // One second is twice the length of the jump, so time alone does not start the cast; the
    // fighter must be on the ground too.
    FrameTestWorld::Step(*fighter, 0.125f, 8);
    EXPECT_TRUE(Calls("input 1 CastSkill").empty());

    fighter->SetOnGround(true);
    FrameTestWorld::Step(*fighter, 0.125f);
    EXPECT_EQ(Calls("input 1 CastSkill").size(), 1u);
}

TEST_F(CornerJumpTest, SkillEndingWhileTheCastIsHeldReleasesIt) {
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(CornerFrame(0.0f, {CornerJumpElement(20.0f, 1.0f, 0.25f, 0.25f)}));
    world.Cast(*fighter, skill);
    // Update 5 lies between the cast in update 4 and the release due in update 7, so the input is
    // held when the skill is cut.
    FrameTestWorld::Step(*fighter, 0.125f, 5);
    ASSERT_EQ(Calls("input 1 CastSkill").size(), 1u);
    ASSERT_TRUE(Calls("input 1 ReleaseCastSkill").empty());

    fighter->InterruptSkill("cast");

    // The end of the skill has to release the input at once: there are no further updates of the
    // runner to do it, and the input would stay held.
    EXPECT_EQ(Calls("input 1 ReleaseCastSkill"), std::vector<std::string>{"input 1 ReleaseCastSkill 2"});
}

TEST_F(CornerJumpTest, SkillEndingInTheAirGivesTheAnimationItsSpeedBack) {
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(CornerFrame(0.0f, {CornerJumpElement(20.0f, 1.0f, 0.25f, 0.25f)}));
    world.Cast(*fighter, skill);
    FrameTestWorld::Step(*fighter, 0.125f);
    // Makes sure that the speed was changed at all; without this the last check would hold even if
    // nothing were restored.
    ASSERT_NE(fighter->GetAnimationSpeed(), 1.0f);

    fighter->InterruptSkill("cast");

    EXPECT_FLOAT_EQ(fighter->GetAnimationSpeed(), 1.0f);
}

TEST_F(CornerJumpTest, RefusesFramesItCannotRun) {
    // The two faulty frames lie 0.5 s apart, so each step of 0.25 s meets just one of them.
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(CornerFrame(0.0f, {}, "2"));
    skill->AddEventFrame(CornerFrame(0.5f, {CornerJumpElement(20.0f, 1.0f, 0.5f, 0.5f)}, "two"));
    world.Cast(*fighter, skill);

    EXPECT_EQ(test_support::ThrownBy([&] { FrameTestWorld::Step(*fighter, 0.25f); }),
              (test_support::Thrown{"ArgumentError", "A corner jump frame needs at least one jump element"}));
    // The second step reaches 0.5 s although the first one threw: the time of a failed step still
    // counts.
    EXPECT_EQ(test_support::ThrownBy([&] { FrameTestWorld::Step(*fighter, 0.25f); }),
              (test_support::Thrown{"FormatError", "Corner jump skill number 'two' is not a decimal integer"}));
}

class ForceStopMoveTest : public MovementFramesTest {
protected:
    // A duration of 0 stands for no limit: the stop then lasts until the skill ends.
    void CastStop(float duration, float skillDuration = 5.0f) {
        auto skill = world.MakeSkill(skillDuration);
        skill->AddEventFrame(world.WithEntities(EventFrame::OfForceStopMove(0.0f, duration)));
        world.Cast(*fighter, skill);
    }
    FakeFighterEntities::RecordedMovement& movement() { return world.entities.MovementOf(1); }
};

TEST_F(ForceStopMoveTest, StopsOnceAndGivesGravityBackAfterItsDuration) {
    CastStop(0.5f);

    FrameTestWorld::Step(*fighter, 0.125f, 3);
    EXPECT_FALSE(movement().GravityOn());
    // The exact list shows that a stop with a duration is made once and not repeated. Gravity is
    // read as state, since switching it leaves no entry here.
    EXPECT_EQ(Calls("movement 1"), std::vector<std::string>{"movement 1 ForceStopMove"});

    FrameTestWorld::Step(*fighter, 0.125f);
    EXPECT_TRUE(movement().GravityOn());
    // A timed stop leaves a dash alone, unlike the one without duration.
    EXPECT_TRUE(Calls("fighter 1 StopDash").empty());
}

TEST_F(ForceStopMoveTest, WithoutDurationKeepsStoppingUntilTheSkillEnds) {
    CastStop(0.0f, 0.5f);

    FrameTestWorld::Step(*fighter, 0.125f, 3);
    EXPECT_FALSE(movement().GravityOn());
    // Without a duration all three calls are repeated in each update, so three updates give three
    // of each.
    EXPECT_EQ(Calls("movement 1 ForceStopMove").size(), 3u);
    EXPECT_EQ(Calls("movement 1 DeleteMovingRequest").size(), 3u);
    EXPECT_EQ(Calls("fighter 1 StopDash").size(), 3u);

    // The fourth update reaches the skill's 0.5 s, and the end of the skill is what gives gravity
    // back.
    FrameTestWorld::Step(*fighter, 0.125f);
    EXPECT_TRUE(movement().GravityOn()) << "the skill ended";
}

TEST_F(ForceStopMoveTest, InterruptedSkillGivesGravityBack) {
    CastStop(2.0f);
    FrameTestWorld::Step(*fighter, 0.125f);

    fighter->InterruptSkill("cast");

    EXPECT_TRUE(movement().GravityOn());
    // Ending the stop also resumes the movement it had held up, and does so once.
    EXPECT_EQ(Calls("movement 1 ResumeLastMove").size(), 1u);
}

TEST_F(ForceStopMoveTest, InterruptedBeforeItsFrameFiresTouchesNothing) {
    auto skill = world.MakeSkill(5.0f);
    // Due at 1 s, while the interruption comes at 0.125 s: a stop that never began must not resume
    // anything when its skill ends.
    skill->AddEventFrame(world.WithEntities(EventFrame::OfForceStopMove(1.0f, 2.0f)));
    world.Cast(*fighter, skill);
    FrameTestWorld::Step(*fighter, 0.125f);

    fighter->InterruptSkill("cast");

    EXPECT_TRUE(Calls("movement 1").empty());
}

}  // namespace
}  // namespace skills
