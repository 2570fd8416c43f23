/*
 * Flies a motionless test shot along each kind of trajectory and compares its path with values
 * worked out by hand. TrajectoryTest builds the shot, hands it a flight through SetTrajectory and
 * advances it with fixed time steps; the flight's own speed, angle or bounce count is then read
 * beside the shot's position. The later tests cover the way to a flight: text is decoded into a
 * config, and the trajectory type together with that config selects the class. They also fix what
 * happens when the config is null, of the wrong type or not valid JSON.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/records/DamageConfigs.h"
#include "skills/kinds/projectiles/DefaultRangerProjectile.h"
#include "skills/kinds/trajectories/BallTrajectory.h"
#include "skills/kinds/trajectories/CannonTrajectory.h"
#include "skills/kinds/trajectories/CircularTrajectory.h"
#include "skills/kinds/trajectories/JumpTrajectory.h"
#include "skills/kinds/trajectories/SpiralTrajectory.h"
#include "skills/kinds/trajectories/StandstillTrajectory.h"
#include "skills/kinds/trajectories/TrajectoryUtils.h"
#include "support/core/Thrown.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using test_support::Thrown;
using test_support::ThrownBy;

// Seconds per update, so 25 steps make 0.5 s and 50 make 1 s.
constexpr float kStep = 0.02f;

// A shot standing still on its own, so only its flight moves it.
class TrajectoryTest : public ::testing::Test {
protected:
    // The skill is cast first, so it has its caster before a shot is built on it.
    TrajectoryTest() { skill->OnCast(*caster); }

    // The start position travels in the collider. The radius matters to the ball tests, where a
    // shot on the ground has its centre one radius above it.
    std::shared_ptr<DefaultRangerProjectile> Shot(Vector3 at, float radius = 0.5f) {
        auto collider = std::make_shared<ProjectileFactory::DefaultCollider>(Vector3{}, radius);
        collider->SetWorldPosition(at);
        return std::make_shared<DefaultRangerProjectile>(
            *caster, nullptr, *skill, world.environment, collider, Vector2{}, 100.0f, nullptr, nullptr,
            ProjectileTargetFilterParams{}, 0.0f, 0.0f, nullptr, false, false, 0.0f,
            DefaultRangerProjectile::DestroyVfxPositioning::AtCollisionPosition);
    }
    template <typename Flight>
    Flight& Fly(DefaultRangerProjectile& shot, std::unique_ptr<Flight> flight) {
        // The reference is taken before ownership passes to the shot. It is valid as long as the
        // shot holds this flight, so keep the shot alive and do not give it another trajectory
        // while using it.
        Flight& kept = *flight;
        shot.SetTrajectory(std::move(flight));
        return kept;
    }
    static void Steps(Projectile& shot, int count, float dt = kStep) {
        for (int i = 0; i < count; ++i) shot.UpdateTrajectory(dt);
    }

    // The order of these members matters: caster and skill are both made by world, so it has to be
    // constructed before them and is destroyed after them.
    testing::SkillTestWorld world;
    std::shared_ptr<testing::RecordingFighter> caster = world.AddFighter(1, "heroes", {0, 0, 0});
    std::shared_ptr<testing::TestSkill> skill = world.MakeSkill(10.0f);
};

std::shared_ptr<CannonTrajectoryConfig> Cannon(Vector2 direction, float speed, float gravity) {
    auto config = std::make_shared<CannonTrajectoryConfig>();
    config->direction = direction;
    config->initialSpeed = speed;
    config->gravity = gravity;
    return config;
}

TEST_F(TrajectoryTest, ACannonArcIsMirroredToTheFacingAndPeaksWhenItsRiseIsSpent) {
    struct Case {
        Direction facing;
        Vector2 launch;
        float xAtTop;
    };
    // The direction is normalized before the speed is applied: (1, 1) at 5 x sqrt(2) gives (5, 5),
    // and facing left turns that into (-5, 5).
    for (const Case c : {Case{Direction::Left, {-5, 5}, -2.5f}, Case{Direction::Right, {5, 5}, 2.5f}}) {
        auto shot = Shot({});
        auto& arc = Fly(*shot, std::make_unique<CannonTrajectory>(Cannon({1, 1}, std::sqrt(2.0f) * 5.0f, 10.0f), c.facing));
        EXPECT_NEAR(arc.InitialVelocity().x, c.launch.x, 1e-5f);
        EXPECT_NEAR(arc.InitialVelocity().y, c.launch.y, 1e-5f);
        Steps(*shot, 25);  // 0.5 s
        // InitialVelocity follows the flight and is not frozen at launch: gravity 10 has used up
        // the rise of 5 after 0.5 s.
        EXPECT_NEAR(arc.InitialVelocity().y, 0.0f, 1e-4f);
        EXPECT_NEAR(shot->Position().x, c.xAtTop, 1e-4f);
        // 5 x 0.5 - 10 x 0.5 x 0.5 / 2 = 1.25. The tolerance is tight enough to need exact motion
        // within each step; adding the already reduced speed step by step would give 1.2.
        EXPECT_NEAR(shot->Position().y, 1.25f, 1e-4f);
        Steps(*shot, 1);
        EXPECT_LT(shot->Position().y, 1.25f);
    }
}

TEST_F(TrajectoryTest, FlightsWithoutTheirSettingsCannotBeMade) {
    EXPECT_EQ(ThrownBy([] { CannonTrajectory(nullptr, Direction::Left); }), (Thrown{"NullReferenceError", "config is null"}));
    EXPECT_EQ(ThrownBy([] { BallTrajectory(nullptr, Direction::Left, 0.0f); }),
              (Thrown{"NullReferenceError", "config is null"}));
    // A jump reports a missing config with a different message from the other two. The same one
    // appears when GetTrajectory gets a config of another type for a jump.
    EXPECT_EQ(ThrownBy([] { JumpTrajectory(nullptr, 1.0f); }), (Thrown{"NullReferenceError", "trajectory is null"}));
}

// The ground delay is not set here, so it keeps its default of 0.1 s. A test that needs a bounce
// at the first step has to clear it.
std::shared_ptr<BallTrajectoryConfig> Ball(Vector2 decay) {
    auto config = std::make_shared<BallTrajectoryConfig>();
    config->direction = {1, 0};
    config->initialSpeed = 2.0f;
    config->gravity = 10.0f;
    config->velocityDecayConstant = decay;
    return config;
}

TEST_F(TrajectoryTest, ABallWaitsOutItsGroundDelayEvenBelowTheGround) {
    auto shot = Shot({0, -3, 0});
    auto& ball = Fly(*shot, std::make_unique<BallTrajectory>(Ball({}), Direction::Right, 0.0f));
    // The shot starts 3 units under the ground, but 0.05 s is within the delay, so it simply keeps
    // falling. At exactly 0.1 s the delay counts as over.
    Steps(*shot, 1, 0.05f);
    EXPECT_EQ(ball.BouncingCount(), 0);
    EXPECT_LT(shot->Position().y, -3.0f);
    Steps(*shot, 1, 0.05f);  // 0.1 s: the delay is over
    EXPECT_EQ(ball.BouncingCount(), 1);
    EXPECT_FLOAT_EQ(shot->Position().y, 0.5f);  // resting on the ground by its radius
}

TEST_F(TrajectoryTest, EachBounceKeepsLessSpeedTheLargerItsDecay) {
    struct Case {
        Vector2 decay;
    };
    for (const Case c : {Case{{0, 0}}, Case{{0.5f, 0.25f}}}) {
        auto shot = Shot({0, 0.5f, 0});
        auto& ball = Fly(*shot, std::make_unique<BallTrajectory>(Ball(c.decay), Direction::Right, 0.0f));
        Steps(*shot, 2, 0.05f);  // falls 1 unit per second by the second step, then bounces
        ASSERT_EQ(ball.BouncingCount(), 1);
        // Again the current velocity. The first bounce multiplies each axis by exp(-decay): with
        // decay (0.5, 0.25), 2 becomes about 1.213 and the fall speed of 1 comes back up as about
        // 0.779.
        EXPECT_FLOAT_EQ(ball.InitialVelocity().x, 2.0f * std::exp(-c.decay.x));
        EXPECT_FLOAT_EQ(ball.InitialVelocity().y, 1.0f * std::exp(-c.decay.y));
        EXPECT_FLOAT_EQ(shot->Position().x, 0.05f * 2.0f);  // the bouncing step's advance is dropped

        // Runs to the second bounce. The limit of 200 steps turns a ball that never lands again
        // into a failed assertion instead of an endless loop.
        int steps = 0;
        while (ball.BouncingCount() == 1 && steps++ < 200) Steps(*shot, 1, 0.05f);
        ASSERT_EQ(ball.BouncingCount(), 2);
        // The second bounce decays twice as strongly as the first, so the exponents add up to 1 +
        // 2 = 3 times the decay: 2 x exp(-1.5) is about 0.446.
        EXPECT_NEAR(ball.InitialVelocity().x, 2.0f * std::exp(-c.decay.x * 3.0f), 1e-5f);
        if (c.decay.y == 0.0f) {
            EXPECT_GT(ball.InitialVelocity().y, 0.9f);  // back up as fast as it came down
        }
    }
}

std::shared_ptr<JumpTrajectoryConfig> Jump(float floating) {
    auto config = std::make_shared<JumpTrajectoryConfig>();
    config->jumpHeight = 2.0f;
    config->jumpDurationReachMaxHeight = 0.5f;
    config->jumpDurationLandGround = 0.25f;
    config->jumpDistance = 3.0f;
    config->floatingDuration = floating;
    return config;
}

TEST_F(TrajectoryTest, AJumpRisesAndFallsUnderItsOwnGravitiesAndMayHoverAtTheTop) {
    struct Case {
        float floating;
        int hoverSteps;
    };
    for (const Case c : {Case{0.0f, 0}, Case{0.2f, 10}}) {
        auto shot = Shot({});
        auto& jump = Fly(*shot, std::make_unique<JumpTrajectory>(Jump(c.floating), -1.0f));
        // Height 2 reached in 0.5 s needs a launch speed of 2 x 2 / 0.5 = 8 and a rising gravity
        // of 8 / 0.5 = 16. Falling the same height in 0.25 s needs 2 x 2 / 0.0625 = 64.
        EXPECT_FLOAT_EQ(jump.Velocity().y, 8.0f);
        EXPECT_FLOAT_EQ(jump.Velocity().x, -4.0f);  // 3 units over 0.75 s, to the left
        Steps(*shot, 1);
        EXPECT_FLOAT_EQ(jump.Velocity().y, 8.0f - 16.0f * kStep);
        int steps = 1;
        // Each step takes 16 x 0.02 = 0.32 from the speed, and 8 / 0.32 = 25 steps.
        while (jump.Velocity().y > 0.0f) {
            Steps(*shot, 1);
            ++steps;
        }
        EXPECT_EQ(steps, 25);  // 0.5 s to the top
        const float top = shot->Position().y;
        int hovering = 0;
        while (true) {
            const float before = jump.Velocity().y;
            Steps(*shot, 1);
            // While the jump hovers its vertical speed is exactly 0. The first step that changes
            // it starts the fall, at 64 x 0.02 = 1.28 downward, and ends the loop.
            if (jump.Velocity().y != 0.0f) {
                EXPECT_NEAR(jump.Velocity().y, before - 64.0f * kStep, 1e-4f);
                break;
            }
            ++hovering;
        }
        // 0.2 s of hovering is 10 steps; one step either way is allowed for where the rise and the
        // hover end within a step.
        EXPECT_NEAR(hovering, c.hoverSteps, 1);
        EXPECT_NEAR(top, 2.0f, 0.1f);
    }
}

TEST_F(TrajectoryTest, ACircleHoldsItsStartAngleThroughItsDelayWhileFollowingItsCentre) {
    auto shot = Shot({});
    // Start angle 90 degrees, radius 2, 90 degrees per second, an offset of (1, 0) from the centre
    // and a delay of 1 s.
    auto& circle = Fly(*shot, std::make_unique<CircularTrajectory>(CircularTrajectoryConfig(90.0f, 2.0f, 90.0f, {1, 0}, 1.0f)));
    circle.UpdateCenterPos({3, 0});
    Steps(*shot, 10);
    // Centre (3, 0) plus offset (1, 0), then 2 units straight up at 90 degrees, gives (4, 2).
    // Moving the centre to (5, 1) later gives (6, 3).
    EXPECT_NEAR(shot->Position().x, 4.0f, 1e-5f);
    EXPECT_NEAR(shot->Position().y, 2.0f, 1e-5f);
    circle.UpdateCenterPos({5, 1});
    Steps(*shot, 39);  // 0.98 s in all: still waiting
    EXPECT_FLOAT_EQ(circle.Angle(), 90.0f);
    EXPECT_NEAR(shot->Position().x, 6.0f, 1e-5f);
    EXPECT_NEAR(shot->Position().y, 3.0f, 1e-5f);
    Steps(*shot, 11);
    EXPECT_GT(circle.Angle(), 90.0f);
    // The upper bound counts all 11 steps as turning, 19.8 degrees. The real angle is smaller
    // because the first of them still belong to the delay.
    EXPECT_LT(circle.Angle(), 90.0f + 90.0f * 11 * kStep + 1e-3f);
}

TEST_F(TrajectoryTest, ASpiralsRadiusChangesDuringItsDelayToo) {
    auto shot = Shot({});
    auto& spiral = Fly(*shot, std::make_unique<SpiralTrajectory>(SpiralTrajectoryConfig(0.0f, 1.0f, 45.0f, 2.0f, 1.0f)));
    Steps(*shot, 25);
    // The radius starts at 1 and grows by 2 per second, so it is 2 after 0.5 s, although the delay
    // of 1 s still holds the angle at 0.
    EXPECT_NEAR(spiral.Radius(), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(spiral.Angle(), 0.0f);
    EXPECT_NEAR(shot->Position().x, 2.0f, 1e-4f);
}

TEST_F(TrajectoryTest, AnOrbitWithoutACentreTurnsAroundTheMapOrigin) {
    struct Case {
        std::unique_ptr<Projectile::Trajectory> flight;
    };
    // A plain array, because the rows own their flights and a vector filled from an initializer
    // list would have to copy them.
    Case cases[] = {{std::make_unique<CircularTrajectory>(CircularTrajectoryConfig(0.0f, 3.0f, 90.0f, {}))},
                    {std::make_unique<SpiralTrajectory>(SpiralTrajectoryConfig(0.0f, 3.0f, 90.0f, 0.0f, 0.0f))}};
    for (Case& c : cases) {
        auto shot = Shot({7, 7, 2});
        shot->SetTrajectory(std::move(c.flight));
        Steps(*shot, 50);  // a quarter turn
        // The start at (7, 7) has no influence: the orbit goes from (3, 0) to (0, 3) around (0,
        // 0).
        EXPECT_NEAR(shot->Position().x, 0.0f, 1e-3f);
        EXPECT_NEAR(shot->Position().y, 3.0f, 1e-3f);
    }
}

TEST_F(TrajectoryTest, AStandstillPinsTheShotWhereItWasOrWhereItIsTold) {
    struct Case {
        std::unique_ptr<StandstillTrajectory> flight;
        Vector3 pinned;
    };
    // The shot's own step moves it first, so it is pinned after that step.
    Case cases[] = {{std::make_unique<StandstillTrajectory>(), {2.0f + kStep * 5.0f, 3, 0}},
                    {std::make_unique<StandstillTrajectory>(Vector3{-1, 4, 0}), {-1, 4, 0}}};
    for (Case& c : cases) {
        auto shot = Shot({2, 3, 0});
        shot->SetTrajectory(std::move(c.flight));
        shot->SetVelocity({5, 0, 0});
        Steps(*shot, 10);
        // Ten steps at speed 5 would carry a free shot to x = 3. The pinned one stays at 2.1,
        // where its first step took it, or at the position it was given.
        EXPECT_EQ(shot->Position(), c.pinned);
    }
}

TEST(CasterFollowingTrajectoryTest, EveryFlightLeavesAMeleeHitboxOnItsCaster) {
    StandstillTrajectory standstill;
    CircularTrajectory circle{CircularTrajectoryConfig{}};
    CannonTrajectory cannon(Cannon({1, 0}, 1.0f, 0.0f), Direction::Left);
    for (Projectile::Trajectory* flight : std::initializer_list<Projectile::Trajectory*>{&standstill, &circle, &cannon}) {
        // Both hooks return their first argument and ignore the second, so the flight does not
        // alter what it is given.
        EXPECT_EQ(flight->AdjustCharacterFacingDirectionParam(Direction::Right, Direction::Left), Direction::Right);
        EXPECT_EQ(flight->AdjustCharacterPositionParam({1, 2, 0}, {5, 5, 0}), (Vector3{1, 2, 0}));
    }
}

// --- Decoding and choosing flights --------------------------------------------------

TEST(TrajectoryConfigTextTest, TextsFillTheFieldsTheyNameAndKeepTheRest) {
    // Must run before the texts below are decoded into their config types.
    RegisterTrajectoryConfigTypes();
    const auto jump = std::dynamic_pointer_cast<const JumpTrajectoryConfig>(
        SkillUtils::DeserializeTrajectoryConfig(ProjectileTrajectoryType::Jump, R"({"jumpHeight": 3, "targetOffsetX": 2})"));
    ASSERT_TRUE(jump);
    EXPECT_EQ(jump->jumpHeight, 3.0f);
    EXPECT_EQ(jump->targetOffsetX, 2.0f);
    // Not named in the text, so it keeps its default.
    EXPECT_EQ(jump->jumpDurationReachMaxHeight, 1.0f);

    const auto ball = std::dynamic_pointer_cast<const BallTrajectoryConfig>(SkillUtils::DeserializeTrajectoryConfig(
        ProjectileTrajectoryType::Ball, R"({"initialSpeed": 4, "direction": {"x": 1, "y": 2}, "velocityDecayConstant": {"x": 0.5, "y": 0}})"));
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->initialSpeed, 4.0f);
    EXPECT_EQ(ball->direction, (Vector2{1, 2}));
    EXPECT_EQ(ball->velocityDecayConstant, (Vector2{0.5f, 0}));
    EXPECT_EQ(ball->delayGroundCollision, 0.1f);

    // A text may also wrap its fields: the type stands beside a value object, and the fields are
    // read from that inner object.
    const auto hinted = std::dynamic_pointer_cast<const CannonTrajectoryConfig>(SkillUtils::DeserializeTrajectoryConfig(
        ProjectileTrajectoryType::Cannon,
        R"({"__type__": "Assets.Scripts.Krel.Combat.Skills.CannonTrajectoryConfig, krel", "__value__": {"gravity": 9}})"));
    ASSERT_TRUE(hinted);
    EXPECT_EQ(hinted->gravity, 9.0f);

    // The default type has no config, which is a valid result and not an error. Malformed text
    // does throw.
    EXPECT_EQ(SkillUtils::DeserializeTrajectoryConfig(ProjectileTrajectoryType::Default, "{}"), nullptr);
    EXPECT_ANY_THROW(SkillUtils::DeserializeTrajectoryConfig(ProjectileTrajectoryType::Cannon, "{not json"));
}

TEST_F(TrajectoryTest, TheParametersChooseTheFlightAndABallBouncesOnTheGroundUnderTheSpawnPoint) {
    world.environment.SetMap(-10, 10, 10, -2.0f);
    EXPECT_EQ(SkillUtils::GetTrajectory(*skill, {ProjectileTrajectoryType::Default, nullptr}, Direction::Left), nullptr);
    EXPECT_NE(dynamic_cast<CannonTrajectory*>(
                  SkillUtils::GetTrajectory(*skill, {ProjectileTrajectoryType::Cannon, Cannon({1, 0}, 1, 0)}, Direction::Left)
                      .get()),
              nullptr);
    EXPECT_NE(dynamic_cast<JumpTrajectory*>(
                  SkillUtils::GetTrajectory(*skill, {ProjectileTrajectoryType::Jump, Jump(0)}, Direction::Left).get()),
              nullptr);

    auto ballConfig = Ball({});
    // Without a delay the first step can already bounce. The shot at -1.6 is below -1.5, its
    // resting height over ground at -2, so it is lifted there at once.
    ballConfig->delayGroundCollision = 0.0f;
    auto shot = Shot({0, -1.6f, 0});
    shot->SetTrajectory(SkillUtils::GetTrajectory(*skill, {ProjectileTrajectoryType::Ball, ballConfig}, Direction::Right));
    Steps(*shot, 1);
    EXPECT_FLOAT_EQ(shot->Position().y, -1.5f);  // the ground at -2 plus the radius

    // A config of the wrong type is treated as missing: the jump gets null and refuses to be
    // built.
    EXPECT_EQ(ThrownBy([&] { SkillUtils::GetTrajectory(*skill, {ProjectileTrajectoryType::Jump, Cannon({1, 0}, 1, 0)}, Direction::Left); }),
              (Thrown{"NullReferenceError", "trajectory is null"}));
}

TEST(SkillFactoryTrajectoryTest, TheSkillFactoryDecodesAuthoredTrajectoriesByDefault) {
    testing::SkillTestWorld world;
    DefaultSkillFactory::Services services;
    // The environment is the one service supplied, and the test registers no config types itself;
    // decoding has to work with the factory's defaults.
    services.environment = &world.environment;
    DefaultSkillFactory factory(std::move(services));
    std::vector<ProjectileTrajectoryConfig> list(1);
    list[0].type = ProjectileTrajectoryType::Ball;
    list[0].configString = R"({"initialSpeed": 6, "delayGroundCollision": 0.3})";
    const ProjectileTrajectoryParams params = factory.CreateProjectileTrajectoryParams(list);
    const auto ball = std::dynamic_pointer_cast<const BallTrajectoryConfig>(params.Config());
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->initialSpeed, 6.0f);
    // The authored value replaces the default delay of 0.1.
    EXPECT_EQ(ball->delayGroundCollision, 0.3f);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
