/*
 * Feeds hand-built damage payloads to ProjectileFactory and checks the projectiles that come back:
 * class, collider, target filter, lifetime and splash. MeleeFrame, RangerFrame and FlyingFrame
 * pack the payload into an EventFrame, which the factory combines with a caster, a cast skill and
 * a flight time. The first tests inspect the projectile by itself; the last two add it to a cast,
 * step that cast and read the fight back from the world's log. A projectile refers to its frame by
 * raw pointer, so the frame is kept in a local that outlives the checks.
 */
#include "skills/assembly/ProjectileFactory.h"

#include <gtest/gtest.h>

#include <any>
#include <thread>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/MeleeProjectile.h"
#include "skills/kinds/projectiles/DefaultBoomerangProjectile.h"
#include "skills/kinds/projectiles/DefaultRangerProjectile.h"
#include "skills/kinds/projectiles/PenetrateRangerProjectile.h"
#include "platform/memory/RecycledBlocks.h"
#include "support/core/AllocationCounter.h"
#include "support/core/Thrown.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using test_support::Thrown;
using test_support::ThrownBy;

// Seconds per update. The step counts below depend on it: a life of 0.1 is five steps, a life of
// 0.3 is fifteen, and the 20 steps of a whole fight cover 0.4 seconds.
constexpr float kStep = 0.02f;

class ProjectileFactoryTest : public ::testing::Test {
protected:
    // The skill is cast before a test asks for a projectile. Members are initialised before this
    // body runs, so the caster and the skill already exist here.
    ProjectileFactoryTest() { skill->OnCast(*caster); }

    // The payload is spread over two records that the factory has to merge: id 4 and the limit of
    // 3 enemies come from hitboxParams, while the 2 hits at 0.25 apart come from the melee fields.
    // The type is not checked here, so a test can put a flying type on a melee payload.
    static std::unique_ptr<EventFrame> MeleeFrame(ProjectileType type) {
        DamageFields fields;
        fields.projectileType = type;
        fields.timeToLive = 0.1f;
        fields.hitboxParams = HitboxParams(4, -1, 0, 3, true, false);
        fields.hitboxPositionParams = HitboxPositionParams(CoordinateOrigin::CasterPosition, {-1, 0.5f}, false);
        MeleeDamageFields melee;
        melee.meleeDimension = {2, 1};
        melee.meleeRotation = 30.0f;
        melee.hitboxRadius = 0.75f;
        melee.meleeNumberOfHit = 2;
        melee.meleeIntervalBetweenHit = 0.25f;
        return EventFrame::OfDamageWithMeleeProjectile(0.0f, std::move(fields), std::move(melee));
    }
    // Sets nothing but the type, which is enough for the refusal tests, as they compare the error
    // alone.
    static std::unique_ptr<EventFrame> RangerFrame(ProjectileType type) {
        DamageFields fields;
        fields.projectileType = type;
        return EventFrame::OfDamageWithRangerProjectile(0.0f, std::move(fields), RangerDamageFields{});
    }
    // The ttl argument decides the life of flying kinds. Melee kinds are expected to ignore it in
    // favour of the payload's timeToLive.
    std::shared_ptr<Projectile> Create(EventFrame& ef, float ttl = 5.0f) {
        return factory.CreateProjectile(*caster, *skill, ef, nullptr, {3, 0}, ttl, caster->Position(),
                                        Direction::Right);
    }

    // The order of these members matters: the caster, the skill and the factory are all built from
    // the world, so it has to be declared first, and it is then destroyed last.
    testing::SkillTestWorld world;
    std::shared_ptr<testing::RecordingFighter> caster = world.AddFighter(1, "heroes", {0, 0, 0});
    std::shared_ptr<testing::TestSkill> skill = world.MakeSkill(10.0f);
    ProjectileFactory factory{world.environment, nullptr};
};

