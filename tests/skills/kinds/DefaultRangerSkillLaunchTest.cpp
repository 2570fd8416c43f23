/*
 * Casts ranged frames in a small battle, steps it, and compares the launched projectiles'
 * positions, velocities and random draws with values worked out by hand. A cast only prepares the
 * frame; the shots come out during the steps that follow, so assertions on projectiles come after
 * a step. Where a result is random, the test builds a second generator from the battle's seed and
 * repeats the draws in the order the skill takes them. A change in the number or order of draws
 * therefore breaks these tests even if the shots still look right.
 */
#include "skills/kinds/DefaultRangerSkill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/damage/AttackComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/ProjectileEntityFactory.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/trajectories/TrajectoryConfigs.h"
#include "support/core/LogCapture.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/skills/FakeEnvironment.h"
#include "support/skills/FighterEntityWorld.h"
#include "support/skills/HitPipelineDoubles.h"
#include "support/skills/RangedSkillBattle.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::RangedSkillBattle;
// The seed has to be the one the battle draws from: the replicas below predict the skill's picks
// by starting from it and making the same calls.
constexpr int32_t kSeed = testing::kRangedSeed;

// Google Test builds a new fixture for each test, so each one starts with its own battle, a fresh
// random stream and no projectiles.
class DefaultRangerSkillLaunchTest : public ::testing::Test, public RangedSkillBattle {};

// The tolerance takes up the rounding of sines, cosines and normalised directions; an exact float
// comparison would be too strict for a vector such as (7.0711, 7.0711).
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// --- Single spread ---

