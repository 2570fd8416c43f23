/*
 * Asks the collider manager which fighters and which obstacles a shape touches, against a real
 * physics world filled from a small scene. A collider counts as a fighter when its object carries
 * an EntityReference, and the entity's health then decides whether it can be hit. Blocks are added
 * straight to the physics world without a scene object, so they can only be obstacles. Results are
 * compared as ordered lists, so the order in which colliders were created matters to the
 * expectations.
 */
#include "battle/movement/ColliderManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/damage/HealthComponent.h"
#include "battle/movement/EntityReference.h"
#include "config/fighters/AbsHeroData.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"
#include "support/platform/GameLayers.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::Quaternion;
using platform::engine::SceneObject;
using platform::engine::Vector3;
using platform::physics::ColliderId;
using platform::physics::ColliderShape;
using platform::physics::LayerMask;
using platform::physics::PhysicsWorld2D;

// A fighter's rows: only its basic stats are read, for `beatable`.
class FighterRows final : public config::AbsHeroData {
public:
    FighterRows() : AbsHeroData(3, 2, 1), basicStats_(std::make_shared<config::HeroBasicStats>()) {
        // The fighters in these tests can only be hit because of this flag; a test that wants one
        // protected switches it off on the health component instead.
        basicStats_->beatable = true;
    }
    std::unique_ptr<config::EntityAbilities> GetTotalStats() override { return nullptr; }
    std::shared_ptr<const config::HeroBasicStats> GetHeroBasicStats() override { return basicStats_; }
    std::shared_ptr<const config::HeroLevelStats> GetHeroLevelStats() override { return nullptr; }

private:
    std::shared_ptr<config::HeroBasicStats> basicStats_;
};

class ColliderManagerTest : public ::testing::Test {
protected:
    // Layer names are resolved from this table, so it has to be loaded before Fighter or Block
    // asks for a layer.
    ColliderManagerTest() { test_support::LoadGameLayers(); }

    // A fighter's model with a 1 x 2 body box standing at x, its entity alive.
    core::Entity& Fighter(float x) {
        core::Entity& entity = entities.CreateEntity();
        config::EntityAbilities block;
        block.HP = 100;
        entity.AddComponent(HealthComponent(rows, block, nullptr));
        SceneObject& model = scene.CreateObject("Fighter");
        model.SetLayer(LayerMask::NameToLayer("NormalEntity"));
        model.GetTransform().SetLocalPosition({x, 0, 0});
        auto& body = model.AddComponent<platform::physics::BoxCollider>();
        // With its centre one unit up and a height of 2, the box stands on the model's origin and
        // spans y 0 to 2.
        body.SetCenter({0, 1, 0});
        body.SetSize({1, 2, 1});
        // This link makes the collider lead back to the entity. Without it the body would be
        // reported as an obstacle.
        model.AddComponent<EntityReference>().Attach(&entity);
        return entity;
    }

    // The box is one unit in size around its centre, so it reaches half a unit each way. Nothing
    // ties it to an entity.
    ColliderId Block(Vector3 center, const char* layer) {
        return world.Add(ColliderShape::Box(center, {1, 1, 1}), LayerMask::NameToLayer(layer), false);
    }

    FighterRows rows;
    core::EntityWorld entities;
    // The order of these members matters: the scene is built from the registry, the physics world
    // from the scene and the manager from the world, and they are destroyed in reverse.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    PhysicsWorld2D world{scene};
    ColliderManager manager{world};
};

TEST_F(ColliderManagerTest, OnlyLivingBeatableFightersAreHit) {
    core::Entity& alive = Fighter(0);
    core::Entity& dead = Fighter(1);
    core::Entity& guarded = Fighter(2);
    dead.GetComponent<HealthComponent>()->SetCurHealth(0);
    guarded.GetComponent<HealthComponent>()->SetBeatable(false);
    Block({1, 1, 0}, "HardBlock");
    // The circle overlaps the block and all three bodies, so whatever is absent from the result
    // was filtered out and not simply out of reach.
    const CircleCollider circle(3);
    EXPECT_EQ(manager.GetEntitiesCollide({1, 1, 0}, &circle), (ColliderManager::Entities{&alive}));
    // Only the health component changes between the two queries, which shows that it is read
    // afresh each time.
    guarded.GetComponent<HealthComponent>()->SetBeatable(true);
    EXPECT_EQ(manager.GetEntitiesCollide({1, 1, 0}, &circle), (ColliderManager::Entities{&alive, &guarded}));
}

TEST_F(ColliderManagerTest, AFighterWithTwoCollidersIsListedOncePerCollider) {
    core::Entity& fighter = Fighter(0);
    SceneObject& model = *scene.FindRoot("Fighter");
    // The weapon is a child with its own collider and its own reference to the same entity. The
    // result is not reduced to distinct fighters, so a caller that wants each one once has to
    // filter it.
    SceneObject& weapon = scene.CreateObject("Weapon", &model);
    weapon.AddComponent<platform::physics::SphereCollider>();
    weapon.AddComponent<EntityReference>().Attach(&fighter);
    const RectangleCollider rectangle(4, 4);
    EXPECT_EQ(manager.GetEntitiesCollide({0, 0, 0}, &rectangle, Quaternion::AngleAxis(90, {0, 0, 1})).size(), 2u);
}

