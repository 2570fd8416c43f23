/*
 * Queries areas of a small 2D physics scene and checks which fighters and which obstacles are
 * reported. A fighter exists twice, as an entity in the fighter world and as a model in the scene,
 * and the reference component on the model links the two. The scene tests place their objects
 * first, then put a query shape at a world position and hand it to the collision object, which
 * works through the shared collider manager and the world's lookup. The last two tests place
 * nothing: one expects a shape value to be refused, the other reads the rotation state of the
 * query shape itself.
 */
#include "skills/assembly/DefaultCollision.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/movement/ColliderManager.h"
#include "battle/movement/EntityReference.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"
#include "skills/assembly/ProjectileFactory.h"
#include "support/core/Thrown.h"
#include "support/platform/GameLayers.h"
#include "support/skills/FighterEntityWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using platform::physics::LayerMask;
using Box = ProjectileFactory::DefaultCollider;

class DefaultCollisionTest : public ::testing::Test {
protected:
    // The constructor body runs after the members below are built and before the test body, so the
    // layer names are loaded by the time Fighter and Wall resolve them.
    DefaultCollisionTest() { test_support::LoadGameLayers(); }

    // A fighter whose 1 x 1 body box is centred on the point.
    core::Entity& Fighter(Vector3 position) {
        // Every fighter is created with the same "e", so tests tell them apart by the returned
        // reference.
        core::Entity& entity = world.Fighter("e", position);
        SceneObject& model = scene.CreateObject("Fighter");
        model.SetLayer(LayerMask::NameToLayer("NormalEntity"));
        model.GetTransform().SetLocalPosition(position);
        model.AddComponent<platform::physics::BoxCollider>().SetSize({1, 1, 1});
        // This reference is the way back from a touched collider to the entity whose character is
        // expected in the results.
        model.AddComponent<battle::EntityReference>().Attach(&entity);
        return entity;
    }

    // The layer decides whether the object counts as an obstacle; passing another one gives a
    // solid box of the same size that the obstacle query has to skip.
    SceneObject& Wall(const char* name, Vector3 position, const char* layer = "HardBlock") {
        SceneObject& wall = scene.CreateObject(name);
        wall.SetLayer(LayerMask::NameToLayer(layer));
        wall.GetTransform().SetLocalPosition(position);
        wall.AddComponent<platform::physics::BoxCollider>().SetSize({1, 1, 1});
        return wall;
    }

    // Takes the shape by value, so a temporary can be placed inline and the caller's own shape
    // keeps its position.
    static Box At(Box box, Vector3 position) {
        box.SetWorldPosition(position);
        return box;
    }

    std::vector<Character*> Characters(const Collider& collider) {
        std::vector<Character*> found;
        collision.FindCharactersCollideWith(collider, found);
        return found;
    }

    // Each member from the scene on is built from ones declared above it, so this order must stay:
    // registry, scene, physics, manager, collision. Destruction runs in reverse and keeps those
    // references valid.
    testing::FighterEntityWorld world;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    battle::ColliderManager manager{physics};
    DefaultCollision collision{manager, world.lookup};
};

TEST_F(DefaultCollisionTest, ARotatedRectangleFindsWhatItsTurnedOutlineCovers) {
    core::Entity& above = Fighter({0, 3, 0});
    // A 1-high strip 8 wide misses a fighter 3 above its centre until it
    // stands upright.
    EXPECT_TRUE(Characters(At(Box({}, {8, 1}, 0.0f), {})).empty());
    // Lying flat the strip covers y from -0.5 to 0.5, while the fighter's box covers 2.5 to 3.5.
    // At 90 degrees the strip covers y from -4 to 4 and takes the box in.
    const Box upright = At(Box({}, {8, 1}, 90.0f), {});
    EXPECT_EQ(Characters(upright), std::vector<Character*>{&world.CharacterOf(above)});
    Box turned = At(Box({}, {8, 1}, 0.0f), {});
    // Turning the shape after construction must give the same hit as passing the angle to the
    // constructor.
    turned.SetWorldRotation(90.0f);
    EXPECT_EQ(Characters(turned).size(), 1u);
}

