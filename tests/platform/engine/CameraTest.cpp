#include "platform/engine/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>

#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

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
        camera->SetOrthographic(projection.orthographic);
        camera->SetFieldOfView(projection.fieldOfView);
        camera->SetOrthographicSize(projection.orthographicSize);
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
    camera.SetFieldOfView(90.0f);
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

// A scene holding one camera, under a parent rig.
struct CameraRig {
    CameraRig() : scene(registry) {}

    ComponentRegistry registry;
    Scene scene;
    SceneObject& parent = scene.CreateObject("Rig");
    SceneObject& object = scene.CreateObject("Main Camera", &parent);
    Camera& camera = object.AddComponent<Camera>();
};

// Whoever keeps a projection keeps it while the view number stands: every
// change of what a conversion reads must renew it, a set to the values the
// camera has must not, and no two cameras may share a number.
TEST(Camera, TheViewNumberChangesWithEverythingAConversionReads) {
    CameraRig rig;
    Camera& camera = rig.camera;
    SceneObject& object = rig.object;
    SceneObject& parent = rig.parent;
    auto& other = rig.scene.CreateObject("Other Camera").AddComponent<Camera>();
    EXPECT_NE(camera.ViewVersion(), other.ViewVersion());
    const struct {
        const char* change;
        bool renews;
        std::function<void()> make;
    } changes[] = {
        {"nothing", false, [] {}},
        {"the same field of view", false, [&] { camera.SetFieldOfView(camera.FieldOfView()); }},
        {"the same picture size", false, [&] { camera.SetPixelSize(camera.PixelWidth(), camera.PixelHeight()); }},
        {"the same orthographic size", false, [&] { camera.SetOrthographicSize(camera.OrthographicSize()); }},
        {"the same projection", false, [&] { camera.SetOrthographic(camera.Orthographic()); }},
        {"the view offset (conversions ignore it)", false, [&] { camera.SetViewOffset({1, 2, 0}); }},
        {"the field of view", true, [&] { camera.SetFieldOfView(75.0f); }},
        {"the picture's width", true, [&] { camera.SetPixelSize(1000, camera.PixelHeight()); }},
        {"the picture's height", true, [&] { camera.SetPixelSize(camera.PixelWidth(), 800); }},
        {"orthographic", true, [&] { camera.SetOrthographic(true); }},
        {"the orthographic size", true, [&] { camera.SetOrthographicSize(7.5f); }},
        {"a zero size", true, [&] { camera.SetOrthographicSize(0.0f); }},
        {"the sign of that zero", true, [&] { camera.SetOrthographicSize(-0.0f); }},
        {"the camera moves", true, [&] { object.GetTransform().SetPosition({3, 1, -10}); }},
        {"its parent moves", true, [&] { parent.GetTransform().SetPosition({-4, 0, 0}); }},
        {"the other camera changes (not this one)", false, [&] { other.SetFieldOfView(20.0f); }},
    };
    std::set<uint64_t> seen{other.ViewVersion()};
    uint64_t last = camera.ViewVersion();
    seen.insert(last);
    for (const auto& c : changes) {
        c.make();
        const uint64_t now = camera.ViewVersion();
        EXPECT_EQ(now != last, c.renews) << c.change;
        if (c.renews) {
            EXPECT_TRUE(seen.insert(now).second) << c.change << ": a number seen before";
        }
        last = now;
    }
}

// The kept aspect and tangent are the ones the values give.
TEST(Camera, ConversionsFollowItsValuesAsTheyChange) {
    CameraRig rig;
    Camera& camera = rig.camera;
    rig.object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.SetFieldOfView(90.0f);
    camera.SetPixelSize(1000, 500);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    EXPECT_NEAR(camera.ViewportToWorldPoint({1.0f, 1.0f, 10.0f}).x, 20.0f, 1e-4f);
    EXPECT_NEAR(camera.ViewportToWorldPoint({1.0f, 1.0f, 10.0f}).y, 10.0f, 1e-4f);
    camera.SetPixelSize(640, 0);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f) << "a picture with no height";
    camera.SetFieldOfView(60.0f);
    EXPECT_NEAR(camera.HalfHeightAt(10.0f), 10.0f * std::tan(30.0f * 3.14159265f / 180.0f), 1e-4f);
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(3.0f);
    EXPECT_FLOAT_EQ(camera.HalfHeightAt(10.0f), 3.0f);
}

// A holder may keep a camera past its object (pools do): once the object is
// freed, asking the camera anything that reads its eye throws, as it does
// for any component, and never reads the freed object.
TEST(Camera, ACameraWhoseObjectIsFreedThrowsInsteadOfReadingIt) {
    CameraRig rig;
    const std::shared_ptr<Camera> kept = rig.object.GetSharedComponent<Camera>();
    EXPECT_NO_THROW(kept->ViewVersion());
    EXPECT_NO_THROW(kept->WorldToViewportPoint({1.0f, 2.0f, 0.0f}));
    SceneObject::Destroy(rig.parent);
    rig.scene.FlushDestroyed();
    EXPECT_THROW(kept->ViewVersion(), platform::Error);
    EXPECT_THROW(kept->WorldToViewportPoint({1.0f, 2.0f, 0.0f}), platform::Error);
    EXPECT_THROW(kept->ViewportToWorldPoint({0.5f, 0.5f, 10.0f}), platform::Error);
}

}  // namespace
}  // namespace platform::engine
