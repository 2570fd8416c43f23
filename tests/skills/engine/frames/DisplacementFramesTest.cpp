/*
 * Runs event frames that displace fighters: moves toward a target, accelerating moves, flights
 * back up and drags of an enemy. A test gives a skill one frame, casts it on the caster and then
 * steps that fighter by chosen times; the frame fires and its runner advances inside those steps.
 * Results are read from positions, facing, gravity, tilt and the call log that the fighters of one
 * FrameTestWorld share. The log keeps growing, so a test that checks for calls first clears the
 * ones its own set-up made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/Drags.h"
#include "skills/engine/frames/Moves.h"
#include "support/skills/FrameTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FrameTestWorld;
using Tiers = Moves::MoveTowardDirection::Tiers;

// A skill aiming at a fixed point, that lets tests reach the runners it
// starts.
class AimedSkill : public testing::TestSkill {
public:
    AimedSkill(FrameTestWorld& world, Vector3 target, Vector3 direction)
        : TestSkill(world, 5.0f, 0.0f, "aimed"), target(target), direction(direction) {}

    // Target and direction stay the same wherever the caster has got to, so the tier, speed and
    // time chosen can be worked out by hand.
    Vector3 TargetPosition(bool) override { return target; }
    Vector3 DirectionTowardTarget(bool) override { return direction; }
    void OnMoveTowardDirection(EventFrame&, SkillRunner& runner) override {
        move = static_cast<Moves::MoveTowardDirection*>(&runner);
    }
    // Sets the delay from inside the start hook, so flyDelay has to be given before the frame
    // fires; a later change is not picked up.
    void OnFlyUpward(EventFrame&, SkillRunner& runner) override {
        static_cast<Moves::FlyUpward&>(runner).AdjustDelayFly(flyDelay);
    }

    // Does not own the runner. It stays null until the frame fires, which is why a test asserts it
    // before reading through it.
    Moves::MoveTowardDirection* move = nullptr;
    float flyDelay = 0.0f;

private:
    Vector3 target;
    Vector3 direction;
};

class DisplacementFramesTest : public ::testing::Test {
protected:
    // The caster's x after each of the updates.
    std::vector<float> XAfterUpdates(float dt, int updates) {
        std::vector<float> xs;
        for (int i = 0; i < updates; ++i) {
            FrameTestWorld::Step(*caster, dt);
            // Sampled after the step, so xs[i] is the place reached after (i + 1) * dt seconds.
            xs.push_back(caster->Position().x);
        }
        return xs;
    }
    static std::unique_ptr<EventFrame> TowardFrame(Tiers speed, Tiers duration, Tiers distance, bool untilTarget,
                                                   bool bySpeed) {
        // The first name is the animation played when the move ends; the second is the one that
        // holds it back for as long as it plays.
        return EventFrame::OfMoveTowardTarget(0.0f, speed, duration, distance, untilTarget, bySpeed, false,
                                              std::string("Land"), std::string("Hurt"));
    }

    // Declared before the caster, whose initialiser uses it: members are built in the order of
    // their declaration.
    FrameTestWorld world;
    // The y of 1 is the spawn height that the upward flights return to.
    std::shared_ptr<testing::RecordingFighter> caster = world.AddFighter(1, "heroes", {0, 1, 0});
};

struct TierCase {
    const char* name;
    // Distances, one for each tier; a 0 marks a tier that is not in use.
    Tiers thresholds;
    float distance;
    int tier;
};

class TierIndexTest : public ::testing::TestWithParam<TierCase> {};

// Index counts from 0 and gives the first threshold not below the distance: with {3, 6, 9}, 4
// passes over 3 and stops at 6, index 1, and 6 itself still belongs there. A distance beyond every
// threshold takes the last tier, or the first one if the last is 0.
TEST_P(TierIndexTest, ChoosesTheFirstTierThatReachesTheTarget) {
    EXPECT_EQ(Moves::MoveTowardDirection::Index(GetParam().thresholds, GetParam().distance), GetParam().tier);
}

// The generator makes these names part of the test names, so they must be unique in the suite and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Tiers, TierIndexTest,
                         ::testing::Values(TierCase{"Near", {3, 6, 9}, 2, 0}, TierCase{"Middle", {3, 6, 9}, 4, 1},
                                           TierCase{"OnAThreshold", {3, 6, 9}, 6, 1},
                                           TierCase{"BeyondAllTakesTheLast", {3, 6, 9}, 10, 2},
                                           TierCase{"BeyondWithAnUnusedLastTakesTheFirst", {3, 6, 0}, 10, 0},
                                           TierCase{"UnusedTiersAreSkipped", {0, 6, 9}, 2, 1}),
                         [](const auto& info) { return info.param.name; });

struct TowardCase {
    const char* name;
    Tiers speed;
    Tiers duration;
    bool untilTarget;
    bool bySpeed;
    float chosenSpeed;
    float chosenDuration;
};

// Takes its parameter through WithParamInterface because the fixture already derives from
// ::testing::Test; TestWithParam would bring in a second Test base.
class MoveTowardTargetTest : public DisplacementFramesTest, public ::testing::WithParamInterface<TowardCase> {};

// Tiers (3, 6, 9) with the target 4 units to the right: tier 2.
TEST_P(MoveTowardTargetTest, ChoosesSpeedAndTimeByTheMoveKind) {
    const TowardCase& c = GetParam();
    auto skill = std::make_shared<AimedSkill>(world, Vector3{4, 1, 0}, Vector3{1, 0, 0});
    skill->AddEventFrame(TowardFrame(c.speed, c.duration, {3, 6, 9}, c.untilTarget, c.bySpeed));
    world.Cast(*caster, skill);

    // One step is enough, as speed and time are chosen when the frame at 0 fires.
    FrameTestWorld::Step(*caster, 0.2f);

    ASSERT_NE(skill->move, nullptr);
    EXPECT_FLOAT_EQ(skill->move->ChosenSpeed(), c.chosenSpeed);
    EXPECT_FLOAT_EQ(skill->move->ChosenDuration(), c.chosenDuration);
}

// Without flags the middle tier is used as it stands. By time, the speed is distance over time: 4
// / 0.5 = 8. By speed, the time runs to a threshold: at speed 10 to the one at 6, 6 / 10 = 0.6 s.
// At speed 2 the tier's 1 s covers 2 units, so the move ends at 3, after 3 / 2 = 1.5 s. A zero
// time or speed in the chosen tier gives 0 for both.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MoveTowardTargetTest,
    ::testing::Values(TowardCase{"TiersAsGiven", {5, 7, 9}, {1, 2, 3}, false, false, 7, 2},
                      TowardCase{"ReachByTime", {5, 7, 9}, {0.2f, 0.5f, 1}, true, false, 8, 0.5f},
                      TowardCase{"ReachBySpeedEndsOnTheNextThreshold", {10, 10, 10}, {1, 1, 1}, true, true, 10, 0.6f},
                      TowardCase{"ReachBySpeedOutOfTimeStopsShort", {10, 2, 10}, {1, 1, 1}, true, true, 2, 1.5f},
                      TowardCase{"ReachByTimeWithoutTimeStaysPut", {5, 7, 9}, {1, 0, 1}, true, false, 0, 0},
                      TowardCase{"ReachBySpeedWithoutSpeedStaysPut", {5, 0, 9}, {1, 1, 1}, true, true, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(DisplacementFramesTest, MoveTowardTargetReachingBySpeedMovesToTheThresholdThenPlaysItsAnimation) {
    auto skill = std::make_shared<AimedSkill>(world, Vector3{4, 1, 0}, Vector3{1, 0, 0});
    skill->AddEventFrame(TowardFrame({10, 10, 10}, {1, 1, 1}, {3, 6, 9}, true, true));
    world.Cast(*caster, skill);

    // Speed 10 in steps of 0.2 s goes 2, 4, 6: the end is the threshold at 6 and not the target at
    // 4, and the fourth update adds nothing.
    const std::vector<float> xs = XAfterUpdates(0.2f, 4);

    EXPECT_FLOAT_EQ(xs[2], 6.0f);
    EXPECT_FLOAT_EQ(xs[3], 6.0f);
    EXPECT_EQ(world.log->Starting("fighter 1 PlayAnimation"), std::vector<std::string>{"fighter 1 PlayAnimation Land"});
}

TEST_F(DisplacementFramesTest, MoveTowardTargetHoldsItsEndAnimationWhileTheSkipAnimationPlays) {
    caster->PlayAnimation("Hurt");
    auto skill = std::make_shared<AimedSkill>(world, Vector3{4, 1, 0}, Vector3{1, 0, 0});
    skill->AddEventFrame(TowardFrame({10, 10, 10}, {0.2f, 0.2f, 0.2f}, {3, 6, 9}, false, false));
    world.Cast(*caster, skill);
    // Drops the set-up's own PlayAnimation call, which the check for an empty list would find.
    world.log->Clear();
    // The move lasts 0.2 s, so it is over early in these three updates and its end animation is
    // already waiting.
    FrameTestWorld::Step(*caster, 0.2f, 3);
    EXPECT_TRUE(world.log->Starting("fighter 1 PlayAnimation").empty());

    // Replacing the skip animation is what lets the waiting one play.
    caster->PlayAnimation("Idle");
    world.log->Clear();
    FrameTestWorld::Step(*caster, 0.2f, 2);
    EXPECT_EQ(world.log->Starting("fighter 1 PlayAnimation"), std::vector<std::string>{"fighter 1 PlayAnimation Land"});
}

TEST_F(DisplacementFramesTest, MoveUsingSpeedAcceleratesUpToItsMaximum) {
    auto skill = world.MakeSkill(5.0f);
    // The speed starts at 2, gains 10 a second up to 6, and the move is to cover 2 units.
    skill->AddEventFrame(EventFrame::OfMoveUsingSpeed(0.0f, std::string("Run"), false, 10.0f, 2.0f, 6.0f, 2.0f, 0.0f));
    world.Cast(*caster, skill);

    const std::vector<float> xs = XAfterUpdates(0.1f, 7);

    // The speed rises before the step is taken: 2 + 10 * 0.1 = 3 gives 0.3 in the first update,
    // and 6 * 0.1 from the fourth on. Four updates make 1.8, short of 2, so a fifth runs in full:
    // the last step is not cut to the distance.
    const std::vector<float> steps{0.3f, 0.4f, 0.5f, 0.6f, 0.6f};
    float previous = 0.0f;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_NEAR(xs[i] - previous, steps[i], 1e-5f) << "update " << i + 1;
        previous = xs[i];
    }
    EXPECT_FLOAT_EQ(xs[6], xs[4]) << "2.4 units covered: the move is over";
}

TEST_F(DisplacementFramesTest, MoveUsingSpeedTurnsRoundFirstAndWaitsForItsDelay) {
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(EventFrame::OfMoveUsingSpeed(0.0f, std::string("Turn"), true, 0.0f, 4.0f, 4.0f, 1.0f, 0.2f));
    world.Cast(*caster, skill);

    const std::vector<float> xs = XAfterUpdates(0.1f, 3);

    EXPECT_EQ(caster->FacingDirection(), -1.0f);
    EXPECT_EQ(world.log->Starting("fighter 1 PlayAnimation"), std::vector<std::string>{"fighter 1 PlayAnimation Turn"});
    EXPECT_FLOAT_EQ(xs[0], 0.0f);
    // The second update reaches the 0.2 s delay and already moves 4 * 0.1 = 0.4, to the left
    // because the caster has turned.
    EXPECT_NEAR(xs[1], -0.4f, 1e-5f);
    EXPECT_NEAR(xs[2], -0.8f, 1e-5f);
}

TEST_F(DisplacementFramesTest, FlyUpwardRisesBackToTheSpawnHeight) {
    auto skill = std::make_shared<AimedSkill>(world, Vector3{}, Vector3{});
    skill->flyDelay = 0.25f;
    skill->AddEventFrame(EventFrame::OfFlyUpward(0.25f, 0.5f));
    world.Cast(*caster, skill);
    FrameTestWorld::Step(*caster, 0.125f);
    // Put down before the frame at 0.25 s fires: from -1 to the spawn height 1 there are 2 units
    // to rise in 0.5 s.
    caster->Place({0, -1, 0});

    std::vector<float> ys;
    for (int i = 0; i < 7; ++i) {
        FrameTestWorld::Step(*caster, 0.125f);
        ys.push_back(caster->Position().y);
    }

    // Fired at the second update; it rises from the update at which its own
    // clock reaches the 0.25 s delay, 4 units a second.
    EXPECT_EQ(ys, (std::vector<float>{-1, -0.5f, 0, 0.5f, 1, 1, 1}));
}

TEST_F(DisplacementFramesTest, FlyUpwardWithoutDurationRisesInOneStep) {
    auto skill = world.MakeSkill(5.0f);
    skill->AddEventFrame(EventFrame::OfFlyUpward(0.25f, 0.0f));
    world.Cast(*caster, skill);
    FrameTestWorld::Step(*caster, 0.125f);
    caster->Place({0, -3, 0});

    // With a duration of 0 the whole 4 units from -3 are covered in the update that fires the
    // frame.
    FrameTestWorld::Step(*caster, 0.125f);

    EXPECT_EQ(caster->Position().y, 1.0f);
}

class DragTest : public DisplacementFramesTest {
protected:
    void CastDrag(float duration, float skillDuration = 5.0f) {
        auto skill = world.MakeSkill(skillDuration);
        skill->AddEventFrame(world.WithEntities(EventFrame::OfDrag(0.0f, duration, 3.0f, Vector2{2.0f, 0.5f})));
        world.Cast(*caster, skill);
    }
    // Read from the scene object, so the enemy has to be a SceneFighter.
    float Tilt() const { return enemy->SceneObject()->GetTransform().LocalRotationZ(); }
    bool EnemyGravityOn() { return world.entities.MovementOf(2).GravityOn(); }

    std::shared_ptr<testing::SceneFighter> enemy = world.AddSceneFighter(2, "monsters", {1, 1, 0});
};

// The caster is at (0, 1) and the offset is (2, 0.5). Facing right its x is negated, giving (-2,
// 1.5); facing left it is used as given, (2, 1.5). The enemy is placed anew while held, so turning
// the caster swings it to the other side.
TEST_F(DragTest, HoldsTheEnemyAtTheMirroredOffsetAndLetsItGoAfterTheDuration) {
    CastDrag(0.5f);

    FrameTestWorld::Step(*caster, 0.125f);
    EXPECT_EQ(enemy->Position(), (Vector3{-2, 1.5f, 0}));
    EXPECT_FALSE(EnemyGravityOn());
    EXPECT_EQ(Tilt(), -21.0f) << "both face right";

    caster->Face(Direction::Left);
    FrameTestWorld::Step(*caster, 0.125f);
    EXPECT_EQ(enemy->Position(), (Vector3{2, 1.5f, 0})) << "the offset is given facing left";

    // Five updates make 0.625 s, past the drag's 0.5 s.
    FrameTestWorld::Step(*caster, 0.125f, 3);
    EXPECT_TRUE(EnemyGravityOn());
    EXPECT_EQ(Tilt(), 0.0f);
}

TEST_F(DragTest, EnemyFacingTheOtherWayIsNotTilted) {
    enemy->Face(Direction::Left);
    CastDrag(0.5f);

    FrameTestWorld::Step(*caster, 0.125f);

    EXPECT_EQ(Tilt(), 0.0f);
}

TEST_F(DragTest, HolyEnemyBreaksFreeAndStripsTheCastersHeals) {
    auto heal = std::make_shared<testing::RecordingModifier>(ModifierType::Hp, 5.0f, true, "heal", world.log);
    auto instant = std::make_shared<testing::RecordingModifier>(ModifierType::InstantHp, 5.0f, true, "instant", world.log);
    caster->AddModifier(heal);
    caster->AddModifier(instant);
    CastDrag(2.0f);
    FrameTestWorld::Step(*caster, 0.125f);

    enemy->AddModifier(std::make_shared<testing::RecordingModifier>(ModifierType::Holy, 5.0f, true, "holy", world.log));
    // Following would now put the enemy at 5 - 2 = 3, so finding it still at -2 shows that it
    // broke free before this update could move it.
    caster->Place({5, 1, 0});
    FrameTestWorld::Step(*caster, 0.125f);

    EXPECT_EQ(enemy->Position(), (Vector3{-2, 1.5f, 0})) << "not moved again";
    EXPECT_TRUE(EnemyGravityOn());
    // Both kinds of heal are gone, Hp as well as InstantHp.
    EXPECT_TRUE(caster->GetListModifiers().empty());
}

// However the skill ends, the enemy gets its gravity and its pose back.
struct DragEndCase {
    const char* name;
    float skillDuration;
    bool interrupt;
    bool casterKilled;
};

class DragEndTest : public DragTest, public ::testing::WithParamInterface<DragEndCase> {};

TEST_P(DragEndTest, LetsTheEnemyGo) {
    const DragEndCase& c = GetParam();
    // The drag's own 5 s are not reached in any case, so the release has to come from the end of
    // the skill.
    CastDrag(5.0f, c.skillDuration);
    FrameTestWorld::Step(*caster, 0.125f);

    if (c.interrupt) caster->InterruptSkill("cast");
    if (c.casterKilled) caster->InterruptOngoingSkills();
    // The skill of 0.25 s ends in the first of these two updates; in the other cases they show
    // that nothing takes hold of the enemy again.
    FrameTestWorld::Step(*caster, 0.125f, 2);

    EXPECT_TRUE(EnemyGravityOn());
    EXPECT_EQ(Tilt(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Ends, DragEndTest,
                         ::testing::Values(DragEndCase{"SkillFinished", 0.25f, false, false},
                                           DragEndCase{"Interrupted", 5.0f, true, false},
                                           DragEndCase{"CasterKilled", 5.0f, false, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DragTest, FindingNobodyHoldsNobody) {
    enemy->Place({8, 1, 0});
    CastDrag(0.5f);

    // Six updates run past the drag's 0.5 s as well, so the letting go is also shown to touch
    // nobody.
    FrameTestWorld::Step(*caster, 0.125f, 6);

    EXPECT_EQ(enemy->Position(), (Vector3{8, 1, 0}));
    EXPECT_TRUE(world.log->Starting("movement").empty());
}

}  // namespace
}  // namespace skills