TEST_F(ProjectileFactoryTest, MeleeKindsGetTheirShapeAndTheTargetFilterOfThePayload) {
    struct Case {
        ProjectileType type;
        ColliderShape shape;
    };
    for (const Case c : {Case{ProjectileType::Melee, ColliderShape::Rect},
                         Case{ProjectileType::MeleeSphere, ColliderShape::Circle}}) {
        const auto ef = MeleeFrame(c.type);
        const auto projectile = Create(*ef);
        ASSERT_NE(dynamic_cast<MeleeProjectile*>(projectile.get()), nullptr);
        const auto collider = projectile->GetCollider();
        EXPECT_EQ(collider->Shape(), c.shape);
        // The payload's offset has two components; the collider reports it with a z of 0.
        EXPECT_EQ(collider->RelativePositionToCharacter(), (Vector3{-1, 0.5f, 0}));
        if (c.shape == ColliderShape::Rect) {
            EXPECT_EQ(collider->Dimension(), (Vector2{2, 1}));
            EXPECT_EQ(collider->RelativeEulerAngle(), 30.0f);
        } else {
            // The frame carries a rotation of 30 and a dimension for the circle as well. The
            // circle takes its size from hitboxRadius and stays unrotated.
            EXPECT_EQ(collider->Radius(), 0.75f);
            EXPECT_EQ(collider->WorldRotation(), 0.0f);
        }
        const ProjectileTargetFilterParams& filter = projectile->TargetFilterParams();
        EXPECT_EQ(filter.hitboxId, 4);
        EXPECT_EQ(filter.maxEnemyHitCount, 3);
        EXPECT_EQ(filter.numberOfHit, 2);
        EXPECT_EQ(filter.intervalBetweenHit, 0.25f);
        // The cast throws unless the stored type is exactly EventFrame*, so storing a const
        // pointer or a smart pointer instead would fail here too.
        EXPECT_EQ(std::any_cast<EventFrame*>(projectile->GetExtras("EventFrame")), ef.get());
    }
}

TEST_F(ProjectileFactoryTest, AMeleeProjectileLivesForThePayloadsTimeToLive) {
    const auto ef = MeleeFrame(ProjectileType::Melee);
    const auto projectile = Create(*ef, 5.0f);
    // The payload's 0.1 seconds, not the 5 given.
    for (int step = 0; step < 4; ++step) projectile->UpdateTrajectory(kStep);
    // Four steps make 0.08 seconds, short of 0.1, and two more make 0.12. The fifth step lands on
    // the limit itself, where float rounding would decide, so nothing is checked there.
    EXPECT_FALSE(projectile->IsFinish());
    projectile->UpdateTrajectory(kStep);
    projectile->UpdateTrajectory(kStep);
    EXPECT_TRUE(projectile->IsFinish());
}

TEST_F(ProjectileFactoryTest, TypesWithoutAProjectileAndWrongPayloadsAreRefused) {
    // Undefined is a named type for which there is no projectile, while 9 has no name, so its
    // message shows the number instead. The temporary frame lasts until the call has thrown.
    EXPECT_EQ(ThrownBy([&] { Create(*RangerFrame(ProjectileType::Undefined)); }),
              (Thrown{"ArgumentError", "Cannot create projectile of type 'Undefined'"}));
    EXPECT_EQ(ThrownBy([&] { Create(*RangerFrame(static_cast<ProjectileType>(9))); }),
              (Thrown{"ArgumentError", "Cannot create projectile of type '9'"}));
    // These types can be made, but the payload belongs to the other family. The message names the
    // type and the payload that it needed.
    EXPECT_EQ(ThrownBy([&] { Create(*MeleeFrame(ProjectileType::Boomerang)); }),
              (Thrown{"ArgumentError", "Damage payload of type 'Boomerang' is not a ranger payload"}));
    EXPECT_EQ(ThrownBy([&] { Create(*RangerFrame(ProjectileType::Melee)); }),
              (Thrown{"ArgumentError", "Damage payload of type 'Melee' is not a melee payload"}));
}

