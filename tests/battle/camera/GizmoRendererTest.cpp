/*
 * Checks how long debug shapes stay visible and how they look once drawn. A test adds requests to
 * an entity's gizmo component, Drawn() runs one step of 0.02 s, and the renderer's list then tells
 * what that step drew. The draw system works in the world's update while the renderer belongs to
 * an object of the scene, so both have to be stepped. The last test checks the shapes by
 * themselves, without world or scene.
 */
#include "battle/camera/GizmoRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/EngineErrors.h"

namespace battle {
namespace GAME_FILE_LOCAL {

class GizmoDrawSystemTest : public ::testing::Test {
protected:
    // The component is passed in as a temporary, so the pointer is fetched from the entity
    // afterwards; requests added to any other instance would not reach the system.
    GizmoDrawSystemTest() {
        world.SystemManager().SetSystem(std::make_unique<GizmoDrawSystem>(true), core::GameLoopType::Update, 100);
        core::Entity& entity = world.CreateEntity();
        entity.AddComponent(GizmoRendererComponent(scene));
        gizmos = entity.GetComponent<GizmoRendererComponent>();
    }
    // Steps the world before the scene, so that the system has dealt with the requests when the
    // scene's updates run. The result is the count for this step and no running total, which is
    // why the same request can give 1 twice and then 0.
    std::size_t Drawn() {
        world.Update(0.02f);
        scene.Update(0.02f);
        scene.LateUpdate(0.02f);
        return gizmos->renderer->drawn.size();
    }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    core::EntityWorld world;
    GizmoRendererComponent* gizmos = nullptr;
};

TEST_F(GizmoDrawSystemTest, RequestsAreDrawnUntilTheirTimeGoesBelowZero) {
    EXPECT_EQ(gizmos->renderer->Owner().Name(), "GizmoRendererComponent");
    // The first request goes from 0.04 to 0.02, then to 0, and is drawn both times; the third step
    // takes it to -0.02 and it is gone. As floats 0.04 is exactly twice 0.02, so the second step
    // leaves a true zero. The second request is already at -0.02 after the first step.
    gizmos->requests.emplace_back(std::make_shared<SphereShape>(platform::engine::Vector3{}, 1.0f), 0.04f);
    gizmos->requests.emplace_back(std::make_shared<LineShape>(platform::engine::Vector3{}, platform::engine::Vector3{1, 0, 0}), 0.0f);
    EXPECT_EQ(Drawn(), 1u) << "a request of duration 0 is not drawn after the step that ages it";
    EXPECT_EQ(Drawn(), 1u) << "exactly 0 left: drawn once more";
    EXPECT_EQ(Drawn(), 0u);
}

TEST_F(GizmoDrawSystemTest, HitBoxesDrawSolidAndTranslucentOthersAsWireFrames) {
    auto tagged = std::make_shared<CubeShape>(platform::engine::Vector3{1, 2, 0}, platform::engine::Vector3{2, 1, 0},
                                              platform::engine::Color{1, 0, 0, 1});
    // The hitbox id is what turns this cube solid. Its red stays 1 while its alpha of 1 is
    // replaced by 0.3; the other cube has no id and no colour given, so it becomes a green wire
    // frame.
    tagged->SetHitboxId(3);
    auto wire = std::make_shared<CubeShape>(platform::engine::Vector3{}, platform::engine::Vector3{1, 1, 0});
    wire->SetRotate(30.0f);
    gizmos->requests.emplace_back(tagged, 1.0f);
    gizmos->requests.emplace_back(wire, 1.0f);
    ASSERT_EQ(Drawn(), 2u);
    // The indices below rely on shapes being drawn in the order of their requests.
    const auto& drawn = gizmos->renderer->drawn;
    EXPECT_TRUE(drawn[0].solid);
    EXPECT_FLOAT_EQ(drawn[0].color.a, 0.3f);
    EXPECT_FLOAT_EQ(drawn[0].color.r, 1.0f);
    EXPECT_FALSE(drawn[1].solid);
    EXPECT_EQ(drawn[1].color, kGizmoGreen);
    EXPECT_FLOAT_EQ(drawn[1].rotate, 30.0f);
}

// A shape type the drawing code has no renderer for, with just enough behaviour to satisfy the
// interface.
class UnknownShape final : public IShape {
public:
    platform::engine::Vector3 GetPos() const override { return {}; }
    platform::engine::Color GetColor() const override { return {}; }
    void SetPos(platform::engine::Vector3) override {}
    void SetRotation(float) override {}
};

TEST_F(GizmoDrawSystemTest, AShapeWithoutARendererIsSkipped) {
    // Queued ahead of the sphere on purpose: the sphere is drawn only if the loop goes on after
    // the shape it cannot handle.
    gizmos->requests.emplace_back(std::make_shared<UnknownShape>(), 1.0f);
    gizmos->requests.emplace_back(std::make_shared<SphereShape>(platform::engine::Vector3{}, 2.0f), 1.0f);
    ASSERT_EQ(Drawn(), 1u);
    EXPECT_EQ(gizmos->renderer->drawn[0].kind, GizmoDrawing::Kind::Sphere);
}

TEST(DebugShapes, PositionsAndRotations) {
    // GetPos gives the line's first end, here (1, 2, 3). SetPos is accepted without effect,
    // whereas SetRotation throws, so code that moves shapes may treat a line like the others but
    // code that rotates them may not.
    LineShape line({1, 2, 3}, {4, 5, 6});
    line.SetPos({9, 9, 9});
    EXPECT_FLOAT_EQ(line.GetPos().x, 1.0f) << "a line keeps its ends";
    EXPECT_THROW(line.SetRotation(10.0f), skills::NotImplementedError);
    SphereShape sphere({0, 0, 0}, 1.0f);
    sphere.SetPos({2, 0, 0});
    EXPECT_FLOAT_EQ(sphere.GetPos().x, 2.0f);
    CubeShape cube({0, 0, 0}, {1, 1, 1});
    // Takes two values and flattens the cube: its z of 1 becomes 0.
    cube.SetSize({3.0f, 4.0f});
    EXPECT_FLOAT_EQ(cube.size.z, 0.0f);
    cube.SetRotation(45.0f);
    EXPECT_FLOAT_EQ(cube.GetRotate(), 45.0f);
}

}  // namespace
}  // namespace battle
