/*
 * Checks that collider components follow their scene objects into the physics world, and that the
 * layer table accepts and refuses the right names. The fixture ties one scene to one world, so
 * adding a component to an object is enough for the world's queries to find it. Tests then change
 * the transform, layer or enabled state on one side and read the result on the other. The layer
 * tests at the end need no scene, as they go through static calls.
 */
#include "platform/physics/Colliders.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/platform/GameLayers.h"

namespace GAME_FILE_LOCAL {

using platform::engine::ComponentRegistry;
using platform::engine::Scene;
using platform::engine::SceneObject;
using platform::engine::SceneTemplate;
using platform::engine::Vector3;
using platform::physics::BoxCollider;
using platform::physics::CapsuleCollider;
using platform::physics::ColliderId;
using platform::physics::LayerMask;
using platform::physics::PhysicsWorld2D;
using platform::physics::RaycastHit;
using platform::physics::SphereCollider;

class CollidersTest : public testing::Test {
protected:
    // Runs once the members are built, so the scene is made first and the collider types are
    // registered before a test can name them in JSON.
    CollidersTest() { platform::physics::RegisterPhysicsComponents(registry); }

    // Parses the JSON and instantiates it in the fixture's scene. A parse error is handed on as a
    // Failure, so a caller sees refusals from either step through Ok().
    platform::engine::Result<SceneObject*> Make(const std::string& json) {
        auto parsed = SceneTemplate::Parse("Test/Colliders", json);
        if (!parsed.Ok()) return platform::engine::Failure{parsed.ErrorMessage()};
        kept = parsed.Value();
        return scene.Instantiate(*kept);
    }

    // Counts colliders on any layer that touch the circle. The buffer holds four, so four is also
    // the highest answer.
    int Found(Vector3 center, float radius) const {
        std::array<ColliderId, 4> out{};
        return world.OverlapSphere(center, radius, LayerMask::All(), out);
    }

    // Declaration order matters: the scene is built from the registry and the world from the
    // scene, and they are destroyed in reverse.
    ComponentRegistry registry;
    Scene scene{registry};
    PhysicsWorld2D world{scene};
    // Holds the template of the last successful parse until the next one replaces it or the
    // fixture ends.
    std::shared_ptr<const SceneTemplate> kept;
};

TEST_F(CollidersTest, AColliderMovesTurnsAndScalesWithItsObject) {
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& wall = scene.CreateObject("Wall", &parent);
    auto& box = wall.AddComponent<BoxCollider>();
    // With its centre 2 up, the wall spans x -0.5 to 0.5 and y 0 to 4. A ray at y 1 from x -5
    // therefore meets it after 4.5.
    box.SetSize({1, 4, 1});
    box.SetCenter({0, 2, 0});
    ASSERT_EQ(PhysicsWorld2D::Of(scene), &world);
    ASSERT_TRUE(world.Contains(box.Id()));
    EXPECT_EQ(world.Owner(box.Id()), &wall);

    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({-5, 1, 0}, {1, 0, 0}, 100, LayerMask::All(), hit));
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    ASSERT_TRUE(world.Raycast({-5, 1, 0}, {1, 0, 0}, 100, LayerMask::All(), hit));
    EXPECT_FLOAT_EQ(hit.distance, 14.5f);
    // Doubling x makes the half width 1, so the left face moves from 9.5 to 9 and the distance
    // from 14.5 to 14.
    wall.GetTransform().SetLocalScale({2, 1, 1});
    ASSERT_TRUE(world.Raycast({-5, 1, 0}, {1, 0, 0}, 100, LayerMask::All(), hit));
    EXPECT_FLOAT_EQ(hit.distance, 14.0f);
    // Turned a quarter clockwise, the wall lies along x: centre (12, 0),
    // 4 wide and 2 high.
    parent.GetTransform().SetLocalRotationZ(-90);
    // The top face is now at y 1, 4 below the start. The right end is at x 14, which lets the ray
    // at 14.1 pass.
    ASSERT_TRUE(world.Raycast({12, 5, 0}, {0, -1, 0}, 100, LayerMask::All(), hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    EXPECT_FALSE(world.Raycast({14.1f, 5, 0}, {0, -1, 0}, 100, LayerMask::All(), hit));
}

TEST_F(CollidersTest, AColliderIsOnItsObjectsLayerAndGoesWithItsObject) {
    SceneObject& ball = scene.CreateObject("Ball");
    auto& sphere = ball.AddComponent<SphereCollider>();
    sphere.SetRadius(1);
    // Set after the component was added, so the world has to follow the object's later layer.
    ball.SetLayer(7);
    EXPECT_EQ(world.Layer(sphere.Id()), 7);
    std::array<ColliderId, 2> out{};
    EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 0.1f, LayerMask::Of(7), out), 1);
    EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 0.1f, LayerMask::Of(6), out), 0);
    world.SetLayer(sphere.Id(), 6);
    EXPECT_EQ(ball.Layer(), 6) << "the world moves the object";

    // Switching off the object and switching off the component are separate ways to take a
    // collider out of queries, and both must be reversible.
    ball.SetActive(false);
    EXPECT_EQ(Found({0, 0, 0}, 0.1f), 0);
    ball.SetActive(true);
    sphere.SetEnabled(false);
    EXPECT_EQ(Found({0, 0, 0}, 0.1f), 0);
    sphere.SetEnabled(true);
    EXPECT_EQ(Found({0, 0, 0}, 0.1f), 1);
    // The id is copied first because `sphere` must not be used once its object is destroyed.
    const ColliderId id = sphere.Id();
    SceneObject::Destroy(ball);
    scene.FlushDestroyed();
    EXPECT_FALSE(world.Contains(id));
}