// Payload for the flying kinds. Circles take their radius from rangerProjectileHitboxRadius (0.4),
// the falling box takes its size from meleeDimension, and rangerProjectileDamageRadius (2.0) is
// the reach of the splash. The filter's hit count and interval come from the melee-named fields
// here too.
std::unique_ptr<EventFrame> FlyingFrame(ProjectileType type) {
    DamageFields fields;
    fields.projectileType = type;
    // Differs from the flight times passed to the factory. A projectile living by this 0.5 could
    // not time out within the 0.4 seconds that the fights below run.
    fields.timeToLive = 0.5f;
    fields.delayHandleObstacleCollision = 0.1f;
    fields.delayHandleObjectCollision = 0.2f;
    fields.hitboxParams = HitboxParams(5, -1, 0, 2, true, false);
    fields.hitboxPositionParams = HitboxPositionParams(CoordinateOrigin::CasterPosition, {-1, 0.5f}, false);
    RangerDamageFields ranger;
    ranger.rangerProjectileHitboxRadius = 0.4f;
    ranger.rangerProjectileDamageRadius = 2.0f;
    ranger.meleeDimension = {1, 3};
    ranger.meleeNumberOfHit = 3;
    ranger.meleeIntervalBetweenHit = 0.25f;
    ranger.penetrateProjectileDamageReductionMultiplier = 0.8f;
    return EventFrame::OfDamageWithRangerProjectile(0.0f, std::move(fields), std::move(ranger));
}