TEST_F(DefaultRangerSkillLaunchTest, ASingleSpreadLaunchesItsCountFromTheMirroredSpawnPointWithTheMirroredVelocity) {
    // The lock decides whether the spawn offset is mirrored, while the velocity is mirrored in
    // both cases. Facing right with offset -1, a locked shot starts at 2 + 1 = 3 and an unlocked
    // one at 2 - 1 = 1, yet both fly at x = 5, the mirror of the authored -5.
    struct Case {
        const char* name;
        Direction facing;
        Vector2 spawn;
        bool locked;
        Vector3 expectedPosition;
        Vector2 expectedVelocity;
    };
    // The caster stands at (2, 0); offsets and velocities are authored facing left.
    const std::vector<Case> cases = {
        {"facing left, locked", Direction::Left, {-1.0f, 0.5f}, true, {1.0f, 0.5f, 0.0f}, {-5.0f, 1.0f}},
        {"facing right, locked", Direction::Right, {-1.0f, 0.5f}, true, {3.0f, 0.5f, 0.0f}, {5.0f, 1.0f}},
        {"facing right, not locked", Direction::Right, {-1.0f, 0.5f}, false, {1.0f, 0.5f, 0.0f}, {5.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The factory's list of positions grows from cast to cast; without clearing it, index i
        // would still read the first case's shots.
        entityFactory.positions.clear();
        Caster().Face(c.facing);
        Cast(Fields(ProjectileType::Ranger, 3, c.spawn, c.locked), Shot());
        int announced = 0;
        // Subscribed between the cast and the step: the shots are created during the step, so all
        // three are heard.
        [[maybe_unused]] auto listening = skill->ListenOnCreateProjectile([&announced](Skill&, Projectile&) { ++announced; });
        Step();
        ASSERT_EQ(skill->Projectiles().size(), 3u);
        EXPECT_EQ(announced, 3);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(entityFactory.positions[i].x, c.expectedPosition.x);
            EXPECT_FLOAT_EQ(skill->Projectiles()[i]->Position().x, c.expectedPosition.x);
            EXPECT_FLOAT_EQ(skill->Projectiles()[i]->Position().y, c.expectedPosition.y);
            ExpectNear(Velocities()[i], c.expectedVelocity);
        }
    }
}

// The step counts bracket the launch instead of pinning it: nothing may be out after the first
// count, and the shot must be out by the second. In the case without delays, stepsWithout is 0,
// which shows that the cast itself launches nothing and that one step is enough.
TEST_F(DefaultRangerSkillLaunchTest, TheCastingDelayAndTheLockWaitHoldTheShotsOnTheSkillsTimers) {
    struct Case {
        float castingDelay;
        float lockWait;
        int stepsWithout;
        int stepsWith;
    };
    // The two waits add up: 0.2 + 0.3 holds the shot for at least the same 24 steps as a single
    // 0.5. Its upper bound is one step wider, 27 instead of 26.
    for (const Case c : {Case{0.0f, 0.0f, 0, 1}, Case{0.5f, 0.0f, 24, 26}, Case{0.2f, 0.3f, 24, 27}}) {
        SCOPED_TRACE(c.castingDelay + c.lockWait);
        RangerDamageFields ranger = Shot();
        ranger.projectileCastingDelay = c.castingDelay;
        ranger.waitTimeFromLockToLaunch = c.lockWait;
        Cast(Fields(), ranger);
        Step(c.stepsWithout);
        EXPECT_TRUE(skill->Projectiles().empty());
        Step(c.stepsWith - c.stepsWithout);
        EXPECT_EQ(skill->Projectiles().size(), 1u);
        // A timer left over here could launch a second time later on, which the projectile count
        // at this moment would not show.
        EXPECT_EQ(skill->PendingTimerCount(), 0u);
    }
}

TEST_F(DefaultRangerSkillLaunchTest, PendingLaunchesOfAnInterruptedSkillNeverHappen) {
    RangerDamageFields ranger = Shot();
    ranger.projectileCastingDelay = 0.1f;
    Cast(Fields(), ranger);
    // One step lets the frame begin and its delay start running without reaching the launch, so
    // the interruption meets a shot that is really pending.
    Step();
    skill->Interrupt();
    // Well past the delay: 0.5 takes at most 26 steps in the test above, so 0.1 would have run out
    // long before the tenth.
    Step(10);
    EXPECT_TRUE(skill->Projectiles().empty());
    // The entity factory was not asked for anything either, so no projectile was created and then
    // dropped.
    EXPECT_TRUE(entityFactory.positions.empty());
}

// --- Scattered point ---

TEST_F(DefaultRangerSkillLaunchTest, TheGridPickIsOneOfTheEvenlySpreadCandidates) {
    // Takes a centre, an amplitude and a density. Centre 3, amplitude 4 and density 5 give a grid
    // from 3 - 2 = 1 to 3 + 2 = 5 in steps of 4 / (5 - 1) = 1, so a draw of 2 picks 3. The replica
    // can start from the seed because the cast draws nothing before its first step.
    Cast(Fields(), Shot());
    testing::SeededBattleRandom replica(kSeed);
    for (int i = 0; i < 10; ++i) {
        const float picked = skill->Random(3.0f, 4.0f, 5);
        EXPECT_FLOAT_EQ(picked, 1.0f + static_cast<float>(replica.RandomRangeInteger(0, 5)));
    }
    // With a density of 1 there is no step to divide the amplitude by, and the pick is the centre
    // itself.
    EXPECT_FLOAT_EQ(skill->Random(3.0f, 4.0f, 1), 3.0f);
}

// The scattered point is drawn once for the frame, not once per shot: both projectiles share it
// and the skill remembers a single launching position. Only x is scattered here; y stays at the
// spawn offset's 3.
TEST_F(DefaultRangerSkillLaunchTest, AFallingShotStartsAtTheFramesScatteredPoint) {
    RangerDamageFields ranger = Shot();
    ranger.coordinateOrigin = CoordinateOrigin::MapCenterPosition;
    ranger.xAxisAmplitude = 4.0f;
    ranger.xAxisDensity = 5;
    Cast(Fields(ProjectileType::Falling, 2, {-1.0f, 3.0f}), ranger);
    Step();
    testing::SeededBattleRandom replica(kSeed);
    // The map centre (0, 0) plus the spawn offset (-1, 3), x on the grid -3 .. 1.
    const float x = -3.0f + static_cast<float>(replica.RandomRangeInteger(0, 5));
    ASSERT_EQ(skill->Projectiles().size(), 2u);
    for (const auto& projectile : skill->Projectiles()) {
        EXPECT_FLOAT_EQ(projectile->Position().x, x);
        EXPECT_FLOAT_EQ(projectile->Position().y, 3.0f);
    }
    EXPECT_EQ(skill->LaunchingPositionsForFallingProjectile().size(), 1u);
}

// --- Fans ---

TEST_F(DefaultRangerSkillLaunchTest, FansAndCirclesGiveTheirRaysInOrder) {
    // The middle ray halves the right angle between the two outer ones and keeps their length of
    // 10, so both of its components are about 7.07.
    const float c45 = 10.0f * std::cos(3.14159265f / 4.0f);
    struct Case {
        const char* name;
        RangerProjectileDirectionSpread spread;
        int32_t spreadCount;
        Direction facing;
        std::vector<Vector2> expected;
    };
    // Rays are authored facing right, the opposite of the single spread's velocity: (10, 0) stays
    // as it is facing right and flips facing left. A circle goes out in mirrored pairs, counted in
    // steps of 360 / count from straight down, and the downward shot comes last. Five gives pairs
    // at 72 and 144 degrees plus the last one. Four gives pairs at 90 and 180 degrees; at 180 both
    // halves point up, so a count of four launches five projectiles.
    const std::vector<Case> cases = {
        {"two rays and a middle one, facing right", RangerProjectileDirectionSpread::Multiple, 0, Direction::Right,
         {{0.0f, 10.0f}, {10.0f, 0.0f}, {c45, c45}}},
        {"two rays and a middle one, facing left", RangerProjectileDirectionSpread::Multiple, 0, Direction::Left,
         {{0.0f, 10.0f}, {-10.0f, 0.0f}, {-c45, c45}}},
        {"a circle of five", RangerProjectileDirectionSpread::ThreeSixty, 5, Direction::Left,
         {{10.0f * std::sin(72.0f * 3.14159265f / 180.0f), -10.0f * std::cos(72.0f * 3.14159265f / 180.0f)},
          {-10.0f * std::sin(72.0f * 3.14159265f / 180.0f), -10.0f * std::cos(72.0f * 3.14159265f / 180.0f)},
          {10.0f * std::sin(144.0f * 3.14159265f / 180.0f), -10.0f * std::cos(144.0f * 3.14159265f / 180.0f)},
          {-10.0f * std::sin(144.0f * 3.14159265f / 180.0f), -10.0f * std::cos(144.0f * 3.14159265f / 180.0f)},
          {0.0f, -10.0f}}},
        {"a circle of four: down, left, right, twice up", RangerProjectileDirectionSpread::ThreeSixty, 4,
         Direction::Left,
         {{10.0f, 0.0f}, {-10.0f, 0.0f}, {0.0f, 10.0f}, {0.0f, 10.0f}, {0.0f, -10.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Caster().Face(c.facing);
        RangerDamageFields ranger = Shot();
        ranger.rangerProjectileDirectionSpread = c.spread;
        ranger.rangerProjectileRay1 = {0.0f, 10.0f};
        ranger.rangerProjectileRay2 = {10.0f, 0.0f};
        // Counts the rays between the two outer ones, so 1 makes three shots in all.
        ranger.rangerProjectileRayCount = 1;
        ranger.spreadCount = c.spreadCount;
        Cast(Fields(), ranger);
        Step();
        const std::vector<Vector2> velocities = Velocities();
        // The size has to be asserted before the loop, which indexes the expected list by the
        // number of velocities.
        ASSERT_EQ(velocities.size(), c.expected.size());
        for (std::size_t i = 0; i < velocities.size(); ++i) ExpectNear(velocities[i], c.expected[i]);
    }
}

// --- Aiming ---

TEST_F(DefaultRangerSkillLaunchTest, AnAimedShotIsKeptWithinItsAngleFromStraightDown) {
    // Targets are aimed at 0.5 above the monster's position, which is why the monsters stand at
    // -5.5 and 4.5. From the start at (2, 5) the first is exactly below, 0 degrees from down, and
    // the shot is turned out to 30 degrees: (5, -8.66). The second is 90 degrees from down, beyond
    // the 30, and its shot keeps the direct line. The third lies behind the caster and gets the
    // same 30 degrees on the facing side.
    const float rad = 3.14159265f / 180.0f;
    struct Case {
        const char* name;
        Vector3 monster;
        float maxAngle;
        Vector2 expected;
    };
    // The caster at (2, 0) faces right; the shot starts 5 above it.
    const std::vector<Case> cases = {
        {"straight below, limited to 30 degrees toward the facing", {2.0f, -5.5f, 0.0f}, 30.0f,
         {10.0f * std::sin(30.0f * rad), -10.0f * std::cos(30.0f * rad)}},
        {"far ahead, flies straight at it", {12.0f, 4.5f, 0.0f}, 30.0f, {10.0f, 0.0f}},
        {"behind, turned to the facing side's limit", {-8.0f, 4.5f, 0.0f}, 30.0f,
         {10.0f * std::sin(30.0f * rad), -10.0f * std::cos(30.0f * rad)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own battle, so no monster of an earlier case is around to be aimed
        // at.
        RangedSkillBattle battle;
        battle.Monster(c.monster);
        battle.Caster().Face(Direction::Right);
        RangerDamageFields ranger = Shot();
        ranger.maxAngleFromDownVector = c.maxAngle;
        battle.Cast(Fields(ProjectileType::RangerTowardTarget, 1, {0.0f, 5.0f}), ranger);
        battle.Step();
        ASSERT_EQ(battle.Velocities().size(), 1u);
        ExpectNear(battle.Velocities()[0], c.expected);
    }
}

// Each shot aims at a point on the edge of a 2 by 2 square. The first square is centred on the
// locked target plus its offset, the second on the point the first shot picked, so the aim wanders
// from shot to shot and the order of the draws matters.
TEST_F(DefaultRangerSkillLaunchTest, LockedTargetShotsDrawInOrderAndScatterAroundThePreviousPick) {
    Monster({10.0f, 0.0f, 0.0f});
    RangerDamageFields ranger = Shot();
    ranger.lockTargetParams = HitboxLockTargetParams(true, {1.0f, 0.0f}, HitboxLockTargetDirection::CasterDirection);
    ranger.xAxisAmplitude = 2.0f;
    ranger.yAxisAmplitude = 2.0f;
    ranger.xAxisDensity = 3;
    ranger.yAxisDensity = 3;
    Cast(Fields(ProjectileType::RangerTowardTarget2, 2, {0.0f, 0.0f}), ranger);
    Step();

    // Draws: the frame's scattered point, then per shot the side and the grid.
    testing::SeededBattleRandom replica(kSeed);
    // The value is not used, since these shots start at the caster, but the skill draws it first;
    // leaving it out would shift each later prediction by one draw.
    replica.RandomRangeInteger(0, 3);
    const auto pick = [&replica](Vector2 center) {
        const int32_t side = replica.RandomRangeInteger(0, 4);
        const float grid = -1.0f + static_cast<float>(replica.RandomRangeInteger(0, 3));
        // Sides count from the right: right, below, left, above. The side fixes one coordinate at
        // half the amplitude, 1, and the grid pick of -1, 0 or 1 runs along the other.
        switch (side) {
            case 0: return Vector2{center.x + 1.0f, center.y + grid};
            case 1: return Vector2{center.x + grid, center.y - 1.0f};
            case 2: return Vector2{center.x - 1.0f, center.y + grid};
            default: return Vector2{center.x + grid, center.y + 1.0f};
        }
    };
    // The monster's torso (10, 0.5), the offset (1, 0) times the left facing.
    const Vector2 first = pick({9.0f, 0.5f});
    // The replica has to make this call after the first one, both for the draw order and because
    // it needs the first pick as its centre.
    const Vector2 second = pick(first);
    EXPECT_FLOAT_EQ(skill->LastTargetPosition().x, second.x);
    EXPECT_FLOAT_EQ(skill->LastTargetPosition().y, second.y);
    ASSERT_EQ(Velocities().size(), 2u);
    // Both start at the caster (2, 0).
    const auto toward = [](Vector2 point) {
        const Vector2 d{point.x - 2.0f, point.y};
        // Scaled to a speed of 10 whatever the distance to the target.
        return d * (10.0f / d.Magnitude());
    };
    ExpectNear(Velocities()[0], toward(first));
    ExpectNear(Velocities()[1], toward(second));
    // One draw for the frame plus two for each of the two shots. The count also catches a surplus
    // draw at the end, which the positions could not show.
    EXPECT_EQ(environment.Draws().Draws(), 5);
}

// The amplitudes span a 16 by 4 rectangle around the map's middle, so its sides lie at x = 8 and
// -8 and at y = 1 and 5. A shot starts on the drawn side and flies straight to the opposite one at
// speed 10: side 0, the right, starts at (8, 3) and flies left.
TEST_F(DefaultRangerSkillLaunchTest, AMapCrossingShotStartsOnTheDrawnEdgeAndFliesAcross) {
    RangerDamageFields ranger = Shot();
    ranger.xAxisAmplitude = 16.0f;
    ranger.yAxisAmplitude = 4.0f;
    Cast(Fields(ProjectileType::RangerCrossingMap, 4), ranger);
    Step();
    testing::SeededBattleRandom replica(kSeed);
    // The frame's scattered point again comes first. A range of (0, 1) can only yield 0, but the
    // call is repeated to keep the replica in step with the skill.
    replica.RandomRangeInteger(0, 1);
    ASSERT_EQ(skill->Projectiles().size(), 4u);
    // The map's middle is (0, 3).
    for (const auto& projectile : skill->Projectiles()) {
        const int32_t side = replica.RandomRangeInteger(0, 4);
        // The grid pick along the side has one candidate, its middle, so the result can be
        // ignored.
        replica.RandomRangeInteger(0, 1);
        const Vector2 expected[] = {{8.0f, 3.0f}, {0.0f, 1.0f}, {-8.0f, 3.0f}, {0.0f, 5.0f}};
        const Vector2 direction[] = {{-10.0f, 0.0f}, {0.0f, 10.0f}, {10.0f, 0.0f}, {0.0f, -10.0f}};
        ExpectNear({projectile->Position().x, projectile->Position().y}, expected[side]);
        ExpectNear({projectile->Velocity().x, projectile->Velocity().y}, direction[side]);
    }
}

TEST_F(DefaultRangerSkillLaunchTest, AJumpingShotFlightReachesItsTargetWithoutChangingTheSkillsData) {
    // The config is shared between the test and the frame's fields, so a write by the flight would
    // show up here. The flight covers 1.5, but jumpDistance must still read 1; otherwise one cast
    // would alter the data the next one reads.
    auto jump = std::make_shared<JumpTrajectoryConfig>();
    jump->targetOffsetX = 1.5f;
    DamageFields fields = Fields(ProjectileType::RangerTowardTarget, 1, {0.0f, 0.0f});
    fields.trajectoryParams = ProjectileTrajectoryParams(ProjectileTrajectoryType::Jump, jump);
    Cast(fields, Shot());
    Step();
    ASSERT_EQ(skill->Projectiles().size(), 1u);
    // No enemy: the caster is its own target, the distance is the offset.
    EXPECT_FLOAT_EQ(jump->jumpDistance, 1.0f);
}

// --- Frames this kind cannot place ---

TEST_F(DefaultRangerSkillLaunchTest, AFrameWithAnUnhandledOriginSpreadOrAnchorIsLoggedAndLaunchesNothing) {
    // Each case spoils one of the three settings and leaves the other two usable, so the logged
    // message can be traced to that setting.
    struct Case {
        const char* message;
        CoordinateOrigin origin;
        int32_t spread;
        CoordinateOrigin anchor;
    };
    const std::vector<Case> cases = {
        {"Cannot find position for Coordinate origin of WorldPosition", CoordinateOrigin::WorldPosition, 0,
         CoordinateOrigin::CasterPosition},
        {"Cannot launch projectiles for spread 7", CoordinateOrigin::CasterPosition, 7,
         CoordinateOrigin::CasterPosition},
        {"Cannot find spawn position for anchor of ProjectilePostion", CoordinateOrigin::CasterPosition, 0,
         CoordinateOrigin::ProjectilePostion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Created anew for each case, so the count covers this cast alone.
        test_support::LogCapture log;
        RangerDamageFields ranger = Shot();
        ranger.coordinateOrigin = c.origin;
        ranger.rangerProjectileDirectionSpread = static_cast<RangerProjectileDirectionSpread>(c.spread);
        Cast(Fields(ProjectileType::Ranger, 1, {-1.0f, 0.5f}, true, c.anchor), ranger);
        // The second step shows that the failed frame is not tried again: there is still exactly
        // one error.
        Step(2);
        EXPECT_TRUE(skill->Projectiles().empty());
        EXPECT_EQ(log.CountErrors(c.message), 1);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
