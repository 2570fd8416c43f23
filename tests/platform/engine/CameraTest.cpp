#include "platform/engine/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"

namespace platform::engine {
namespace GAME_FILE_LOCAL {

struct Projection {
    const char* name;
    bool orthographic;
    float fieldOfView;
    float orthographicSize;
    Vector3 eye;
    Vector3 viewport;  // a point to take to the world and back
};

class CameraProjection : public ::testing::TestWithParam<Projection> {
protected:
    CameraProjection() : scene(registry) {
        auto& object = scene.CreateObject("Main Camera");
        camera = &object.AddComponent<Camera>();
        const Projection& projection = GetParam();
        camera->orthographic = projection.orthographic;
        camera->fieldOfView = projection.fieldOfView;
        camera->orthographicSize = projection.orthographicSize;
        object.GetTransform().SetPosition(projection.eye);
    }

    ComponentRegistry registry;
    Scene scene;
    Camera* camera = nullptr;
};

TEST_P(CameraProjection, ViewportToWorldAndBack) {
    const Vector3 viewport = GetParam().viewport;
    const Vector3 world = camera->ViewportToWorldPoint(viewport);
    EXPECT_NEAR(world.z, GetParam().eye.z + viewport.z, 1e-5f);
    const Vector3 back = camera->WorldToViewportPoint(world);
    EXPECT_NEAR(back.x, viewport.x, 1e-5f);
    EXPECT_NEAR(back.y, viewport.y, 1e-5f);
    EXPECT_NEAR(back.z, viewport.z, 1e-5f);
    const Vector3 screen = camera->WorldToScreenPoint(world);
    const Vector3 again = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(again.x, world.x, 1e-4f);
    EXPECT_NEAR(again.y, world.y, 1e-4f);
}

// The battle camera stands 10 units in front of the z = 0 plane.
INSTANTIATE_TEST_SUITE_P(
    Projections, CameraProjection,
    ::testing::Values(Projection{"PerspectiveLeftEdge", false, 60.0f, 5.0f, {3.0f, 1.0f, -10.0f}, {0.0f, 0.0f, 10.0f}},
                      Projection{"PerspectiveCorner", false, 60.0f, 5.0f, {3.0f, 1.0f, -10.0f}, {1.0f, 1.0f, 10.0f}},
                      Projection{"PerspectiveInside", false, 40.0f, 5.0f, {-7.5f, 2.0f, -25.0f}, {0.3f, 0.8f, 25.0f}},
                      Projection{"OrthographicCentre", true, 60.0f, 5.0f, {0.0f, 0.0f, -10.0f}, {0.5f, 0.5f, 10.0f}},
                      Projection{"OrthographicCorner", true, 60.0f, 3.0f, {4.0f, -2.0f, -1.0f}, {1.0f, 0.0f, 1.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, PerspectiveSeesWhatItsFieldOfViewCovers) {
    ComponentRegistry registry;
    Scene scene(registry);
    auto& object = scene.CreateObject("Main Camera");
    auto& camera = object.AddComponent<Camera>();
    camera.fieldOfView = 90.0f;
    object.GetTransform().SetPosition({2.0f, 0.0f, -10.0f});
    // tan 45° = 1: 10 units away it sees 10 up and 10 × 16/9 across.
    const Vector3 leftBottom = camera.ViewportToWorldPoint({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(leftBottom.x, 2.0f - 10.0f * 16.0f / 9.0f, 1e-4f);
    EXPECT_NEAR(leftBottom.y, -10.0f, 1e-4f);
    EXPECT_NEAR(leftBottom.z, 0.0f, 1e-6f);
    EXPECT_NEAR(Camera::FieldOfViewFor(10.0f, 10.0f), 90.0f, 1e-4f);
    EXPECT_NEAR(camera.WorldToViewportPoint({2.0f, 0.0f, 0.0f}).x, 0.5f, 1e-6f);
}

TEST(Camera, TheDrawnViewOffsetLeavesConversionsAlone) {
    ComponentRegistry registry;
    Scene scene(registry);
    auto& object = scene.CreateObject("Main Camera");
    auto& camera = object.AddComponent<Camera>();
    object.GetTransform().SetPosition({1.0f, 2.0f, -10.0f});
    const Vector3 before = camera.WorldToViewportPoint({4.0f, 3.0f, 0.0f});
    camera.SetViewOffset({0.5f, -0.25f, 0.0f});
    const Vector3 after = camera.WorldToViewportPoint({4.0f, 3.0f, 0.0f});
    EXPECT_EQ(before, after);
    EXPECT_EQ(camera.DrawnPosition(), (Vector3{1.5f, 1.75f, -10.0f}));
}

}  // namespace
}  // namespace platform::engine