TEST_F(DefaultCollisionTest, DeadAndUnhittableFightersAreLeftOut) {
    core::Entity& alive = Fighter({0, 0, 0});
    core::Entity& dead = Fighter({0.5f, 0, 0});
    core::Entity& guarded = Fighter({-0.5f, 0, 0});
    testing::FighterEntityWorld::Kill(dead);
    testing::FighterEntityWorld::MakeUnbeatable(guarded);
    // The circle easily reaches the three boxes, which end at x = 1 and x = -1, so the two missing
    // fighters are dropped for their state and not for their distance.
    EXPECT_EQ(Characters(At(Box({}, 3.0f), {})), std::vector<Character*>{&world.CharacterOf(alive)});
}

TEST_F(DefaultCollisionTest, AFighterIsListedOncePerTouchingCollider) {
    core::Entity& fighter = Fighter({0, 0, 0});
    SceneObject& weapon = scene.CreateObject("Weapon", scene.FindRoot("Fighter"));
    weapon.AddComponent<platform::physics::SphereCollider>();
    // The weapon's sphere points to the same entity as the body box, so the query meets this
    // fighter through two colliders. The result is not reduced to unique characters; a caller that
    // acts once per fighter has to do that itself.
    weapon.AddComponent<battle::EntityReference>().Attach(&fighter);
    const std::vector<Character*> found = Characters(At(Box({}, 2.0f), {}));
    EXPECT_EQ(found, (std::vector<Character*>{&world.CharacterOf(fighter), &world.CharacterOf(fighter)}));
}

TEST_F(DefaultCollisionTest, ObstaclesAreNamedByTheirObjectAndExcludeFighters) {
    Fighter({0, 0, 0});
    Wall("LeftWall", {-1, 0, 0});
    Wall("Hud", {1, 0, 0}, "UI");
    Collision::ObstacleList obstacles;
    // The area spans x from -2 to 2 and so overlaps both walls and the fighter. Only the layers
    // tell them apart, and only the one on the default wall layer is expected.
    collision.FindObstaclesCollideWith(At(Box({}, {4, 1}, 0.0f), {}), obstacles);
    ASSERT_EQ(obstacles.size(), 1u);
    EXPECT_EQ(obstacles[0]->Name(), "LeftWall");
}

TEST_F(DefaultCollisionTest, AnAreaTouchingNothingGivesEmptyLists) {
    Fighter({0, 0, 0});
    Wall("LeftWall", {-1, 0, 0});
    // Both lists start with a null entry, so finding them empty afterwards proves that a query
    // clears its output and does not append to it.
    std::vector<Character*> characters{nullptr};
    Collision::ObstacleList obstacles{nullptr};
    const Box far = At(Box({}, 1.0f), {50, 50, 0});
    collision.FindCharactersCollideWith(far, characters);
    collision.FindObstaclesCollideWith(far, obstacles);
    EXPECT_TRUE(characters.empty());
    EXPECT_TRUE(obstacles.empty());
}

TEST_F(DefaultCollisionTest, AnUnknownShapeIsRefused) {
    class Odd final : public Collider {
    public:
        Vector3 RelativePositionToCharacter() const override { return {}; }
        void SetWorldPosition(Vector3) override {}
        Vector3 WorldPosition() const override { return {}; }
        Vector2 Dimension() const override { return {}; }
        float Radius() const override { return 0; }
        float RelativeEulerAngle() const override { return 0; }
        float WorldRotation() const override { return 0; }
        void SetWorldRotation(float) override {}
        // The value 7 matches no shape that can be created, and it must appear as a number in the
        // error text.
        ColliderShape Shape() const override { return static_cast<ColliderShape>(7); }
    };
    EXPECT_EQ(test_support::ThrownBy([&] { DefaultCollision::CreateCollider(Odd()); }),
              (test_support::Thrown{"ArgumentError", "Cannot create collider for shape '7'"}));
}

TEST(ProjectileCollider, ACircleIsUnturnedUntilTurned) {
    Box circle({1, 2, 0}, 0.5f);
    EXPECT_EQ(circle.Shape(), ColliderShape::Circle);
    // The number is pinned as well as the name, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(circle.Shape()), 1);
    EXPECT_EQ(circle.WorldRotation(), 0.0f);
    EXPECT_EQ(circle.RelativeEulerAngle(), 0.0f);
    circle.SetWorldRotation(30.0f);
    EXPECT_EQ(circle.WorldRotation(), 30.0f);
    // For a rectangle the constructor's angle is already the world rotation, with no setter call
    // needed.
    const Box rect({}, {2, 1}, 45.0f);
    EXPECT_EQ(rect.Shape(), ColliderShape::Rect);
    EXPECT_EQ(rect.WorldRotation(), 45.0f);
}

}  // namespace
}  // namespace skills
