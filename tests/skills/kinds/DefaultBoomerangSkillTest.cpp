#include "skills/kinds/DefaultBoomerangSkill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/projectiles/DefaultBoomerangProjectile.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::TestObstacle;

class DefaultBoomerangSkillTest : public ::testing::Test, public testing::KindTestBattle {
protected:
    // A throw whose shot has the type, an impact effect and a hit box of
    // radius 0.5; it waits far beyond the test on the skill's timeline,
    // which keeps it as long as the shots made of it.
    std::unique_ptr<EventFrame> ThrowFrame(ProjectileType type) const {
        DamageFields fields;
        fields.projectileType = type;
        fields.timeToLive = 2.0f;
        fields.hitboxParams = HitboxParams(0, -1, 0, 5, true, false);
        fields.hitboxPositionParams = HitboxPositionParams(CoordinateOrigin::CasterPosition, {0.0f, 1.0f}, false);
        RangerDamageFields ranger;
        ranger.rangerProjectileHitboxRadius = 0.5f;
        ranger.rangerProjectileImpactVfxTemplate = impact;
        ranger.meleeNumberOfHit = 1;
        return EventFrame::OfDamageWithRangerProjectile(100.0f, std::move(fields), std::move(ranger));
    }
    // The shot of the frame, held by the skill, at the place.
    Projectile& Shot(DefaultRangerSkill& thrower, EventFrame& frame, Vector3 at) {
        std::shared_ptr<Projectile> shot =
            projectiles.CreateProjectile(Caster(), thrower, frame, nullptr, {10.0f, 0.0f}, 2.0f, {}, Direction::Right);
        shot->SetPosition(at);
        thrower.AddProjectile(shot);
        return *shot;
    }

    std::shared_ptr<const ObjectTemplate> impact = std::make_shared<ObjectTemplate>();
};

TEST_F(DefaultBoomerangSkillTest, ABoomerangDealsItsHitPlaysItsImpactOnTheBodyEdgeAndFliesOn) {
    core::Entity& monster = Monster({3.0f, 0.0f, 0.0f});
    auto& thrower = Cast<DefaultBoomerangSkill>(testing::FramesOf(ThrowFrame(ProjectileType::Boomerang)));
    Projectile& boomerang = Shot(thrower, *thrower.PendingEventFrames()[0], {1.5f, 1.0f, 0.0f});
    ASSERT_NE(dynamic_cast<DefaultBoomerangProjectile*>(&boomerang), nullptr);
    Character* const struck[] = {&CharacterOf(monster)};
    thrower.OnProjectileHitTargetsForFirstTime(boomerang, struck);
    thrower.OnProjectileHitTargets(boomerang, struck);
    // The monster's 1 x 2 box stands around (3, 1): its edge toward the
    // boomerang is at x = 2.5.
    ASSERT_EQ(effects.at.size(), 1u);
    EXPECT_FLOAT_EQ(effects.at[0].x, 2.5f);
    EXPECT_FLOAT_EQ(effects.at[0].y, 1.0f);
    EXPECT_TRUE(monster.GetComponent<battle::HealthComponent>()->HasPendingDamage());

    TestObstacle wall("wall", {1.5f, 1.0f}, {1.0f, 1.0f});
    Obstacle* const walls[] = {&wall};
    thrower.OnProjectileHitObstacles(boomerang, walls);
    Step();
    EXPECT_EQ(thrower.Projectiles().size(), 1u) << "neither the hit nor the wall ends it";
}

TEST_F(DefaultBoomerangSkillTest, OnlyABoomerangThatHitSomeonePlaysItsImpacts) {
    struct Case {
        const char* name;
        ProjectileType type;
        bool withTarget;
    };
    const std::vector<Case> cases = {
        {"a boomerang that hit nobody", ProjectileType::Boomerang, false},
        {"another kind of shot", ProjectileType::Ranger, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Entity& monster = Monster({3.0f, 0.0f, 0.0f});
        effects.at.clear();
        auto& thrower = Cast<DefaultBoomerangSkill>(testing::FramesOf(ThrowFrame(c.type)));
        Projectile& shot = Shot(thrower, *thrower.PendingEventFrames()[0], {1.5f, 1.0f, 0.0f});
        std::vector<Character*> struck;
        if (c.withTarget) struck.push_back(&CharacterOf(monster));
        thrower.OnProjectileHitTargetsForFirstTime(shot, struck);
        thrower.OnProjectileHitTargets(shot, struck);
        if (c.type == ProjectileType::Boomerang) {
            EXPECT_TRUE(effects.at.empty());
        } else {
            // A plain shot plays its own impact through the ranged handling,
            // at the halfway point, and nothing more.
            EXPECT_EQ(effects.at.size(), 1u);
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
