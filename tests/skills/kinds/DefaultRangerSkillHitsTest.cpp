/*
 * Covers what happens around a ranger skill's shots: where impacts are placed, which hits end a
 * shot, how repeated hits weaken, and what remains when the skill ends. It also checks debug
 * boxes, effect offsets and the damage record built for a hit. Most tests cast through
 * RangedSkillBattle, step so that the projectiles exist, then call the skill's hit callbacks or
 * static helpers directly. BoxedMonster and OneShot prepare the target and the single shot that
 * several of them need.
 */
#include "skills/kinds/DefaultRangerSkill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/camera/DebugShapes.h"
#include "battle/damage/AttackComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/kinds/projectiles/PenetrateRangerProjectile.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/ProjectileEntityFactory.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/trajectories/TrajectoryConfigs.h"
#include "support/core/LogCapture.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/platform/GameLayers.h"
#include "support/skills/FakeEnvironment.h"
#include "support/skills/FighterEntityWorld.h"
#include "support/skills/HitPipelineDoubles.h"
#include "support/skills/RangedSkillBattle.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::RangedSkillBattle;

class DefaultRangerSkillHitsTest : public ::testing::Test, public RangedSkillBattle {
public:
    // A monster whose body box is 2 x 2 around (0, 0.5).
    core::Entity& BoxedMonster() {
        test_support::LoadGameLayers();
        core::Entity& monster = Monster({0.0f, 0.0f, 0.0f});
        platform::engine::SceneObject& body = scene.CreateObject("Monster body");
        body.AddComponent<platform::physics::BoxCollider>().SetSize({2.0f, 2.0f, 1.0f});
        body.GetComponent<platform::physics::BoxCollider>()->SetCenter({0.0f, 1.0f, 0.0f});
        // The mediator's offset shifts the collider: its centre at y = 1 plus -0.5 gives 0.5, and
        // a width of 2 puts the side edges at x = -1 and x = 1.
        monster.AddComponent(battle::CharacterMediatorComponent({0.0f, -0.5f, 0.0f}, body, "NormalEntity"));
        return monster;
    }
    // Casts, then steps once, because the shot is read from the skill's list only after an update.
    // The reference does not keep the shot alive; the skill's list does.
    Projectile& OneShot(ProjectileType type = ProjectileType::Ranger, bool dontDestroyOnObstacleHit = false) {
        RangerDamageFields ranger = Shot();
        ranger.dontDestroyOnObstacleHit = dontDestroyOnObstacleHit;
        // Allows several hits, so that one hit does not by itself use up a penetrating shot.
        ranger.meleeNumberOfHit = 3;
        Cast(Fields(type), ranger);
        Step();
        EXPECT_EQ(skill->Projectiles().size(), 1u);
        return *skill->Projectiles().front();
    }

    // The order matters: the scene is built on the registry and the physics world on the scene,
    // and destruction runs in reverse.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
};

TEST_F(DefaultRangerSkillHitsTest, ImpactPointsLieHalfwayOrOnTheBodysEdgeTowardTheShot) {
    core::Entity& monster = BoxedMonster();
    std::vector<skills::Character*> targets{&fighters.CharacterOf(monster)};
    struct Case {
        const char* name;
        Vector3 shotAt;
        Vector3 halfway;
        Vector3 onEdge;
    };
    // For the shot at x = -1.5 and the box centre at x = 0, the halfway point is -0.75, while the
    // edge point is the box's left side at -1. With the shot on the centre there is no direction
    // to go in, and both points stay at the centre.
    const std::vector<Case> cases = {
        {"at the box centre", {0.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 0.0f}},
        {"just outside, level with the centre", {-1.5f, 0.5f, 0.0f}, {-0.75f, 0.5f, 0.0f}, {-1.0f, 0.5f, 0.0f}},
    };
    Projectile& shot = OneShot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One shot is moved from case to case without a step, so the helpers must read its
        // position at the time they are constructed.
        shot.SetPosition(c.shotAt);
        DefaultRangerSkill::ImpactPositions halfway(shot, targets, fighters.entities);
        DefaultRangerSkill::ImpactPosition2 onEdge(shot, targets, fighters.entities);
        ASSERT_EQ(halfway.Show().size(), 1u);
        ASSERT_EQ(onEdge.Show().size(), 1u);
        EXPECT_EQ(halfway.Show()[0], c.halfway);
        EXPECT_EQ(onEdge.Show()[0], c.onEdge);
    }
    // A target without a body gets no point.
    core::Entity& bodiless = Monster({4.0f, 0.0f, 0.0f});
    // Two targets go in and one point comes out: the monster without a mediator component is
    // skipped, and the one with a body still gets its point.
    targets.push_back(&fighters.CharacterOf(bodiless));
    test_support::LogCapture log;
    DefaultRangerSkill::ImpactPositions some(shot, targets, fighters.entities);
    EXPECT_EQ(some.Show().size(), 1u);
}