TEST_F(ProjectileFactoryTest, FlyingKindsGetTheirClassShapeAndTheTargetFilterOfThePayload) {
    enum class Kind { Ranger, Penetrate, Boomerang };
    struct Case {
        ProjectileType type;
        Kind kind;
        ColliderShape shape;
        Vector3 offset;
    };
    // The frame has the same offset for every row, yet only Falling and Boomerang keep it; the
    // other five start with a zero offset. Falling is also the one flying kind with a box.
    const Case cases[] = {
        {ProjectileType::Ranger, Kind::Ranger, ColliderShape::Circle, {}},
        {ProjectileType::Falling, Kind::Ranger, ColliderShape::Rect, {-1, 0.5f, 0}},
        {ProjectileType::RangerTowardTarget, Kind::Ranger, ColliderShape::Circle, {}},
        {ProjectileType::RangerCrossingMap, Kind::Ranger, ColliderShape::Circle, {}},
        {ProjectileType::RangerTowardTarget2, Kind::Ranger, ColliderShape::Circle, {}},
        {ProjectileType::RangerPenetrate, Kind::Penetrate, ColliderShape::Circle, {}},
        {ProjectileType::Boomerang, Kind::Boomerang, ColliderShape::Circle, {-1, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        const auto ef = FlyingFrame(c.type);
        const auto projectile = Create(*ef, 2.0f);
        const std::string name = helpers::EnumToString(c.type);
        switch (c.kind) {
            case Kind::Ranger:
                EXPECT_NE(dynamic_cast<DefaultRangerProjectile*>(projectile.get()), nullptr) << name;
                // A cast to the plain class would also accept a class derived from it, so the
                // penetrating class is ruled out separately.
                EXPECT_EQ(dynamic_cast<PenetrateRangerProjectile*>(projectile.get()), nullptr) << name;
                break;
            case Kind::Penetrate:
                // An ASSERT rather than an EXPECT, because the reference cast on the next line
                // throws std::bad_cast for any other class.
                ASSERT_NE(dynamic_cast<PenetrateRangerProjectile*>(projectile.get()), nullptr) << name;
                EXPECT_EQ(dynamic_cast<PenetrateRangerProjectile&>(*projectile).DamageReductionMultiplier(), 0.8f);
                break;
            case Kind::Boomerang:
                EXPECT_NE(dynamic_cast<DefaultBoomerangProjectile*>(projectile.get()), nullptr) << name;
                break;
        }
        const auto collider = projectile->GetCollider();
        EXPECT_EQ(collider->Shape(), c.shape) << name;
        EXPECT_EQ(collider->RelativePositionToCharacter(), c.offset) << name;
        if (c.shape == ColliderShape::Rect) {
            EXPECT_EQ(collider->Dimension(), (Vector2{1, 3})) << name;
        } else {
            EXPECT_EQ(collider->Radius(), 0.4f) << name;
        }
        const ProjectileTargetFilterParams& filter = projectile->TargetFilterParams();
        EXPECT_EQ(filter.hitboxId, 5) << name;
        EXPECT_EQ(filter.maxEnemyHitCount, 2) << name;
        EXPECT_EQ(filter.numberOfHit, 3) << name;
        EXPECT_EQ(filter.intervalBetweenHit, 0.25f) << name;
        EXPECT_EQ(std::any_cast<EventFrame*>(projectile->GetExtras("EventFrame")), ef.get()) << name;
    }
}

TEST_F(ProjectileFactoryTest, FlyingKindsLiveForTheTimeGivenAndOnlyPlainAndPenetratingShotsSplash) {
    struct Case {
        ProjectileType type;
        bool splashes;
    };
    for (const Case c : {Case{ProjectileType::Ranger, true}, Case{ProjectileType::RangerPenetrate, true},
                         Case{ProjectileType::Falling, false}, Case{ProjectileType::RangerTowardTarget, false}}) {
        // Each type gets its own world, so the log holds the reports of one cast and the counts
        // below need no subtraction.
        testing::SkillTestWorld local;
        auto thrower = local.AddFighter(1, "heroes", {0, 0, 0});
        local.AddFighter(10, "monsters", {0.5f, 0, 0});
        local.AddFighter(11, "monsters", {0.5f, 2.2f, 0});  // only inside a 2-unit splash
        auto cast = local.MakeSkill(10.0f);
        cast->OnCast(*thrower);
        ProjectileFactory flying{local.environment, nullptr};
        const auto ef = FlyingFrame(c.type);
        auto projectile = flying.CreateProjectile(*thrower, *cast, *ef, nullptr, {0, 0}, 0.3f, thrower->Position(),
                                                  Direction::Right);
        // From here fighter 11 is 1.7 units away: beyond the hitbox radius of 0.4 but within the
        // damage radius of 2.0. A second hit report therefore tells that the shot splashed.
        projectile->SetPosition({0.5f, 0.5f, 0});
        cast->AddProjectile(projectile);
        // Runs 0.4 seconds, past the given life of 0.3, so the end of the projectile has to be in
        // the log, and exactly once.
        for (int step = 0; step < 20; ++step) cast->Update(kStep);
        const auto hits = local.log->Starting("skill first hit");
        EXPECT_EQ(hits.size(), c.splashes ? 2u : 1u) << helpers::EnumToString(c.type);
        EXPECT_EQ(local.log->Starting("skill projectile finished").size(), 1u) << helpers::EnumToString(c.type);
    }
}

// An ended projectile leaves its memory, and its collider's, to the next one
// of its kind: the next one must still start and fight exactly as the first
// did, for every kind the factory makes. Each kind runs on a thread of its
// own, whose spares start empty.
TEST_F(ProjectileFactoryTest, AProjectileInTheMemoryOfAnEndedOneFightsAsTheFirstDid) {
    struct Case {
        ProjectileType type;
        bool melee;
    };
    const Case cases[] = {
        {ProjectileType::Melee, true},
        {ProjectileType::MeleeSphere, true},
        {ProjectileType::Ranger, false},
        {ProjectileType::Falling, false},
        {ProjectileType::RangerTowardTarget, false},
        {ProjectileType::RangerCrossingMap, false},
        {ProjectileType::RangerTowardTarget2, false},
        {ProjectileType::RangerPenetrate, false},
        {ProjectileType::Boomerang, false},
    };
    // What one fight leaves for comparison. The two pointers serve as addresses and are never
    // followed, because the objects are meant to have ended by the time they are compared.
    struct Fight {
        const Projectile* projectile = nullptr;
        const Collider* collider = nullptr;
        std::size_t allocationsToMake = 0;
        std::vector<std::string> reports;
    };
    for (const Case& c : cases) {
        const std::string name = helpers::EnumToString(c.type);
        // Joined at once, so the captured references stay valid and no two kinds allocate at the
        // same time. A failed ASSERT inside returns from this lambda alone, and the loop goes on
        // to the next kind.
        std::thread([&] {
            testing::SkillTestWorld local;
            auto thrower = local.AddFighter(1, "heroes", {0, 0, 0});
            local.AddFighter(10, "monsters", {0.5f, 0, 0});
            local.AddFighter(11, "monsters", {0.5f, 2.2f, 0});
            // A fighter of the thrower's own group, about 0.14 units from where the projectile is
            // placed. However the filter treats it, both fights have to treat it alike.
            local.AddFighter(12, "heroes", {0.6f, 0.4f, 0});
            ProjectileFactory flying{local.environment, nullptr};
            // Both fights share this frame, so a difference between their reports cannot come from
            // the payload.
            const auto ef = c.melee ? MeleeFrame(c.type) : FlyingFrame(c.type);
            // One cast of a fresh skill with one projectile, 20 steps; the
            // reports of the cast, without the skill's name.
            const auto fight = [&](const std::string& skillName) {
                Fight seen;
                auto cast = local.MakeSkill(10.0f, 0.0f, skillName);
                cast->OnCast(*thrower);
                // Read after the skill has been made and cast, so that the difference covers
                // CreateProjectile alone. The extras entry put in further down is not counted
                // either.
                const std::size_t before = testsupport::AllocationCount();
                auto projectile = flying.CreateProjectile(*thrower, *cast, *ef, nullptr, {1, 0}, 0.3f,
                                                          thrower->Position(), Direction::Right);
                seen.allocationsToMake = testsupport::AllocationCount() - before;
                seen.projectile = projectile.get();
                seen.collider = projectile->GetCollider().get();
                projectile->SetPosition({0.5f, 0.5f, 0});
                projectile->PutExtras("Shots", 1);
                // The projectile is given away here and must not be used afterwards, which is why
                // its address and its collider's are noted above.
                cast->AddProjectile(std::move(projectile));
                for (int step = 0; step < 20; ++step) cast->Update(kStep);
                seen.reports = local.log->Starting(skillName);
                // Cuts the skill's name, which differs between the fights: "second first hit"
                // becomes "first hit". The name must not contain a space. A report without a space
                // stays whole, since npos + 1 wraps to 0.
                for (std::string& report : seen.reports) report.erase(0, report.find(' ') + 1);
                return seen;
            };
            const Fight first = fight("first");
            // Two empty lists would compare equal at the end, so a fight that reported nothing has
            // to stop the test here.
            ASSERT_FALSE(first.reports.empty()) << name;
            // The first cast was a local of the lambda and is released when the lambda returns, so
            // the first projectile's memory can be handed out again by now.
            const Fight second = fight("second");
            EXPECT_EQ(second.projectile, first.projectile) << name << ": made in the first one's memory";
            EXPECT_EQ(second.collider, first.collider) << name;
            // The first takes new blocks: from the reserved range, which asks
            // the allocator for nothing, but under the sanitizer, where each
            // block is an allocation of its own.
            if (!platform::memory::blocks::kBlocksCutInRuns) {
                EXPECT_GT(first.allocationsToMake, 0u) << name;
            }
            EXPECT_EQ(second.allocationsToMake, 0u)
                << name << ": the projectile, its collider, its lists and its extras' entry are not allocated again";
            EXPECT_EQ(second.reports, first.reports) << name;
        }).join();
    }
}

}  // namespace
}  // namespace skills
