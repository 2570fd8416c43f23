#include "skills/assembly/ProjectileFactory.h"

#include <gtest/gtest.h>

#include <any>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/MeleeProjectile.h"
#include "support/core/Thrown.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using test_support::Thrown;
using test_support::ThrownBy;

constexpr float kStep = 0.02f;

class ProjectileFactoryTest : public ::testing::Test {
protected:
    ProjectileFactoryTest() { skill->OnCast(*caster); }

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
    static std::unique_ptr<EventFrame> RangerFrame(ProjectileType type) {
        DamageFields fields;
        fields.projectileType = type;
        return EventFrame::OfDamageWithRangerProjectile(0.0f, std::move(fields), RangerDamageFields{});
    }
    std::shared_ptr<Projectile> Create(const EventFrame& ef, float ttl = 5.0f) {
        return factory.CreateProjectile(*caster, *skill, ef, nullptr, {3, 0}, ttl, caster->Position(),
                                        Direction::Right);
    }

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
        EXPECT_EQ(collider->RelativePositionToCharacter(), (Vector3{-1, 0.5f, 0}));
        if (c.shape == ColliderShape::Rect) {
            EXPECT_EQ(collider->Dimension(), (Vector2{2, 1}));
            EXPECT_EQ(collider->RelativeEulerAngle(), 30.0f);
        } else {
            EXPECT_EQ(collider->Radius(), 0.75f);
            EXPECT_EQ(collider->WorldRotation(), 0.0f);
        }
        const ProjectileTargetFilterParams& filter = projectile->TargetFilterParams();
        EXPECT_EQ(filter.hitboxId, 4);
        EXPECT_EQ(filter.maxEnemyHitCount, 3);
        EXPECT_EQ(filter.numberOfHit, 2);
        EXPECT_EQ(filter.intervalBetweenHit, 0.25f);
        EXPECT_EQ(std::any_cast<const EventFrame*>(projectile->GetExtras("EventFrame")), ef.get());
    }
}

TEST_F(ProjectileFactoryTest, AMeleeProjectileLivesForThePayloadsTimeToLive) {
    const auto ef = MeleeFrame(ProjectileType::Melee);
    const auto projectile = Create(*ef, 5.0f);
    // The payload's 0.1 seconds, not the 5 given.
    for (int step = 0; step < 4; ++step) projectile->UpdateTrajectory(kStep);
    EXPECT_FALSE(projectile->IsFinish());
    projectile->UpdateTrajectory(kStep);
    projectile->UpdateTrajectory(kStep);
    EXPECT_TRUE(projectile->IsFinish());
}

TEST_F(ProjectileFactoryTest, TypesWithoutAProjectileAndWrongPayloadsAreRefused) {
    EXPECT_EQ(ThrownBy([&] { Create(*RangerFrame(ProjectileType::Undefined)); }),
              (Thrown{"ArgumentError", "Cannot create projectile of type 'Undefined'"}));
    EXPECT_EQ(ThrownBy([&] { Create(*RangerFrame(ProjectileType::Falling)); }),
              (Thrown{"ArgumentError", "Cannot create projectile of type 'Falling'"}));
    EXPECT_EQ(ThrownBy([&] { Create(*RangerFrame(ProjectileType::Melee)); }),
              (Thrown{"ArgumentError", "Damage payload of type 'Melee' is not a melee payload"}));
}

}  // namespace
}  // namespace skills