TEST_F(DefaultRangerSkillHitsTest, HitsEndTheShotUnlessItPenetratesOrFliesThroughObstacles) {
    struct Case {
        const char* name;
        ProjectileType type;
        bool dontDestroyOnObstacleHit;
        bool onObstacle;
        bool ends;
    };
    // Two separate exemptions are covered: the projectile type lets a shot survive a target, and
    // the frame's flag lets an ordinary shot survive an obstacle.
    const std::vector<Case> cases = {
        {"a shot hitting a target", ProjectileType::Ranger, false, false, true},
        {"a penetrating shot hitting a target", ProjectileType::RangerPenetrate, false, false, false},
        {"a shot hitting an obstacle", ProjectileType::Ranger, false, true, true},
        {"a shot that flies through obstacles", ProjectileType::Ranger, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Projectile& shot = OneShot(c.type, c.dontDestroyOnObstacleHit);
        // A touch may end a shot, so a shot always asks for its obstacles.
        EXPECT_TRUE(skill->ReactsToObstacleTouch(shot));
        // Both callbacks get an empty list, so the outcome rests on the kind of hit and the shot's
        // settings, not on what was struck.
        if (c.onObstacle) {
            skill->OnProjectileHitObstacles(shot, {});
        } else {
            skill->OnProjectileHitTargets(shot, {});
        }
        // The list is read after a further update, which gives the skill the chance to drop a shot
        // that has ended.
        Step();
        EXPECT_EQ(skill->Projectiles().empty(), c.ends);
    }
}

TEST_F(DefaultRangerSkillHitsTest, APenetratingShotsLaterHitsDealLess) {
    Monster({2.0f, 0.0f, 0.0f});
    RangerDamageFields ranger = Shot();
    // Without velocity the shot stays where it was fired, on the monster, so its later hits are
    // repeats on the same target spaced by the 0.1 interval.
    ranger.rangerProjectileVelocity = {};
    ranger.meleeNumberOfHit = 3;
    ranger.meleeIntervalBetweenHit = 0.1f;
    ranger.penetrateProjectileDamageReductionMultiplier = 0.8f;
    Cast(Fields(ProjectileType::RangerPenetrate, 1, {0.0f, 0.5f}), ranger);
    Step();
    ASSERT_EQ(skill->Projectiles().size(), 1u);
    // An owning copy, because the skill may drop the shot from its list after the last hit while
    // the test still reads it.
    const std::shared_ptr<Projectile> shot = skill->Projectiles().front();
    const auto& penetrating = dynamic_cast<const PenetrateRangerProjectile&>(*shot);
    std::vector<float> multipliers;
    int32_t seen = 0;
    // Takes one sample whenever the hit count has changed, so the multiplier is read while that
    // hit is the latest. The limit of 40 steps keeps the loop finite if the hits never come.
    for (int i = 0; i < 40 && seen < 3; ++i) {
        if (penetrating.NumberOfHit() != seen) {
            seen = penetrating.NumberOfHit();
            multipliers.push_back(DefaultRangerSkill::DamageMultiplierForEachTypeOfProjectile(*shot));
        }
        Step();
    }
    // The loop samples before it steps, so a hit landing in its very last step would be missed
    // without this check.
    if (penetrating.NumberOfHit() != static_cast<int32_t>(multipliers.size())) {
        multipliers.push_back(DefaultRangerSkill::DamageMultiplierForEachTypeOfProjectile(*shot));
    }
    ASSERT_EQ(multipliers.size(), 3u);
    // The first hit is undiminished and each later one is multiplied by 0.8 again: 1, then 0.8,
    // then 0.8 x 0.8 = 0.64.
    EXPECT_FLOAT_EQ(multipliers[0], 1.0f);
    EXPECT_FLOAT_EQ(multipliers[1], 0.8f);
    EXPECT_FLOAT_EQ(multipliers[2], 0.64f);
}

TEST_F(DefaultRangerSkillHitsTest, FinishingOrInterruptingTheSkillDestroysItsShotsInFlight) {
    for (const bool interrupt : {false, true}) {
        SCOPED_TRACE(interrupt);
        RangerDamageFields ranger = Shot();
        Cast(Fields(ProjectileType::Ranger, 2), ranger);
        Step();
        const auto live = skill->Projectiles();
        // Holds the shots by shared_ptr, so they can still be asked whether they were destroyed
        // after the skill has let go of them.
        const std::vector<std::shared_ptr<Projectile>> shots(live.begin(), live.end());
        ASSERT_EQ(shots.size(), 2u);
        if (interrupt) {
            skill->Interrupt();
        } else {
            skill->OnFinish(Caster());
        }
        for (const auto& shot : shots) EXPECT_TRUE(shot->IsDestroyed());
    }
}

TEST_F(DefaultRangerSkillHitsTest, AShotWhoseDamageShowsItsTrueShapeHasADebugBoxThatFollowsIt) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "not shown");
        RangerDamageFields ranger = Shot();
        ranger.showTrueGizmo = shown;
        auto& shots = Cast(Fields(ProjectileType::Ranger, 2), ranger);
        Step(3);
        ASSERT_EQ(shots.Projectiles().size(), 2u);
        // The flag belongs to the frame's damage, so both shots of the cast get a box or neither
        // does.
        ASSERT_EQ(shots.DebugShapes().Count(), shown ? 2u : 0u);
        std::size_t i = 0;
        // Boxes are visited in the same order as the skill's projectiles, which lets a running
        // index pair each box with its shot.
        shots.DebugShapes().ForEachLive([&](Projectile& shot, battle::CubeShape& box) {
            EXPECT_EQ(&shot, shots.Projectiles()[i].get());
            EXPECT_EQ(box.GetPos(), shot.Position()) << "on its shot after the update";
            ++i;
        });
        // Shows that the visit skipped no box. In the "not shown" case the callback never runs,
        // and 0 equals 0.
        EXPECT_EQ(i, shots.DebugShapes().Count());
    }
}

