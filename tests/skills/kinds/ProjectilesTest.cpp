/*
 * Flies ranged, penetrating, boomerang and falling projectiles in fixed steps and checks their
 * hits, flight, end and effects. Tests about hits and endings hand the shot to a skill and call
 * Update on it, then read the lines that the test world logs; tests about flight call
 * UpdateTrajectory on the projectile directly, without the skill. Effect pools made for the tests
 * record where an effect was asked for or which way it was turned. The skill must have been cast
 * before a shot is stepped through it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "av/effects/ParticleRotation.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/engine/EngineErrors.h"
#include "skills/kinds/projectiles/DefaultBoomerangProjectile.h"
#include "skills/kinds/projectiles/DefaultFallingProjectile.h"
#include "skills/kinds/projectiles/DefaultRangerProjectile.h"
#include "skills/kinds/projectiles/PenetrateRangerProjectile.h"
#include "skills/kinds/trajectories/StandstillTrajectory.h"
#include "support/core/LogCapture.h"
#include "support/core/Thrown.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using test_support::Thrown;
using test_support::ThrownBy;
using Dvp = DefaultRangerProjectile::DestroyVfxPositioning;
using Circle = ProjectileFactory::DefaultCollider;

// Seconds per step, so 50 steps make one second. Several intervals and lifetimes below are chosen
// to fall between two steps, which keeps float rounding from moving a result by one step.
constexpr float kStep = 0.02f;

// Records where effects were asked for; hands out no scene object.
class PlacesOfEffects final : public EffectPool {
public:
    // The throw comes before the position is stored, so a failed request leaves the list as it
    // was. Projectiles have to cope with the null result.
    platform::engine::SceneObject* Obtain(const ObjectTemplate& effectTemplate, Vector3 position) override {
        if (fail) throw std::runtime_error("effect not preloaded");
        at.push_back(position);
        return nullptr;
    }
    bool fail = false;
    std::vector<Vector3> at;
};

struct ShotSettings {
    Vector3 from{0, 0.5f, 0};
    Vector2 velocity;
    float ttl = 10.0f;
    int32_t maxEnemyHitCount = 10;
    int32_t numberOfHit = 1;
    float intervalBetweenHit = 0.0f;
    float damageRadius = 0.0f;
    bool destroyInCenter = false;
    Dvp dvp = Dvp::AtCollisionPosition;
};

// The caster stands at the origin facing right; enemies are 1 x 1 boxes
// standing on the ground at their x; shots are circles of radius 0.5.
class ProjectilesTest : public ::testing::Test {
protected:
    // Runs after the member initializers, so the caster and the skill exist. Tests that build a
    // local world repeat this cast themselves.
    ProjectilesTest() { skill->OnCast(*caster); }

    std::shared_ptr<Circle> CircleAt(Vector3 at) {
        auto collider = std::make_shared<Circle>(Vector3{}, 0.5f);
        collider->SetWorldPosition(at);
        return collider;
    }
    // The leading 7 is the number that comes back in the logged lines, as in "skill hit 10 by 7"
    // and "skill projectile finished 7".
    ProjectileTargetFilterParams Filter(const ShotSettings& s) const {
        return {7, -1, 0, s.maxEnemyHitCount, s.numberOfHit, s.intervalBetweenHit, true, false};
    }
    // Builds a shot without an entity and registers it with the skill, so Steps moves it. The
    // effect templates are read here, so a test that wants none must clear them before calling
    // this.
    std::shared_ptr<DefaultRangerProjectile> Shot(const ShotSettings& s = {}) {
        auto shot = std::make_shared<DefaultRangerProjectile>(
            *caster, nullptr, *skill, world.environment, CircleAt(s.from), s.velocity, s.ttl, destroyEffect,
            impactEffect, Filter(s), 0.0f, 0.0f, &effects, s.destroyInCenter, false, s.damageRadius, s.dvp);
        skill->AddProjectile(shot);
        return shot;
    }
    // The fixed 0.5 is the damage reduction multiplier that the penetration test reads back. The
    // destroyInCenter and dvp settings have no effect on this kind of shot.
    std::shared_ptr<PenetrateRangerProjectile> Penetrating(const ShotSettings& s) {
        auto shot = std::make_shared<PenetrateRangerProjectile>(
            *caster, nullptr, *skill, world.environment, CircleAt(s.from), s.velocity, s.ttl, destroyEffect,
            impactEffect, Filter(s), 0.0f, 0.0f, &effects, false, false, 0.5f, s.damageRadius);
        skill->AddProjectile(shot);
        return shot;
    }
    // Takes its filter from default settings. It gets no thrower argument, only the skill that was
    // cast by one.
    std::shared_ptr<DefaultBoomerangProjectile> Boomerang(float ttl, Vector2 initialVelocity, Vector3 from = {1, 0.5f, 0}) {
        ShotSettings s;
        auto boomerang = std::make_shared<DefaultBoomerangProjectile>(*skill, world.environment, CircleAt(from), Filter(s),
                                                                      ttl, nullptr, destroyEffect, impactEffect,
                                                                      initialVelocity, &effects, 0.0f);
        skill->AddProjectile(boomerang);
        return boomerang;
    }
    void Enemy(int32_t id, Vector3 at) { world.AddFighter(id, "monsters", at); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) skill->Update(kStep);
    }
    std::vector<std::string> Reports() const { return world.log->Starting("skill"); }
    // Keeps just the hit lines, in the order they were logged.
    std::vector<std::string> Hits() const {
        std::vector<std::string> hits;
        for (const auto& line : Reports()) {
            if (line.starts_with("skill hit")) hits.push_back(line);
        }
        return hits;
    }
    // The shots of this fixture share the number 7, so this tells that at least one has finished,
    // not which. It stays true once a line is logged.
    bool Finished() const {
        const auto reports = Reports();
        return std::find(reports.begin(), reports.end(), "skill projectile finished 7") != reports.end();
    }

    // Declared first because the caster and the skill are made from it.
    testing::SkillTestWorld world;
    std::shared_ptr<testing::RecordingFighter> caster = world.AddFighter(1, "heroes", {0, 0, 0});
    std::shared_ptr<testing::TestSkill> skill = world.MakeSkill(100.0f);
    PlacesOfEffects effects;
    // The templates are empty; what matters is whether a shot has one.
    std::shared_ptr<const ObjectTemplate> destroyEffect = std::make_shared<ObjectTemplate>();
    std::shared_ptr<const ObjectTemplate> impactEffect = std::make_shared<ObjectTemplate>();
};

TEST(RangedShotHitsTest, AShotHitsAnEnemyInsideItAsOftenAndAsSpacedAsItsFilterSays) {
    struct Case {
        int32_t numberOfHit;
        float interval;
        std::vector<int> hitSteps;
    };
    // An interval of 0.49 s lasts 24.5 steps, so the next hit comes 25 steps later: 1, 26, 51.
    // Zero hits means that the enemy is never struck.
    for (const Case& c : {Case{1, 0.0f, {1}}, Case{3, 0.49f, {1, 26, 51}}, Case{0, 0.0f, {}}}) {
        // A new world for each case keeps earlier hits out of the log.
        testing::SkillTestWorld local;
        auto thrower = local.AddFighter(1, "heroes", {0, 0, 0});
        auto cast = local.MakeSkill(100.0f);
        cast->OnCast(*thrower);
        local.AddFighter(10, "monsters", {1, 0, 0});
        auto collider = std::make_shared<Circle>(Vector3{}, 0.5f);
        collider->SetWorldPosition({1, 0.5f, 0});
        cast->AddProjectile(std::make_shared<DefaultRangerProjectile>(
            *thrower, nullptr, *cast, local.environment, collider, Vector2{}, 1.2f, nullptr, nullptr,
            ProjectileTargetFilterParams(7, -1, 0, 10, c.numberOfHit, c.interval, true, false), 0.0f, 0.0f, nullptr,
            false, false, 0.0f, Dvp::AtCollisionPosition));
        std::vector<int> hitSteps;
        // The shot lives 1.2 s, which is 60 steps, so 80 steps run past its end and would reveal a
        // late hit.
        for (int step = 1; step <= 80; ++step) {
            const std::size_t before = local.log->Starting("skill hit").size();
            cast->Update(kStep);
            // The log only grows here, so a higher count after the update means a hit in this very
            // step.
            if (local.log->Starting("skill hit").size() > before) hitSteps.push_back(step);
        }
        EXPECT_EQ(hitSteps, c.hitSteps) << c.numberOfHit;
        // Without a hit the shot passes through and ends with its time to live.
        if (c.numberOfHit == 0) {
            EXPECT_EQ(local.log->Starting("skill projectile finished").size(), 1u);
        }
    }
}

// With radius 2 the first hit also takes 11, who stands above 10. At the second hit 13 stands just
// as close above 12 but is not hit, because the circle remained at the first place. The one
// allowed hit counts per enemy, so the shot still strikes 12 after 10.
TEST_F(ProjectilesTest, TheSplashCircleStaysWhereTheShotFirstHit) {
    struct Case {
        float damageRadius;
        std::vector<std::string> hits;
    };
    for (const Case& c : {Case{0.0f, {"skill hit 10 by 7", "skill hit 12 by 7"}},
                          Case{2.0f, {"skill hit 10,11 by 7", "skill hit 12 by 7"}}}) {
        testing::SkillTestWorld local;
        auto thrower = local.AddFighter(1, "heroes", {0, 0, 0});
        auto cast = local.MakeSkill(100.0f);
        cast->OnCast(*thrower);
        auto a = local.AddFighter(10, "monsters", {1.5f, 0, 0});
        auto b = local.AddFighter(11, "monsters", {1.5f, 2, 0});  // above the path, near the first hit
        auto d = local.AddFighter(12, "monsters", {8, 0, 0});
        auto e = local.AddFighter(13, "monsters", {8, 2, 0});  // above the path, near the last hit
        auto collider = CircleAt({0, 0.5f, 0});
        cast->AddProjectile(std::make_shared<DefaultRangerProjectile>(
            *thrower, nullptr, *cast, local.environment, collider, Vector2{10, 0}, 1.2f, nullptr, nullptr,
            ProjectileTargetFilterParams(7, -1, 0, 10, 1, 0.0f, true, false), 0.0f, 0.0f, nullptr, false, false,
            c.damageRadius, Dvp::AtCollisionPosition));
        // At speed 10 the 60 steps cover 12 units, enough to pass both the enemy at 1.5 and the
        // one at 8.
        for (int i = 0; i < 60; ++i) cast->Update(kStep);
        std::vector<std::string> hits;
        for (const auto& line : local.log->Starting("skill hit")) hits.push_back(line);
        EXPECT_EQ(hits, c.hits) << c.damageRadius;
    }
}

// Facing decides the side of the leading edge, not velocity: the shot that moves right with its
// caster facing left shows the effect at 0.2 - 0.5 = -0.3. A shot moving down shows it at its
// centre, at 0.5 - 0.2 = 0.3.
TEST_F(ProjectilesTest, TheDestroyEffectShowsAtTheLeadingEdgeUnlessTheShotWasFallingOrCentred) {
    struct Case {
        const char* name;
        Vector2 velocity;
        Direction facing;
        bool destroyInCenter;
        Dvp dvp;
        Vector3 expected;
    };
    // Two steps from (0, 0.5) at the velocity.
    const Case cases[] = {
        {"right", {5, 0}, Direction::Right, false, Dvp::AtCollisionPosition, {0.2f + 0.5f, 0.5f, 0}},
        {"facing left", {5, 0}, Direction::Left, false, Dvp::AtCollisionPosition, {0.2f - 0.5f, 0.5f, 0}},
        {"moving down", {0, -5}, Direction::Right, false, Dvp::AtCollisionPosition, {0, 0.3f, 0}},
        {"in centre", {5, 0}, Direction::Right, true, Dvp::AtCollisionPosition, {0.2f, 0.5f, 0}},
        {"at centre", {5, 0}, Direction::Right, false, Dvp::AtProjectileCenter, {0.2f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        // The pool is shared by the cases, so the last place must go before the next shot is
        // destroyed.
        effects.at.clear();
        caster->Face(c.facing);
        ShotSettings s;
        s.velocity = c.velocity;
        s.destroyInCenter = c.destroyInCenter;
        s.dvp = c.dvp;
        auto shot = Shot(s);
        // Moves the shot without the skill, so nothing but its velocity changes its place.
        shot->UpdateTrajectory(kStep);
        shot->UpdateTrajectory(kStep);
        shot->Destroy();
        ASSERT_EQ(effects.at.size(), 1u) << c.name;
        EXPECT_NEAR(effects.at[0].x, c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(effects.at[0].y, c.expected.y, 1e-5f) << c.name;
    }
}

TEST_F(ProjectilesTest, EffectsAreShownOnlyWithATemplateAndAFailureIsOnlyLogged) {
    // Has to happen before the shot is built. The impact template stays set, which the second shot
    // needs.
    destroyEffect = nullptr;
    auto quiet = Shot();
    quiet->Destroy();
    EXPECT_TRUE(effects.at.empty());

    auto shot = Shot();
    shot->PlayImpactVfx({3, 4, 0});
    EXPECT_EQ(effects.at, (std::vector<Vector3>{{3, 4, 0}}));
    effects.fail = true;
    test_support::LogCapture log;
    // The pool throws inside this call. The shot must catch it, since an escaping exception would
    // fail the test.
    shot->PlayImpactVfx({5, 6, 0});
    EXPECT_NE(log.Text().find("effect not preloaded"), std::string::npos);
}

TEST_F(ProjectilesTest, AShortTimeToLiveEndsTheShotAtTheFirstStepPastIt) {
    ShotSettings s;
    // Two steps make 0.04 s and three make 0.06 s, so the end falls clearly in the third.
    s.ttl = 0.05f;
    auto shot = Shot(s);
    Steps(2);
    EXPECT_FALSE(Finished());
    Steps(1);
    EXPECT_TRUE(Finished());
}

TEST_F(ProjectilesTest, ANullLifeCycleKeepsTheTimeToLiveAndAnotherReplacesIt) {
    class Never final : public DefaultRangerProjectile::LifeCycle {
    public:
        bool End() const override { return false; }
    };
    ShotSettings s;
    // Three steps last 0.06 s, past this lifetime. The shot given null must therefore be finished,
    // while the one with the replacement follows that object alone and flies on.
    s.ttl = 0.04f;
    auto kept = Shot(s);
    kept->AlterLifeCycle(nullptr);
    auto replaced = Shot(s);
    replaced->AlterLifeCycle(std::make_unique<Never>());
    for (int i = 0; i < 3; ++i) {
        kept->UpdateTrajectory(kStep);
        replaced->UpdateTrajectory(kStep);
    }
    EXPECT_TRUE(kept->IsFinish());
    EXPECT_FALSE(replaced->IsFinish());
}

TEST_F(ProjectilesTest, AShotFliesAtItsVelocityAndCarriesItsFlight) {
    ShotSettings s;
    s.velocity = {5, -1};
    auto shot = Shot(s);
    // In 0.1 s the velocity (5, -1) moves the shot from (0, 0.5) to (0.5, 0.4).
    shot->UpdateTrajectory(0.1f);
    EXPECT_NEAR(shot->Position().x, 0.5f, 1e-6f);
    EXPECT_NEAR(shot->Position().y, 0.4f, 1e-6f);
    EXPECT_EQ(shot->Velocity(), (Vector3{5, -1, 0}));
    // The third component is dropped: shots fly in the plane.
    shot->SetVelocity({1, 2, 3});
    EXPECT_EQ(shot->Velocity(), (Vector3{1, 2, 0}));
    EXPECT_EQ(shot->GetTrajectory(), nullptr);
    // Once a trajectory is set it places the shot outright, so neither the velocity nor the
    // earlier position counts any more.
    shot->SetTrajectory(std::make_unique<StandstillTrajectory>(Vector3{9, 9, 0}));
    shot->UpdateTrajectory(0.1f);
    EXPECT_EQ(shot->Position(), (Vector3{9, 9, 0}));
    EXPECT_NE(shot->GetTrajectory(), nullptr);
    EXPECT_EQ(shot->GetGameObject(), nullptr);
}

TEST_F(ProjectilesTest, APenetratingShotTakesTheNearestFewPerHitAndEndsAfterItsLastHit) {
    // Added out of order, so the result cannot come from the order of adding. With two allowed per
    // hit, 10 and 11, who stand nearest the caster at the origin, are taken and 12 is left out.
    Enemy(12, {1.6f, 0, 0});
    Enemy(10, {0.6f, 0, 0});
    Enemy(11, {1.1f, 0, 0});
    ShotSettings s;
    s.from = {1.1f, 0.5f, 0};
    s.maxEnemyHitCount = 2;
    s.numberOfHit = 2;
    // The first hit falls in step 1, at 0.02 s, and the next is due from 0.11 s on. Step 5 at 0.10
    // s is too early and step 6 at 0.12 s brings it.
    s.intervalBetweenHit = 0.09f;
    auto shot = Penetrating(s);
    Steps(5);
    EXPECT_EQ(Hits(), (std::vector<std::string>{"skill hit 10,11 by 7"}));
    EXPECT_EQ(shot->NumberOfHit(), 1);
    Steps(1);  // 0.12 s
    EXPECT_EQ(Hits(), (std::vector<std::string>{"skill hit 10,11 by 7", "skill hit 10,11 by 7"}));
    // The last hit does not end the shot within its own step; the following step does.
    EXPECT_FALSE(Finished());
    Steps(1);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(shot->NumberOfHit(), 2);
    EXPECT_EQ(shot->DamageReductionMultiplier(), 0.5f);
    EXPECT_FALSE(shot->ShouldFilterMaxEnemyHitCount());
}

TEST_F(ProjectilesTest, ABoomerangSlowsToAStopAtHalfItsLifeThenComesHome) {
    auto boomerang = Boomerang(1.0f, {10, 0});
    std::vector<float> speeds;
    // 25 steps make 0.5 s, half of the life of 1 s, which is where the outward flight stops.
    for (int step = 1; step <= 25; ++step) {
        boomerang->UpdateTrajectory(kStep);
        speeds.push_back(boomerang->Velocity().x);
    }
    // Sorted when read backwards means that the speed never rises on the way out.
    EXPECT_TRUE(std::is_sorted(speeds.rbegin(), speeds.rend()));
    EXPECT_GT(speeds.front(), 15.0f);  // the steepest part of the ease
    EXPECT_NEAR(speeds.back(), 0.0f, 1e-3f);
    // The offset is the start point (1, 0.5) seen from the caster at the origin.
    EXPECT_EQ(boomerang->OffsetWithCaster(), (Vector2{1, 0.5f}));
    const float farthest = boomerang->Position().x;
    boomerang->UpdateTrajectory(kStep);
    EXPECT_LT(boomerang->Velocity().x, 0.0f);  // on the way back
    EXPECT_LT(boomerang->Position().x, farthest);
}

TEST_F(ProjectilesTest, ABoomerangEndsOnlyNearItsThrowersPointEvenAfterItsClockStopped) {
    auto boomerang = Boomerang(1.0f, {10, 0});
    Steps(1);
    // The thrower moves after launch, so the way home becomes longer than the time to live allows
    // for.
    caster->Place({-6, 0, 0});
    int steps = 1;
    // The limit of 200 steps, or 4 s, keeps a boomerang that never comes home from looping
    // forever.
    while (!Finished() && steps < 200) {
        Steps(1);
        ++steps;
    }
    ASSERT_TRUE(Finished());
    EXPECT_GT(steps, 50);  // the thrower ran off: the clock stopped at 1 s, the flight went on
    const Vector3 home = boomerang->CasterPosWithOffset();
    // The tolerance is 1 plus the distance covered in one step at speed 40, which is 0.8, so 1.8
    // in total.
    EXPECT_NEAR(boomerang->Position().x, home.x, 1.0f + 40.0f * kStep);
}

TEST_F(ProjectilesTest, ABoomerangWithoutTimeEndsAtOnceAndOneShorterThanAStepKeepsNoOffset) {
    // The end must come without a move, so the position is still the start point. Finished is
    // asked before the second boomerang exists, because both would log the same number.
    auto none = Boomerang(0.0f, {10, 0});
    Steps(1);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(none->Position(), (Vector3{1, 0.5f, 0}));

    // A single step of 0.02 s skips over the whole life of 0.01 s, so the offset stays zero
    // although the start lies 3 units away from the thrower.
    auto brief = Boomerang(0.01f, {10, 0}, {3, 0.5f, 0});
    brief->UpdateTrajectory(kStep);
    EXPECT_EQ(brief->OffsetWithCaster(), (Vector2{}));
}

TEST_F(ProjectilesTest, BoomerangsAndFallingProjectilesTakeNoFlight) {
    auto boomerang = Boomerang(1.0f, {1, 0});
    auto falling = std::make_shared<DefaultFallingProjectile>(*skill, world.environment, CircleAt({}), Filter({}),
                                                              *caster, nullptr, nullptr, -10.0f, &effects);
    // Goes through the base class, the way code that handles projectiles of unknown kind would
    // call it.
    for (Projectile* projectile : std::initializer_list<Projectile*>{boomerang.get(), falling.get()}) {
        EXPECT_THROW(projectile->SetTrajectory(std::make_unique<StandstillTrajectory>()), NotImplementedError);
        EXPECT_THROW(projectile->GetTrajectory(), NotImplementedError);
    }
}

TEST_F(ProjectilesTest, AFallingProjectileAcceleratesFromRestHitsAllAndEndsOnlyWhenDestroyed) {
    Enemy(10, {0, -2, 0});
    Enemy(11, {0.2f, -2, 0});
    auto falling = std::make_shared<DefaultFallingProjectile>(*skill, world.environment, CircleAt({0, 3, 0}),
                                                              Filter({}), *caster, nullptr, destroyEffect, -10.0f,
                                                              &effects);
    // The velocity changes before the position does: after the first 0.1 s it is -1 and the fall
    // 0.1, after the second it is -2 and the fall grows by 0.2, which leaves the height at 2.7.
    falling->UpdateTrajectory(0.1f);
    falling->UpdateTrajectory(0.1f);
    EXPECT_NEAR(falling->Velocity().y, -2.0f, 1e-5f);
    EXPECT_NEAR(falling->Position().y, 3.0f - 0.1f - 0.2f, 1e-5f);
    std::vector<Character*> all;
    Character* touched[] = {world.environment.FindCharacter(10), world.environment.FindCharacter(11)};
    // The characters are handed in directly, so overlap with the circle plays no part; both come
    // back.
    falling->PickInterestedOnesFrom(touched, all);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_FALSE(falling->IsFinish());
    falling->Destroy();
    EXPECT_TRUE(falling->IsFinish());
    // The effect belongs at the projectile's own position, with no shift to an edge.
    EXPECT_EQ(effects.at, (std::vector<Vector3>{falling->Position()}));
}

// A shot carried by an entity of the battle world, whose model comes from
// the effect pool.
class CarriedShotTest : public ProjectilesTest {
protected:
    CarriedShotTest() : model(scene.CreateObject("Arrow")) {
        world.environment.SetEffectScene(&scene);
        // The component ties the entity's position (2, 1, 0) to the model, and a shot carried by
        // this entity reads both from it.
        entity.AddComponent(battle::CharacterMediatorComponent({2, 1, 0}, model, "Default"));
    }

    // The model is a reference made from the scene, so the registry and the scene have to be
    // declared above it.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    platform::engine::SceneObject& model;
    core::EntityWorld entities;
    core::Entity& entity = entities.CreateEntity();
};

TEST_F(CarriedShotTest, TheShotMovesItsEntityAndGivesItsModelBackOnce) {
    // The circle is placed at the origin, yet the shot starts at (2, 1, 0): for a carried shot the
    // entity's position counts.
    auto shot = std::make_shared<DefaultRangerProjectile>(*caster, &entity, *skill, world.environment,
                                                          CircleAt({}), Vector2{10, 0}, 1.0f, destroyEffect, nullptr,
                                                          Filter({}), 0.0f, 0.0f, &effects, false, false, 0.0f,
                                                          Dvp::AtProjectileCenter);
    EXPECT_EQ(shot->Position(), (Vector3{2, 1, 0}));
    EXPECT_EQ(shot->GetGameObject(), &model);
    shot->UpdateTrajectory(0.1f);
    EXPECT_EQ(entity.GetComponent<battle::CharacterMediatorComponent>()->Position(), (Vector3{3, 1, 0}));
    EXPECT_EQ(shot->Position(), (Vector3{3, 1, 0}));

    // Clears what was logged up to here, so the count below covers the release alone.
    world.log->Clear();
    shot->OnDestroy();
    EXPECT_EQ(world.log->Starting("env"), (std::vector<std::string>{"env RecycleVfx Arrow"}));
    EXPECT_EQ(effects.at, (std::vector<Vector3>{{3, 1, 0}}));
    // The entity is going: a second release gives nothing back and shows nothing.
    shot->OnDestroy();
    EXPECT_EQ(world.log->Starting("env").size(), 1u);
    EXPECT_EQ(effects.at.size(), 1u);
}

// Hands out new pooled effects of a scene that turn with a ParticleRotation
// in mirror mode.
class TurningEffects final : public EffectPool {
public:
    // Creates a new object for each request and ignores the position, as the tests look only at
    // how the effect is turned. The list keeps the latest one at its end.
    platform::engine::SceneObject* Obtain(const ObjectTemplate&, Vector3 position) override {
        platform::engine::SceneObject& effect = scene.CreateObject("Effect");
        effect.AddComponent<av::ParticleRotation>();
        effect.AddComponent<battle::EffectGameObjectItem>();
        made.push_back(&effect);
        return &effect;
    }
    // Reads the mirroring as the x scale: 1 is unturned and -1 is flipped. Needs at least one
    // effect to have been handed out.
    float MirrorOfLast() const { return made.back()->GetTransform().LocalScale().x; }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    std::vector<platform::engine::SceneObject*> made;
};

TEST_F(ProjectilesTest, ImpactEffectsFaceTheCasterAndDestroyEffectsPointAlongTheShot) {
    struct Case {
        Direction facing;
        Vector2 velocity;
        float impactMirror;
        float destroyMirror;
    };
    // The two kinds of effect turn opposite ways: a shot flying right has its impact effect
    // flipped to -1, back towards the caster, and its destroy effect at 1, along the flight.
    // Flying left reverses both.
    for (const Case c : {Case{Direction::Right, {5, 0}, -1.0f, 1.0f}, Case{Direction::Left, {-5, 0}, 1.0f, -1.0f}}) {
        // Declared before the shot, which keeps a pointer to it, so the pool is destroyed after
        // the shot.
        TurningEffects turning;
        caster->Face(c.facing);
        auto shot = std::make_shared<DefaultRangerProjectile>(*caster, nullptr, *skill, world.environment,
                                                              CircleAt({}), c.velocity, 1.0f, destroyEffect,
                                                              impactEffect, Filter({}), 0.0f, 0.0f, &turning, false,
                                                              false, 0.0f, Dvp::AtCollisionPosition);
        shot->PlayImpactVfx({1, 1, 0});
        EXPECT_EQ(turning.MirrorOfLast(), c.impactMirror);
        shot->UpdateTrajectory(kStep);
        shot->Destroy();
        EXPECT_EQ(turning.MirrorOfLast(), c.destroyMirror);
        // Back in the pool, the destroy effect is unturned for its next owner.
        turning.made.back()->GetComponent<battle::EffectGameObjectItem>()->OnReturn();
        EXPECT_EQ(turning.MirrorOfLast(), 1.0f);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