TEST_F(CollidersTest, TemplatesNameTheThreeColliders) {
    auto made = Make(R"({"components": [
        {"type": "BoxCollider", "centerX": 1, "sizeX": 2, "sizeY": 3, "isTrigger": true},
        {"type": "SphereCollider", "centerY": 5, "radius": 0.25},
        {"type": "CapsuleCollider", "centerX": -4, "radius": 0.5, "height": 4, "direction": "X"}]})");
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    const SceneObject& object = *made.Value();
    const auto* box = object.GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The template gives no z size, so 1 is the component's default.
    EXPECT_EQ(box->Size(), (Vector3{2, 3, 1}));
    EXPECT_TRUE(world.IsTrigger(box->Id()));
    EXPECT_FLOAT_EQ(object.GetComponent<SphereCollider>()->Radius(), 0.25f);
    EXPECT_EQ(object.GetComponent<CapsuleCollider>()->Direction(), platform::physics::ColliderShape::Axis::X);
    // Zero radius asks about a single point. The box spans x 0 to 2, the circle reaches up to y
    // 5.25, and the capsule lying along x spans -6 to -2. Each point lies in one shape, near its
    // far edge, so a wrong size or centre would lose it.
    EXPECT_EQ(Found({1.9f, 0, 0}, 0.0f), 1);
    EXPECT_EQ(Found({0, 5.2f, 0}, 0.0f), 1);
    EXPECT_EQ(Found({-5.9f, 0, 0}, 0.0f), 1);

    EXPECT_FALSE(Make(R"({"components": [{"type": "CapsuleCollider", "direction": "Z"}]})").Ok());
    EXPECT_FALSE(Make(R"({"components": [{"type": "SphereCollider", "radius": -1}]})").Ok());
}

// A collider added before its scene has a world gets kNoCollider instead of an exception, while a
// second world on one scene throws.
TEST(PhysicsWorldOfScene, AScenesSecondWorldAndAWorldlessColliderAreErrors) {
    ComponentRegistry registry;
    Scene scene(registry);
    {
        SceneObject& lost = scene.CreateObject("Lost");
        auto& box = lost.AddComponent<BoxCollider>();
        EXPECT_EQ(box.Id(), platform::physics::kNoCollider) << "no world: logged, nothing joined";
    }
    PhysicsWorld2D world(scene);
    EXPECT_THROW(PhysicsWorld2D{scene}, platform::Error);
}

TEST(LayerTable, TheContentTableNamesTheGameLayers) {
    test_support::LoadGameLayers();
    for (const char* name :
         {"Default", "NormalEntity", "Gate", "HardBlock", "SoftBlock", "Corpse", "TempCast", "UI", "UI0", "UI2", "UI3", "UI4", "Ghost"}) {
        EXPECT_GE(LayerMask::NameToLayer(name), 0) << name;
    }
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    const int gate = LayerMask::NameToLayer("Gate");
    const int hard = LayerMask::NameToLayer("HardBlock");
    // An unknown name adds no bit to the mask.
    EXPECT_EQ(LayerMask::GetMask("Gate", "HardBlock", "Nowhere").value, (1u << gate) | (1u << hard));
}

TEST(LayerTable, AMalformedTableIsRefusedNamingItsSource) {
    using platform::engine::Layers;
    // Returns the text of the error, or an empty string when Load accepts the table.
    const auto message = [](const char* text) {
        try {
            Layers::Load(text, "test/layers.json");
        } catch (const platform::Error& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(message("[1]"), "Layer table test/layers.json: must be an object of names to numbers");
    EXPECT_EQ(message(R"({"Odd": "x"})"), "Layer table test/layers.json: layer 'Odd' needs a whole number");
    EXPECT_EQ(message(R"({"Default": 3})"),
              "Layer table test/layers.json: Layers.Define: the name 'Default' is used by another layer");
    // Just the refusal is checked, not the parser's wording.
    EXPECT_NE(message("{"), "");
    EXPECT_EQ(message(R"({"Default": 0})"), "") << "the same name again is fine";
}

TEST(LayerTable, ARefusedNameIsNoLayersName) {
    using platform::engine::Layers;
    // Layer 0 already has a name and kCount is one past the last index, so both calls throw. The
    // look-ups below show that neither refused name was kept.
    EXPECT_THROW(Layers::Define(0, "Renamed"), platform::Error);
    EXPECT_THROW(Layers::Define(Layers::kCount, "Beyond"), platform::Error);
    EXPECT_EQ(Layers::NameToLayer("Renamed"), -1);
    EXPECT_EQ(Layers::NameToLayer("Beyond"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(0), "Default");
}

}  // namespace