TEST_F(DefaultRangerSkillHitsTest, AnEffectTurnsItsOffsetWithACasterFacingRightUnlessItIgnoresTheCaster) {
    // The caster stands at x = 2; the offset (-2, 1) is authored for a caster
    // facing left.
    struct Case {
        const char* name;
        Direction facing;
        bool ignoreCasterDirection;
        float x;
    };
    // Facing left gives 2 + (-2) = 0. Facing right mirrors the x offset, so 2 + 2 = 4, unless the
    // frame ignores the caster's direction and keeps 0. The y offset is not mirrored.
    const Case cases[] = {
        {"facing left", Direction::Left, false, 0.0f},
        {"facing right", Direction::Right, false, 4.0f},
        {"facing right, ignoring the caster", Direction::Right, true, 0.0f},
    };
    // These hide the fixture's members of the same name, so the effects are spawned into a scene
    // that holds no other objects.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    environment.SetEffectScene(&scene);
    const auto effect = std::make_shared<SceneObjectTemplate>("Fx/Wave", nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Caster().Face(c.facing);
        CastWith(std::make_shared<DefaultRangerSkill>(MakeDependencies()),
                 EventFrame::OfVfx(0.0f, {effect}, false, false, c.ignoreCasterDirection,
                                   CoordinateOrigin::CasterPosition, {-2.0f, 1.0f}));
        Step();
        ASSERT_GT(scene.RootCount(), 0);
        // Effects of earlier cases may still be in the scene, so the last root is taken as the one
        // just spawned.
        const Vector3 at = scene.GetRoot(scene.RootCount() - 1)->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, c.x);
        EXPECT_FLOAT_EQ(at.y, 1.0f);
    }
}

TEST_F(DefaultRangerSkillHitsTest, AHitsRecordCarriesTheFrameDamageAndTheShotWhereItStruck) {
    Projectile& shot = OneShot();
    core::Entity& monster = Monster({1.0f, 0.0f, 0.0f});
    DamageFields fields = Fields();
    fields.damageMultiplier = 1.5f;
    // A frame separate from the one the shot was cast with, so the multiplier of 1.5 in the result
    // can only come from the frame passed in.
    const auto frame = EventFrame::OfDamageWithRangerProjectile(0.0f, std::move(fields), Shot());

    const battle::DamageInfo hit = skill->ConstructDamageInfo(*frame, monster.Id(), shot);
    // (scale power 2 x attack 100 + skill power 10) x the frame's 1.5.
    EXPECT_FLOAT_EQ(hit.damage, 315.0f);
    EXPECT_EQ(hit.casterId, casterEntity->Id());
    // The target is known only by the id passed in. The shot never touched this monster, so the
    // record does not depend on a real collision.
    EXPECT_EQ(hit.targetId, monster.Id());
    EXPECT_EQ(hit.collidedProjectilePosition, shot.Position());
    EXPECT_EQ(hit.collidedProjectileSize, (Vector2{1.0f, 1.0f})) << "the shot's diameter";
    EXPECT_EQ(hit.damageType, config::DamageType::Physical);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