TEST_F(ColliderManagerTest, ObstaclesAreNeitherFightersNorOnUiLayers) {
    Fighter(0);
    const ColliderId wall = Block({0, 0.5f, 0}, "HardBlock");
    const ColliderId floor = Block({0, -0.5f, 0}, "Default");
    // The UI blocks lie inside the circle as well, so only their layers can keep them out of the
    // result.
    for (const char* ui : {"UI", "UI2", "UI3", "UI4"}) Block({0, 0, 0}, ui);
    const CircleCollider circle(2);
    EXPECT_EQ(manager.GetObstacleCollide({0, 0, 0}, &circle), (ColliderManager::ColliderIds{wall, floor}));
    const ColliderManager::DefaultValidator notUi(world);
    // The validator drops the four UI colliders and nothing else: wall, floor and the fighter's
    // body make 3. Leaving out fighters is an extra step of GetObstacleCollide.
    EXPECT_EQ(manager.ColliderOverlap({0, 0, 0}, &circle, notUi, Quaternion::Identity()).size(), 3u)
        << "the default validator keeps the fighter's collider";
}

// The reference found on a collider's object is kept between queries: a
// model that gets its reference only after it was first asked about must be
// a fighter, and no obstacle, from the next query on.
TEST_F(ColliderManagerTest, AModelGivenItsReferenceLaterIsAFighterFromTheNextQuery) {
    core::Entity& fighter = Fighter(5);
    SceneObject& late = scene.CreateObject("Late");
    late.SetLayer(LayerMask::NameToLayer("NormalEntity"));
    const ColliderId lateBody = late.AddComponent<platform::physics::SphereCollider>().Id();
    const CircleCollider circle(8);
    // This query looks at the model while it has no reference, so that a remembered "no fighter"
    // would show up as a wrong answer below.
    EXPECT_EQ(manager.GetObstacleCollide({0, 0, 0}, &circle), (ColliderManager::ColliderIds{lateBody}));
    EXPECT_EQ(manager.GetEntitiesCollide({0, 0, 0}, &circle), (ColliderManager::Entities{&fighter}));
    late.AddComponent<EntityReference>().Attach(&fighter);
    EXPECT_TRUE(manager.GetObstacleCollide({0, 0, 0}, &circle).empty());
    // The same fighter appears twice because its own body and the late model's sphere now both
    // lead to it.
    EXPECT_EQ(manager.GetEntitiesCollide({0, 0, 0}, &circle), (ColliderManager::Entities{&fighter, &fighter}));
}

TEST_F(ColliderManagerTest, ARectangleSpansHalfItsSizeEachWayTurnedByItsOwnRotation) {
    const ColliderId right = Block({5 + 1.4f, 0, 0}, "Default");  // reaches x 5.9
    const ColliderId top = Block({5, 10 + 1.1f, 0}, "Default");    // reaches down to y 10.6
    const RectangleCollider flat(2, 1);
    // The rectangle spans x 4 to 6 and overlaps the block by 0.1. The z of 3 makes no difference
    // to the match. Moved to 4.8 it ends at 5.8 and misses.
    EXPECT_EQ(manager.BoxOverlap({5, 0, 3}, flat, Quaternion::Identity()), (std::vector<ColliderId>{right}));
    EXPECT_TRUE(manager.BoxOverlap({4.8f, 0, 0}, flat, Quaternion::Identity()).empty());
    EXPECT_TRUE(manager.BoxOverlap({5, 10, 0}, flat, Quaternion::Identity()).empty());
    // Lying flat at y 10, the rectangle reaches only 10.5, short of the block at 10.6. Turned by
    // 90 degrees its length of 2 runs along y, so it reaches 11 and hits.
    const RectangleCollider upright(2, 1, Quaternion::AngleAxis(90, {0, 0, 1}));
    EXPECT_EQ(manager.BoxOverlap({5, 10, 0}, upright, Quaternion::Identity()), (std::vector<ColliderId>{top}));
    EXPECT_TRUE(manager.GetObstacleCollide({5, 10, 0}, &flat).empty())
        << "the rotation argument is never the rectangle's";
    EXPECT_EQ(manager.GetObstacleCollide({5, 10, 0}, &upright), (ColliderManager::ColliderIds{top}));
}

TEST_F(ColliderManagerTest, AnotherShapeOrNoneFindsNothing) {
    // The block sits where the queries are made, so the empty results come from the unsupported or
    // null shape and not from an empty world.
    Block({0, 0, 0}, "Default");
    class Triangle final : public ICollider {};
    const Triangle triangle;
    EXPECT_TRUE(manager.GetObstacleCollide({0, 0, 0}, &triangle).empty());
    EXPECT_TRUE(manager.GetObstacleCollide({0, 0, 0}, nullptr).empty());
}

}  // namespace
}  // namespace battle
