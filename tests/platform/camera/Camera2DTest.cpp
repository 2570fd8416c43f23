/*
 * Checks how the camera controller turns its targets into a position, and how the extensions on
 * its object bend the result. An update weighs the targets, lets the window absorb small moves,
 * applies smoothness and holds the view inside the boundaries; zooming changes the visible height
 * over the same updates. The rig's Steps drives the controller in steps of 20 ms, while updating
 * the scene alone leaves the camera where it is. Expected positions are worked out by hand from
 * targets placed on simple coordinates.
 */
#include "platform/camera/Camera2D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera/Camera2DNumericBoundaries.h"
#include "platform/camera/CameraWindowData.h"
#include "platform/Error.h"
#include "platform/engine/Camera.h"
#include "support/platform/camera/CameraRig.h"

namespace platform::camera {
namespace GAME_FILE_LOCAL {

using test_support::CameraRig;

TEST(Camera2D, MovesOnlyWhenUpdatedByHand) {
    CameraRig rig;
    rig.controller.AddCameraTarget(rig.target);
    rig.target.GetTransform().SetPosition({5.0f, 2.0f, 0.0f});
    // A scene update alone must not move the camera; the same target position takes effect with
    // the next step of the rig.
    rig.scene.Update(CameraRig::kStep);
    EXPECT_EQ(rig.X(), 0.0f);
    rig.Steps(1);
    EXPECT_EQ(rig.X(), 5.0f);
    EXPECT_EQ(rig.Y(), 2.0f);
    // Following changes x and y alone. Taking over the target's z of 0 would put the camera in the
    // plane it is meant to look at.
    EXPECT_EQ(rig.cameraObject.GetTransform().Position().z, -10.0f);
}

TEST(Camera2D, FollowsWithSmoothnessOverFixedSteps) {
    CameraRig rig;
    rig.controller.followVertical = false;
    rig.controller.horizontalFollowSmoothness = 0.5f;
    rig.controller.AddCameraTarget(rig.target);
    rig.Steps(1);  // centres on the target at start
    rig.target.GetTransform().SetPosition({10.0f, 3.0f, 0.0f});
    rig.Steps(1);
    // Each step closes 1 - e^(-0.02 / 0.5) of the gap.
    const float share = 1.0f - std::exp(-0.04f);
    // The share is about 0.0392, so the first step goes from 0 to about 0.392. The target is also
    // 3 units up, but with vertical following off y stays 0.
    EXPECT_NEAR(rig.X(), 10.0f * share, 1e-5f);
    EXPECT_EQ(rig.Y(), 0.0f);
    rig.Steps(24);
    // The gap shrinks by the same factor each step: after 25 steps e^-1, about 0.368 of it, is
    // left, so x is near 6.32.
    EXPECT_NEAR(rig.X(), 10.0f * (1.0f - std::pow(1.0f - share, 25.0f)), 1e-3f);
    rig.Steps(500);
    EXPECT_NEAR(rig.X(), 10.0f, 1e-4f);
}

TEST(Camera2D, GlidesTheSameWhateverElseRuns) {
    CameraRig first;
    CameraRig second;
    for (CameraRig* rig : {&first, &second}) {
        rig->controller.horizontalFollowSmoothness = 0.3f;
        rig->controller.AddCameraTarget(rig->target);
        rig->Steps(1);
        rig->target.GetTransform().SetPosition({7.0f, 0.0f, 0.0f});
    }
    first.Steps(30);
    for (int i = 0; i < 30; ++i) {
        // The second rig gets a scene update before each step. If that also advanced the
        // smoothing, its camera would be ahead of the first after 30 steps, hence the exact
        // comparison.
        second.scene.Update(CameraRig::kStep);
        second.Steps(1);
    }
    EXPECT_EQ(first.X(), second.X());
}

TEST(Camera2D, WeighsTargetsByInfluence) {
    CameraRig rig;
    auto& other = rig.scene.CreateObject("Boss");
    other.GetTransform().SetPosition({8.0f, 4.0f, 0.0f});
    // Influence is given per axis, horizontal then vertical. x is (0 × 1 + 8 × 3) / 4 = 6, and y
    // is (0 × 0 + 4 × 1) / 1 = 4, so the first target has no say in the height.
    rig.controller.AddCameraTarget(rig.target, 1.0f, 0.0f);
    rig.controller.AddCameraTarget(other, 3.0f, 1.0f);
    rig.Steps(1);
    EXPECT_FLOAT_EQ(rig.X(), 6.0f);
    EXPECT_FLOAT_EQ(rig.Y(), 4.0f);
    // What remains has a horizontal weight of 1 and a vertical weight of 0. With no weight to
    // divide by, the camera must keep its height instead of falling to 0 or to an undefined value.
    rig.controller.RemoveCameraTarget(other);
    rig.Steps(1);
    EXPECT_FLOAT_EQ(rig.X(), 0.0f);
    EXPECT_FLOAT_EQ(rig.Y(), 4.0f);  // no vertical pull left
}

TEST(Camera2D, ADestroyedTargetPullsNoMore) {
    CameraRig rig;
    rig.controller.AddCameraTarget(rig.target);
    rig.target.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    rig.Steps(1);
    // The target is destroyed without being removed from the controller, which has to drop it by
    // itself. With no target left the camera holds its place at 3 and does not return to the
    // origin.
    platform::engine::SceneObject::Destroy(rig.target);
    rig.Steps(1);
    EXPECT_EQ(rig.X(), 3.0f);
}

TEST(Camera2D, LetsTheTargetWanderInsideTheWindow) {
    CameraRig rig;
    auto& window = rig.cameraObject.AddComponent<CameraWindowData>();
    // A width of 4 lets the target stray 2 units to either side of the camera. At 1.5 nothing
    // moves; at 5 the camera follows to 5 - 2 = 3; back at -1 the window spans 1 to 5, so the
    // camera moves to -1 + 2 = 1.
    window.width = 4.0f;
    rig.controller.followVertical = false;
    rig.controller.AddCameraTarget(rig.target);
    rig.Steps(1);
    rig.target.GetTransform().SetPosition({1.5f, 0.0f, 0.0f});
    rig.Steps(1);
    EXPECT_EQ(rig.X(), 0.0f);
    rig.target.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    rig.Steps(1);
    EXPECT_EQ(rig.X(), 3.0f);
    rig.target.GetTransform().SetPosition({-1.0f, 0.0f, 0.0f});
    rig.Steps(1);
    EXPECT_EQ(rig.X(), 1.0f);
}

// One boundary case: the two sides, whether the boundaries are switched on, where the target
// stands and where the camera must end. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct Clamp {
    const char* name;
    float left;
    float right;
    bool enabled;
    float targetX;
    float expectedX;
};

class Camera2DBoundaries : public ::testing::TestWithParam<Clamp> {};

TEST_P(Camera2DBoundaries, KeepTheViewInsideTheUsedSides) {
    CameraRig rig;
    auto& bounds = rig.cameraObject.AddComponent<Camera2DNumericBoundaries>();
    // This switch overrules the two sides below, which stay in use in all cases so that the
    // switched-off case proves it.
    bounds.useNumericBoundaries = GetParam().enabled;
    bounds.useLeftBoundary = true;
    bounds.leftBoundary = GetParam().left;
    bounds.useRightBoundary = true;
    bounds.rightBoundary = GetParam().right;
    rig.controller.AddCameraTarget(rig.target);
    rig.target.GetTransform().SetPosition({GetParam().targetX, 0.0f, 0.0f});
    rig.Steps(1);
    EXPECT_NEAR(rig.X(), GetParam().expectedX, 1e-4f);
}

// The view is 2 × 10 tan 30° × 16/9 = 20.53 units wide at z = 0. Sides
// closer than that centre the view between them.
const float kHalfWidth = 10.0f * std::tan(3.14159265f / 6.0f) * 16.0f / 9.0f;

// With half a view of about 10.26, sides at -2 and 32 keep the centre between 8.26 and 21.74, so a
// target at 15 is followed exactly. Sides at 0 and 10 cannot hold the view, and the centre goes to
// 5.
INSTANTIATE_TEST_SUITE_P(Sides, Camera2DBoundaries,
                         ::testing::Values(Clamp{"PastTheLeft", -2.0f, 32.0f, true, -20.0f, -2.0f + kHalfWidth},
                                           Clamp{"Inside", -2.0f, 32.0f, true, 15.0f, 15.0f},
                                           Clamp{"PastTheRight", -2.0f, 32.0f, true, 50.0f, 32.0f - kHalfWidth},
                                           Clamp{"NarrowerThanTheView", 0.0f, 10.0f, true, 40.0f, 5.0f},
                                           Clamp{"SwitchedOff", -2.0f, 5.0f, false, 40.0f, 40.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Camera2D, ZoomEndsAfterItsDurationAndCallsBackOnce) {
    CameraRig rig;
    const float start = rig.controller.ViewHalfHeight();
    int done = 0;
    // A positive amount zooms in: the half height shrinks by 2 over one second. With linear
    // easing, 25 steps of 20 ms are half the time and so half the amount.
    rig.controller.Zoom(2.0f, 1.0f, tween::EaseType::Linear, [&done] { ++done; });
    rig.Steps(25);
    EXPECT_NEAR(rig.controller.ViewHalfHeight(), start - 1.0f, 1e-3f);
    rig.Steps(24);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(rig.controller.IsZooming());
    rig.Steps(1);  // the 50th step of 20 ms
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(rig.controller.IsZooming());
    EXPECT_NEAR(rig.controller.ViewHalfHeight(), start - 2.0f, 1e-4f);
    // Further steps must neither run the callback again nor carry the zoom past its end.
    rig.Steps(10);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(rig.controller.ViewHalfHeight(), start - 2.0f, 1e-4f);
}

TEST(Camera2D, ZoomsAnOrthographicCameraBySize) {
    CameraRig rig;
    rig.camera.SetOrthographic(true);
    rig.camera.SetOrthographicSize(6.0f);
    bool done = false;
    // A negative amount zooms out, from 6 to 8. With a duration of 0 the whole change and the
    // callback fall into the first update, so the easing plays no part.
    rig.controller.Zoom(-2.0f, 0.0f, tween::EaseType::EaseOut, [&done] { done = true; });
    rig.Steps(1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(rig.camera.OrthographicSize(), 8.0f);
}

// The extensions on the camera's object are found again as they come: each
// one added between updates takes part from the next update on.
TEST(Camera2D, TakesUpExtensionsAddedBetweenUpdates) {
    CameraRig rig;
    rig.controller.followVertical = false;
    rig.controller.AddCameraTarget(rig.target);
    // This step runs before any extension exists, so a controller that looked for them just once
    // would miss both that follow.
    rig.Steps(1);
    auto& window = rig.cameraObject.AddComponent<CameraWindowData>();
    window.width = 4.0f;
    rig.target.GetTransform().SetPosition({1.5f, 0.0f, 0.0f});
    rig.Steps(1);
    EXPECT_EQ(rig.X(), 0.0f) << "the window added since lets the target wander";
    auto& bounds = rig.cameraObject.AddComponent<Camera2DNumericBoundaries>();
    bounds.useRightBoundary = true;
    // A right side one unit beyond half a view leaves 1 as the furthest centre. The window alone
    // would let the camera go to 30 - 2 = 28, so the boundary must be applied after it.
    bounds.rightBoundary = kHalfWidth + 1.0f;
    rig.target.GetTransform().SetPosition({30.0f, 0.0f, 0.0f});
    rig.Steps(1);
    EXPECT_NEAR(rig.X(), 1.0f, 1e-4f) << "the boundaries added since hold the view";
}

TEST(Camera2D, NeedsACamera) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene(registry);
    auto& object = scene.CreateObject("NoCamera");
    // Adding the controller without a camera is allowed; the error comes with the update that
    // needs one. A failed update must leave the controller usable, as the second call shows.
    auto& controller = object.AddComponent<Camera2D>();
    EXPECT_THROW(controller.ManualUpdate(0.02f), platform::Error);
    object.AddComponent<platform::engine::Camera>();
    EXPECT_NO_THROW(controller.ManualUpdate(0.02f)) << "a camera added since is found";
}

}  // namespace
}  // namespace platform::camera
