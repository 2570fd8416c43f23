/*
 * Drives melee projectiles through whole skill steps and checks what they report: obstacles,
 * allies, first hits, hits and their own end. Most tests place fighters in a small world, add a
 * projectile to a skill, call Update and compare the log lines the skill wrote. Others use a
 * projectile or one of its hit filters directly, to check placement, extras, impact effects and
 * the spacing of strikes. The last group covers parts, where hitboxes with the same part id share
 * one record of whom they have hit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/EffectPool.h"
#include "skills/engine/projectiles/MeleeProjectile.h"
#include "skills/engine/projectiles/ProjectilePart.h"
#include "support/core/Thrown.h"
#include "support/core/LogCapture.h"
#include "support/skills/SkillTestWorld.h"
#include "support/skills/TestCollider.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using test_support::Thrown;
using test_support::ThrownBy;
using testing::RecordingModifier;
using testing::TestCollider;

// The usual step in seconds. A time to live of 0.04 s is therefore two steps.
constexpr float kStep = 0.02f;

class ProjectileTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the caster and the skill exist by now.
    // The skill is cast here, before a test adds projectiles to it.
    ProjectileTest() { skill->OnCast(*caster); }

    // A melee box of 4 x 2 right in front of the caster (who stands at the
    // origin facing right), so anything between x 0 and 4 is touched.
    std::shared_ptr<MeleeProjectile> Melee(ProjectileTargetFilterParams filter, float timeToLive = 1.0f,
                                           float obstacleDelay = 0.0f, float objectDelay = 0.0f) {
        return MeleeOf(*skill, filter, timeToLive, obstacleDelay, objectDelay);
    }
    std::shared_ptr<MeleeProjectile> MeleeOf(testing::TestSkill& owner, ProjectileTargetFilterParams filter,
                                             float timeToLive = 1.0f, float obstacleDelay = 0.0f,
                                             float objectDelay = 0.0f) {
        // A negative x offset lies in front of the caster. With the caster at the origin facing
        // right, the centre lands at x 2, and the width of 4 reaches from 0 to 4.
        auto collider = std::make_shared<TestCollider>(TestCollider::Rect({-2, 0.5f, 0}, {4, 2}, 0));
        auto projectile = std::make_shared<MeleeProjectile>(*caster, owner, world.environment, collider, filter,
                                                            nullptr, nullptr, timeToLive, obstacleDelay, objectDelay,
                                                            caster->Position(), false, Direction::Right);
        // The owner updates the projectile from now on and drops it when it ends, so a test need
        // not keep the returned pointer.
        owner.AddProjectile(projectile);
        return projectile;
    }
    // The part id of -1 keeps the projectile out of any part, so no rehit record limits it. With
    // the defaults of 100 strikes and an interval of 0 it can strike at each step. The two flags
    // at the end allow enemies and forbid allies as targets.
    static ProjectileTargetFilterParams Free(int maxEnemies = 10, int strikes = 100, float interval = 0.0f) {
        return ProjectileTargetFilterParams(0, -1, 0, maxEnemies, strikes, interval, true, false);
    }
    // Log lines start with the name of the skill that wrote them, so this drops what the world and
    // its fighters log.
    std::vector<std::string> Reports() const { return world.log->Starting("skill"); }

    // The caster and the skill are made by the world, so the world has to be declared first.
    testing::SkillTestWorld world;
    std::shared_ptr<testing::RecordingFighter> caster = world.AddFighter(1, "heroes", {0, 0, 0});
    std::shared_ptr<testing::TestSkill> skill = world.MakeSkill(10.0f);
};

// The farther enemy is added first, so the expected order 2, 3 must come from sorting by distance.
// Each new enemy gets a first-hit line before the joint hit line of the step.
TEST_F(ProjectileTest, EnemiesAreReportedNearestTheCasterFirstAndNeverTheCaster) {
    world.AddFighter(3, "monsters", {3, 0, 0});
    world.AddFighter(2, "monsters", {1, 0, 0});
    world.AddFighter(9, "monsters", {8, 0, 0});  // out of reach
    Melee(Free());
    skill->Update(kStep);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"skill first hit 2 by 0", "skill first hit 3 by 0",
                                                   "skill hit 2,3 by 0"}));
}

TEST_F(ProjectileTest, DistancesWithinAThousandthCompareEqual) {
    // Equal entries keep the world's order; the sort is stable.
    world.AddFighter(2, "monsters", {2.0009f, 0, 0});
    // Enemy 3 is nearer than enemy 2 by 0.0005, less than a thousandth, and so stays behind it.
    // Enemy 4 is 0.0007 beyond enemy 2 and keeps its place at the end.
    world.AddFighter(3, "monsters", {2.0004f, 0, 0});
    world.AddFighter(4, "monsters", {2.0016f, 0, 0});
    Melee(Free());
    skill->Update(kStep);
    EXPECT_EQ(world.log->Starting("skill hit"), std::vector<std::string>{"skill hit 2,3,4 by 0"});
}

// Here the gap is 2.0016 - 2.0004 = 0.0012, above the tolerance, so enemy 3 moves ahead although
// it was added second.
TEST_F(ProjectileTest, AnEnemyAThousandthNearerSortsFirst) {
    world.AddFighter(4, "monsters", {2.0016f, 0, 0});
    world.AddFighter(3, "monsters", {2.0004f, 0, 0});
    Melee(Free());
    skill->Update(kStep);
    EXPECT_EQ(world.log->Starting("skill hit"), std::vector<std::string>{"skill hit 3,4 by 0"});
}

TEST_F(ProjectileTest, AlliesAreReportedAsAlliesAndAsTargetsWhenAlliesMayBeHit) {
    world.AddFighter(5, "heroes", {1, 0, 0});
    world.AddFighter(6, "monsters", {2, 0, 0});
    // With both flags on, fighter 5 appears twice: once on the ally report, and again among the
    // targets, where it takes its place by distance.
    Melee(ProjectileTargetFilterParams(0, -1, 0, 10, 100, 0.0f, true, true));
    skill->Update(kStep);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"skill ally 5 by 0", "skill first hit 5 by 0",
                                                   "skill first hit 6 by 0", "skill hit 5,6 by 0"}));
}

TEST_F(ProjectileTest, AlliesOnlyWhenEnemiesMayNotBeHit) {
    world.AddFighter(5, "heroes", {1, 0, 0});
    world.AddFighter(6, "monsters", {2, 0, 0});
    // With enemies switched off as targets, the enemy in reach leaves no line at all. The ally
    // report does not depend on either flag.
    Melee(ProjectileTargetFilterParams(0, -1, 0, 10, 100, 0.0f, false, false));
    skill->Update(kStep);
    EXPECT_EQ(Reports(), std::vector<std::string>{"skill ally 5 by 0"});
}

// Every projectile of a step runs its collision pass before any reports its
// hits: what one touched must not reach the next one's report.
TEST_F(ProjectileTest, ProjectilesOfOneStepReportOnlyWhatEachTouched) {
    world.AddFighter(5, "heroes", {1, 0, 0});
    world.AddFighter(6, "monsters", {2, 0, 0});
    Melee(ProjectileTargetFilterParams(0, -1, 0, 10, 100, 0.0f, true, false));
    // Hitbox 1 touches the same two fighters but may not hit enemies. If the touched fighters were
    // kept in a place both projectiles share, a hit on 6 by 1 could appear here.
    Melee(ProjectileTargetFilterParams(1, -1, 0, 10, 100, 0.0f, false, false));
    skill->Update(kStep);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"skill ally 5 by 0", "skill first hit 6 by 0", "skill hit 6 by 0",
                                                   "skill ally 5 by 1"}));
}

TEST_F(ProjectileTest, AVanishedEnemyIsNeverReported) {
    auto hidden = world.AddFighter(2, "monsters", {1, 0, 0});
    world.AddFighter(3, "monsters", {2, 0, 0});
    // The vanished enemy is the nearer one, and the modifier lasts 9 s, far beyond the single
    // step. Enemy 3 behind it is still hit.
    hidden->AddModifier(std::make_shared<RecordingModifier>(ModifierType::Vanish, 9.0f, true, "vanish", world.log));
    Melee(Free());
    skill->Update(kStep);
    EXPECT_EQ(world.log->Starting("skill hit"), std::vector<std::string>{"skill hit 3 by 0"});
}

TEST_F(ProjectileTest, BeforeItsDelayAProjectileTouchesNobodyButStillMeetsObstaclesAndEnds) {
    world.AddFighter(2, "monsters", {1, 0, 0});
    world.environment.AddObstacle("wall", {3, 0}, {1, 4});
    // The delay for fighters is 1 s and the lifetime 0.04 s, so the projectile ends before it may
    // touch anyone. The delay for obstacles is 0, so the wall is reported in both steps, the
    // second time just before the end.
    Melee(Free(), 0.04f, 0.0f, 1.0f);
    skill->Update(kStep);
    skill->Update(kStep);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"skill obstacle wall by 0", "skill obstacle wall by 0",
                                                   "skill projectile finished 0"}));
    EXPECT_TRUE(skill->Projectiles().empty());
}

// The setting silences the obstacle reports but has no effect on the lifetime: after two steps the
// projectile is finished and removed from the skill.
TEST_F(ProjectileTest, ASkillThatIgnoresObstaclesHearsOfNoneButItsProjectileStillEnds) {
    world.environment.AddObstacle("wall", {3, 0}, {1, 4});
    skill->SetReactsToObstacles(false);
    Melee(Free(), 0.04f);
    skill->Update(kStep);
    skill->Update(kStep);
    EXPECT_EQ(Reports(), std::vector<std::string>{"skill projectile finished 0"});
    EXPECT_TRUE(skill->Projectiles().empty());
}

TEST_F(ProjectileTest, WithCollisionSwitchedOffOnlyObstaclesAreFound) {
    world.AddFighter(2, "monsters", {1, 0, 0});
    world.environment.AddObstacle("crate", {2, 0}, {1, 1});
    auto projectile = Melee(Free());
    // Switching collision off stops the search for fighters. Obstacles are looked for separately
    // and still reported.
    projectile->SetEnabledCollision(false);
    skill->Update(kStep);
    EXPECT_EQ(Reports(), std::vector<std::string>{"skill obstacle crate by 0"});
}

// The lifetime of two steps has run out by the end of the loop, yet the projectile is still there
// after four, because it reported a hit in each of them. The enemy counts as a first hit once.
TEST_F(ProjectileTest, AProjectileReportingEveryStepOutlivesItsTimeToLive) {
    auto enemy = world.AddFighter(2, "monsters", {1, 0, 0});
    Melee(Free(), 0.04f);
    for (int i = 0; i < 4; ++i) skill->Update(kStep);
    EXPECT_EQ(skill->Projectiles().size(), 1u);
    // Moves the enemy out of reach. The next step has nothing to report, and the overdue
    // projectile ends in it.
    enemy->Place({50, 0, 0});
    skill->Update(kStep);
    EXPECT_TRUE(skill->Projectiles().empty());
    EXPECT_EQ(world.log->Starting("skill hit").size(), 4u);
    EXPECT_EQ(world.log->Starting("skill first hit").size(), 1u);
}

TEST_F(ProjectileTest, ANearbyEnemyLeftOutOfAFullHitListCountsAsNewEveryTime) {
    // Turns on the cap on enemies per hit and takes the touched fighters as they come, without a
    // choice of its own.
    class CappedMelee : public MeleeProjectile {
    public:
        using MeleeProjectile::MeleeProjectile;
        bool ShouldFilterMaxEnemyHitCount() const override { return true; }
        void PickInterestedOnesFrom(std::span<Character* const> collided, std::vector<Character*>& result) override {
            // Assigning replaces what the list held before, so nothing from an earlier pass stays
            // in the result.
            result.assign(collided.begin(), collided.end());
        }
    };
    world.AddFighter(2, "monsters", {1, 0, 0});
    world.AddFighter(3, "monsters", {2, 0, 0});
    auto collider = std::make_shared<TestCollider>(TestCollider::Rect({-2, 0.5f, 0}, {4, 2}, 0));
    // The limit of one enemy leaves room for fighter 2 but not for fighter 3.
    skill->AddProjectile(std::make_shared<CappedMelee>(*caster, *skill, world.environment, collider, Free(1), nullptr,
                                                       nullptr, 1.0f, 0.0f, 0.0f, Vector3{}, false, Direction::Right));
    skill->Update(kStep);
    skill->Update(kStep);
    // In the first step both enemies are new. The hit list then holds just enemy 2, and newness is
    // judged against that list, so enemy 3 is announced as a first hit again in the second step.
    EXPECT_EQ(world.log->Starting("skill first hit"),
              (std::vector<std::string>{"skill first hit 2 by 0", "skill first hit 3 by 0", "skill first hit 3 by 0"}));
}

// A projectile takes the memory of an ended one's lists and extras: it must
// still start with nothing hit, touched or met, as a projectile of a fresh
// battle does.
TEST_F(ProjectileTest, AProjectileMadeAfterOthersEndedStartsAsAFreshOneDoes) {
    world.AddFighter(5, "heroes", {1, 0, 0});
    world.AddFighter(2, "monsters", {2, 0, 0});
    const ProjectileTargetFilterParams filter(0, -1, 0, 10, 100, 0.0f, true, false);
    // Cuts the skill name off each report, so that those of two differently named skills can be
    // compared. "first ally 5 by 0" becomes "ally 5 by 0". A text without a space stays whole,
    // since npos + 1 wraps round to 0.
    const auto withoutName = [](std::vector<std::string> reports) {
        for (std::string& report : reports) report.erase(0, report.find(' ') + 1);
        return reports;
    };

    // A weak pointer watches the projectile without keeping it alive; the skill's own reference is
    // what lets lock() succeed inside the block.
    std::weak_ptr<MeleeProjectile> ended;
    {
        auto first = world.MakeSkill(10.0f, 0.0f, "first");
        first->OnCast(*caster);
        ended = MeleeOf(*first, filter);
        // Leaves an extra behind under a key that is looked up again on the second projectile.
        ended.lock()->PutExtras("EventFrame", 1);
        first->Update(kStep);
        first->Update(kStep);
        EXPECT_EQ(withoutName(world.log->Starting("first")),
                  (std::vector<std::string>{"ally 5 by 0", "first hit 2 by 0", "hit 2 by 0", "ally 5 by 0",
                                            "hit 2 by 0"}));
    }
    // Confirms that the first projectile is really gone with its skill. If it were still alive,
    // its memory could not have been handed on and the rest would test nothing.
    ASSERT_TRUE(ended.expired());

    auto reused = Melee(filter);
    EXPECT_TRUE(reused->GetFilteredEnemies().empty());
    EXPECT_EQ(reused->FindExtras("EventFrame"), nullptr);
    reused->PutExtras("Owner", 2);
    // Putting a key again replaces its value, and the other key stays absent: "EventFrame" must
    // not come back from the ended projectile.
    reused->PutExtras("Owner", 3);
    EXPECT_EQ(std::any_cast<int>(reused->GetExtras("Owner")), 3);
    EXPECT_EQ(reused->FindExtras("EventFrame"), nullptr);
    skill->Update(kStep);
    // Enemy 2 is a first hit again, although the earlier projectile had already hit it.
    EXPECT_EQ(withoutName(Reports()), (std::vector<std::string>{"ally 5 by 0", "first hit 2 by 0", "hit 2 by 0"}));
}

// A spawn offset and an angle for one facing, with the x and the rotation expected for a caster at
// (10, 2).
struct PlacementCase {
    const char* name;
    Direction facing;
    Vector2 spawn;
    float angle;
    float worldX;
    float worldRotation;
};

class MeleePlacementTest : public ProjectileTest, public ::testing::WithParamInterface<PlacementCase> {};

// Facing right, the offset's x is subtracted and the angle negated; facing left, both are added as
// they are. An offset of -1.5 gives 11.5 to the right and 8.5 to the left. An offset of 2 with 30
// degrees gives x 8 and -30 to the right, x 12 and 30 to the left.
TEST_P(MeleePlacementTest, TheHitboxMirrorsItsOffsetAndTurnWithTheCastersFacing) {
    const PlacementCase& c = GetParam();
    caster->Place({10, 2, 0});
    caster->Face(c.facing);
    auto collider = std::make_shared<TestCollider>(TestCollider::Rect({c.spawn.x, c.spawn.y, 0}, {1, 1}, c.angle));
    MeleeProjectile projectile(*caster, *skill, world.environment, collider, Free(), nullptr, nullptr, 1.0f, 0, 0,
                               caster->Position(), false, c.facing);
    // Places the hitbox without a skill step, so no collision search or report is involved.
    projectile.UpdateTrajectory(kStep);
    EXPECT_FLOAT_EQ(projectile.Position().x, c.worldX);
    // Height is not mirrored: the offset's y is added for both facings.
    EXPECT_FLOAT_EQ(projectile.Position().y, 2.0f + c.spawn.y);
    EXPECT_FLOAT_EQ(projectile.Rotation(), c.worldRotation);
}

INSTANTIATE_TEST_SUITE_P(Facings, MeleePlacementTest,
                         ::testing::Values(PlacementCase{"InFrontFacingRight", Direction::Right, {-1.5f, 0}, 0, 11.5f, 0},
                                           PlacementCase{"InFrontFacingLeft", Direction::Left, {-1.5f, 0}, 0, 8.5f, 0},
                                           PlacementCase{"BehindFacingRight", Direction::Right, {2, 1}, 30, 8, -30},
                                           PlacementCase{"TurnMirroredFacingLeft", Direction::Left, {2, 1}, 30, 12, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectileTest, TheHitboxCanIgnoreTheCastersHeightAndFollowATrajectory) {
    // A trajectory that holds on to the facing and position of the first cast, whatever the caster
    // does later, and raises the hitbox by 10 after it has been placed.
    class Lifted : public Projectile::Trajectory {
    public:
        Direction AdjustCharacterFacingDirectionParam(Direction, Direction atFirst) override { return atFirst; }
        Vector3 AdjustCharacterPositionParam(Vector3, Vector3 atFirst) override { return atFirst; }
        void Update(float, Projectile& projectile, Vector3 current) override {
            projectile.SetPosition({current.x, current.y + 10, current.z});
        }
    };
    caster->Place({4, 3, 0});
    auto collider = std::make_shared<TestCollider>(TestCollider::Rect({-1, 0, 0}, {1, 1}, 0));
    // The position and facing passed here, (0, 3) and left, are those of the first cast. The
    // caster itself now stands at (4, 3) and faces right, so the results show which of the two was
    // used.
    MeleeProjectile grounded(*caster, *skill, world.environment, collider, Free(), nullptr, nullptr, 1.0f, 0, 0,
                             Vector3{0, 3, 0}, true, Direction::Left);
    // Without a trajectory the caster's present state counts: 4 + 1 gives x 5 for a caster facing
    // right. The y of 3 becomes 0 because the height is to be ignored.
    grounded.UpdateTrajectory(kStep);
    EXPECT_EQ(grounded.Position(), (Vector3{5, 0, 0})) << "the caster's height clamped to the ground";

    grounded.SetTrajectory(std::make_unique<Lifted>());
    // The trajectory now supplies the first cast's values: from x 0 facing left, the offset of -1
    // leads to x -1. The height is still brought to 0 first, and the lift then makes it 10.
    grounded.UpdateTrajectory(kStep);
    EXPECT_EQ(grounded.Position(), (Vector3{-1, 10, 0})) << "placed from the first cast's point, facing, then lifted";
    EXPECT_EQ(ThrownBy([&] { grounded.GetTrajectory(); }).message, "MeleeProjectile.GetTrajectory is not implemented");
}

// Extras hold one value per key, and the later one wins. GetExtras raises an error for an unknown
// key, in contrast to FindExtras, which gives null.
TEST_F(ProjectileTest, ProjectileExtrasAndDestruction) {
    class CountingMelee : public MeleeProjectile {
    public:
        using MeleeProjectile::MeleeProjectile;
        void OnDestroy() override { ++destroyed; }
        int destroyed = 0;
    };
    auto collider = std::make_shared<TestCollider>(TestCollider::Circle({0, 0, 0}, 1));
    CountingMelee projectile(*caster, *skill, world.environment, collider, Free(), nullptr, nullptr, 1.0f, 0, 0,
                             Vector3{}, false, Direction::Right);
    projectile.PutExtras("EventFrame", 1);
    projectile.PutExtras("EventFrame", 2);
    EXPECT_EQ(std::any_cast<int>(projectile.GetExtras("EventFrame")), 2);
    EXPECT_EQ(ThrownBy([&] { projectile.GetExtras("Owner"); }), (Thrown{"ArgumentError", "Key 'Owner' is not existed"}));

    projectile.Destroy();
    // A second Destroy has no effect, so cleanup in OnDestroy can rely on running once.
    projectile.Destroy();
    EXPECT_EQ(projectile.destroyed, 1);
    EXPECT_TRUE(projectile.IsDestroyed());
}

TEST_F(ProjectileTest, AColliderOfAnUnknownShapeCannotBeTested) {
    TestCollider odd = TestCollider::Rect({}, {1, 1}, 0);
    // The collider is a proper rectangle apart from this tag, so the error can be put down to the
    // shape value alone.
    odd.ForceShape(static_cast<ColliderShape>(7));
    std::vector<Character*> found;
    EXPECT_EQ(ThrownBy([&] { world.environment.FindCharactersCollideWith(odd, found); }),
              (Thrown{"ArgumentError", "Cannot create collider for shape '7'"}));
}

TEST_F(ProjectileTest, TheImpactEffectComesFromThePoolAndAFailureIsOnlyLogged) {
    class Pool : public EffectPool {
    public:
        // Records where an effect was wanted, or throws on request. It returns null, so the
        // projectile must be able to go on without an effect object.
        platform::engine::SceneObject* Obtain(const ObjectTemplate&, Vector3 position) override {
            if (fail) throw std::runtime_error("template not preloaded");
            at.push_back(position);
            return nullptr;
        }
        bool fail = false;
        std::vector<Vector3> at;
    } pool;
    auto impact = std::make_shared<ObjectTemplate>();
    auto collider = std::make_shared<TestCollider>(TestCollider::Circle({0, 0, 0}, 1));
    MeleeProjectile projectile(*caster, *skill, world.environment, collider, Free(), impact, &pool, 1.0f, 0, 0,
                               Vector3{}, false, Direction::Right);
    // Has a pool but no impact template, which is enough to make the effect unplayable.
    MeleeProjectile silent(*caster, *skill, world.environment, collider, Free(), nullptr, &pool, 1.0f, 0, 0, Vector3{},
                           false, Direction::Right);
    EXPECT_TRUE(projectile.IsImpactVfxPlayable());
    EXPECT_FALSE(silent.IsImpactVfxPlayable());

    projectile.PlayImpactVfx({1, 2, 0});
    pool.fail = true;
    test_support::LogCapture log;
    // The pool throws this time, but the exception stays inside PlayImpactVfx and its text goes to
    // the log. The position list keeps just the first point.
    projectile.PlayImpactVfx({3, 4, 0});
    EXPECT_NE(log.Text().find("template not preloaded"), std::string::npos);
    EXPECT_EQ(pool.at, std::vector<Vector3>{(Vector3{1, 2, 0})});
}

// --- The strike filter and the per-target filter -----------------------------------

std::vector<Character*> Fighters(testing::SkillTestWorld& world, int count) {
    // Raw pointers can be returned because the world keeps its fighters alive, so the world must
    // outlive the list. The ids count up from 10.
    std::vector<Character*> fighters;
    for (int i = 0; i < count; ++i) fighters.push_back(world.AddFighter(10 + i, "monsters", {}).get());
    return fighters;
}

// At most 3 strikes, 0.5 s apart. The first call strikes at 0.1, so 0.3 is too soon and 0.6 is
// due; 0.7 and 1.2 are again too soon after 0.6 and 1.1. By 1.7 and 2.5 enough time has passed,
// but the three strikes are used up.
TEST(StrikeFilterTest, StrikesAreSpacedByTheIntervalAndCountedToTheLimit) {
    testing::SkillTestWorld world;
    const auto touched = Fighters(world, 1);
    MeleeProjectile::MaxEnemyHitCountFilter filter(5, 3, 0.5f);
    std::vector<Character*> struck;
    std::vector<float> strikes;
    for (float t : {0.1f, 0.3f, 0.6f, 0.7f, 1.1f, 1.2f, 1.7f, 2.5f}) {
        filter.FilterForThisHit(t, touched, struck);
        // A refused call leaves the list empty, even though it held the target after the strike
        // before. That is what lets the test tell strikes from misses.
        if (!struck.empty()) strikes.push_back(t);
    }
    EXPECT_EQ(strikes, (std::vector<float>{0.1f, 0.6f, 1.1f}));
    EXPECT_TRUE(filter.IsMaxNumberOfHitExceeded());
    EXPECT_EQ(filter.NumberOfHit(), 3);
}

// The filter takes the first two entries of the list as given. It does not sort, so the caller has
// to pass the fighters nearest first.
TEST(StrikeFilterTest, AStrikeTakesOnlyTheNearestFew) {
    testing::SkillTestWorld world;
    const auto touched = Fighters(world, 5);
    MeleeProjectile::MaxEnemyHitCountFilter filter(2, 1, 0.0f);
    std::vector<Character*> struck;
    filter.FilterForThisHit(0.0f, touched, struck);
    EXPECT_EQ(struck, (std::vector<Character*>{touched[0], touched[1]}));
}

// A limit of zero strikes refuses even the first call, although no interval stands in its way.
TEST(StrikeFilterTest, NoStrikesMeansNone) {
    testing::SkillTestWorld world;
    const auto touched = Fighters(world, 1);
    MeleeProjectile::MaxEnemyHitCountFilter filter(2, 0, 0.0f);
    std::vector<Character*> struck;
    filter.FilterForThisHit(0.0f, touched, struck);
    EXPECT_TRUE(struck.empty());
}

// Each target has its own clock and its own count of 2. The first is taken at 0.0 and 0.6 and is
// then used up. The second is taken at 0.2, refused at 0.6 after just 0.4 s, and taken again at
// 1.5.
TEST(PerTargetFilterTest, EachTargetIsTakenUpToItsCountAtItsOwnInterval) {
    testing::SkillTestWorld world;
    const auto fighters = Fighters(world, 2);
    MeleeProjectile::HitIntervalAndHitCountFilter filter(2, 0.5f);
    std::vector<Character*> taken;
    std::vector<std::vector<Character*>> rounds;
    filter.TakeAction(0.0f, std::vector<Character*>{fighters[0]}, taken);
    rounds.push_back(taken);
    filter.TakeAction(0.2f, fighters, taken);  // the first too soon, the second new
    rounds.push_back(taken);
    filter.TakeAction(0.6f, fighters, taken);  // the first again, the second too soon
    rounds.push_back(taken);
    filter.TakeAction(1.5f, fighters, taken);  // the first used up
    rounds.push_back(taken);
    EXPECT_EQ(rounds, (std::vector<std::vector<Character*>>{
                          {fighters[0]}, {fighters[1]}, {fighters[0]}, {fighters[1]}}));
}

// A filter takes the record list an ended one handed back: every target is
// still new to it.
TEST(PerTargetFilterTest, AFilterMadeAfterAnotherEndedKnowsNoTarget) {
    testing::SkillTestWorld world;
    const auto fighters = Fighters(world, 2);
    std::vector<Character*> taken;
    {
        MeleeProjectile::HitIntervalAndHitCountFilter ended(1, 0.5f);
        ended.TakeAction(0.0f, fighters, taken);
        // One second is well past the interval of 0.5, so the empty result comes from the count of
        // one and not from the timing.
        ended.TakeAction(1.0f, fighters, taken);
        EXPECT_TRUE(taken.empty()) << "each used up";
    }
    // Has the same limits as the ended filter, so a leftover record of either fighter would keep
    // it out of the result.
    MeleeProjectile::HitIntervalAndHitCountFilter reused(1, 0.5f);
    reused.TakeAction(0.0f, fighters, taken);
    EXPECT_EQ(taken, fighters);
}

// --- Parts ----------------------------------------------------------------------

class ProjectilePartTest : public ProjectileTest {
protected:
    // Lets a part test choose the ids, the rehit rate and the enemy limit. The 100 strikes without
    // an interval and the lifetime of 10 s are generous, so that in these short tests the rehit
    // record decides when a target is hit again.
    std::shared_ptr<MeleeProjectile> InPart(int hitboxId, int partId, int rehitRate, int maxEnemies) {
        return Melee(ProjectileTargetFilterParams(hitboxId, partId, rehitRate, maxEnemies, 100, 0.0f, true, false), 10.0f);
    }
    // Counts the steps that hit a fighter by looking for its id anywhere in the hit line,
    // including the hitbox id at the end. The id must therefore not occur in the number of a
    // hitbox used by the same test.
    int HitsOf(int id) const {
        int hits = 0;
        for (const auto& entry : world.log->Starting("skill hit")) {
            if (entry.find(std::to_string(id)) != std::string::npos) ++hits;
        }
        return hits;
    }
};

// The interval of 0.5 s is 16 steps of 1/32 s, so after the hit in step 1 the next come in steps
// 17, 33 and 49. Step 65 would follow, but the loop ends at 60. Steps of 0.02 s are not exact in
// binary and could move a hit by one step.
TEST_F(ProjectilePartTest, APartHitsATargetAgainOnlyAfterItsRehitInterval) {
    world.AddFighter(2, "monsters", {1, 0, 0});
    InPart(0, 2, 15, 5);  // 15 frames: 0.5 s
    std::vector<int> hitSteps;
    for (int step = 1; step <= 60; ++step) {
        const int before = HitsOf(2);
        skill->Update(0.125f / 4);  // exact binary steps of 1/32 s
        if (HitsOf(2) > before) hitSteps.push_back(step);
    }
    EXPECT_EQ(hitSteps, (std::vector<int>{1, 17, 33, 49}));
}

// A rehit rate of 0 means no second hit at all, not a hit at every step. The record belongs to the
// part, so a hitbox that joins after 30 steps finds the target already taken.
TEST_F(ProjectilePartTest, APartWithoutRehitHitsEachTargetOnceForTheWholeCast) {
    world.AddFighter(2, "monsters", {1, 0, 0});
    InPart(0, 2, 0, 5);
    for (int step = 0; step < 30; ++step) skill->Update(kStep);
    InPart(1, 2, 0, 5);  // joins the same part later: the log still holds
    for (int step = 0; step < 30; ++step) skill->Update(kStep);
    EXPECT_EQ(HitsOf(2), 1);
}

TEST_F(ProjectilePartTest, WithinAStepTheLowestHitboxIdOfThePartTakesTheTarget) {
    world.AddFighter(2, "monsters", {1, 0, 0});
    // The higher id is added first, so the result shows that the part orders its projectiles by
    // hitbox id and not by arrival.
    InPart(7, 2, 15, 5);
    InPart(3, 2, 15, 5);
    skill->Update(kStep);
    // Hitbox 3 goes first and logs the target for the part, which leaves nothing for hitbox 7 in
    // the same step.
    EXPECT_EQ(world.log->Starting("skill hit"), std::vector<std::string>{"skill hit 2 by 3"});
    ASSERT_NE(skill->FindPart(2), nullptr);
    EXPECT_EQ(skill->FindPart(2)->Projectiles().front()->GetHitboxId(), 3);
}

TEST_F(ProjectilePartTest, AFullHitboxStillLogsTheTargetsItCannotTake) {
    world.AddFighter(2, "monsters", {1, 0, 0});
    world.AddFighter(3, "monsters", {2, 0, 0});
    InPart(0, 1, 30, 1);  // one target per strike, rehit after 1 s
    skill->Update(kStep);
    // These ten steps end at 0.22 s, well inside the rehit interval of 1 s. Had enemy 3 not been
    // logged in the first step, the hitbox would have been free to take it in the second.
    for (int step = 0; step < 10; ++step) skill->Update(kStep);
    EXPECT_EQ(world.log->Starting("skill hit"), std::vector<std::string>{"skill hit 2 by 0"})
        << "the farther target was logged in the first step and waits for the rehit interval";
}

TEST_F(ProjectilePartTest, FreeProjectilesAndPartsStayApart) {
    InPart(0, -1, 0, 5);
    InPart(0, 0, 0, 5);
    InPart(1, 0, 0, 5);
    // A negative part id does not create a part, so there is nothing to find under -1.
    EXPECT_EQ(skill->FindPart(-1), nullptr);
    ASSERT_NE(skill->FindPart(0), nullptr);
    // The free projectile also has hitbox id 0 but is not counted here; part 0 holds just the two
    // that named it.
    EXPECT_EQ(skill->FindPart(0)->Projectiles().size(), 2u);
    skill->OnPreFinish(*caster);
    EXPECT_EQ(skill->FindPart(0), nullptr) << "parts end with the cast";
}

}  // namespace
}  // namespace skills
