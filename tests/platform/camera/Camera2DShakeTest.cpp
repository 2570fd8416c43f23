/*
 * Drives a shaking camera through a rig in fixed steps and compares the drawn view's offset and
 * rotation with the object's own position, which must stay put. A shake ends in one of two ways:
 * its duration runs out and the callback runs, or it is stopped and the callback is dropped. The
 * tests share one set of parameters, so step counts can be read against its 0.3 s.
 */
#include "platform/camera/Camera2DShake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/platform/camera/CameraRig.h"

namespace platform::camera {
namespace GAME_FILE_LOCAL {

using test_support::CameraRig;

ShakeParameters Strong() {
    ShakeParameters parameters;
    parameters.duration = 0.3f;
    parameters.strength = {1.0f, 0.5f};
    parameters.vibrato = 6;
    parameters.smoothness = 0.0f;
    parameters.rotation = {0.0f, 0.0f, 4.0f};
    return parameters;
}

TEST(Camera2DShake, MovesOnlyTheDrawnViewAndRestoresItAtTheEnd) {
    CameraRig rig;
    auto& shake = rig.cameraObject.AddComponent<Camera2DShake>();
    int done = 0;
    // The callback holds done by reference, so done has to outlive the shake.
    shake.Shake(Strong(), [&done] { ++done; });
    bool moved = false;
    // Fourteen steps of 20 ms reach 0.28 s, one step short of the end, so the shake must still be
    // running after the loop.
    for (int i = 0; i < 14; ++i) {
        rig.Steps(1);
        const auto offset = rig.camera.ViewOffset();
        moved = moved || offset.x != 0.0f || offset.y != 0.0f;
        EXPECT_LE(std::abs(offset.x), 1.0f + 1e-5f);
        EXPECT_LE(std::abs(offset.y), 0.5f + 1e-5f);
        EXPECT_EQ(rig.X(), 0.0f);
        EXPECT_EQ(rig.Y(), 0.0f);
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(shake.IsShaking());
    EXPECT_EQ(done, 0);
    rig.Steps(1);  // 0.3 s
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_EQ(rig.camera.ViewOffset(), (platform::engine::Vector3{}));
    EXPECT_EQ(rig.camera.ViewRotationZ(), 0.0f);
    rig.Steps(5);
    EXPECT_EQ(done, 1);
}

TEST(Camera2DShake, StoppingRestoresTheViewWithoutTheCallback) {
    CameraRig rig;
    auto& shake = rig.cameraObject.AddComponent<Camera2DShake>();
    bool done = false;
    shake.Shake(Strong(), [&done] { done = true; });
    rig.Steps(3);
    shake.StopShaking();
    EXPECT_FALSE(shake.IsShaking());
    rig.Steps(1);
    EXPECT_EQ(rig.camera.ViewOffset(), (platform::engine::Vector3{}));
    // Twenty more steps are 0.4 s, past the 0.3 s duration, so a callback that was merely
    // postponed would show.
    rig.Steps(20);
    EXPECT_FALSE(done);
}

TEST(Camera2DShake, TheSameShakesGiveTheSameViews) {
    CameraRig first;
    CameraRig second;
    auto& one = first.cameraObject.AddComponent<Camera2DShake>();
    auto& other = second.cameraObject.AddComponent<Camera2DShake>();
    one.Shake(Strong());
    other.Shake(Strong());
    for (int i = 0; i < 10; ++i) {
        first.Steps(1);
        second.Steps(1);
        // Exact equality holds only if the shake draws on nothing shared: one random source for
        // both would be split between the interleaved steps.
        EXPECT_EQ(first.camera.ViewOffset(), second.camera.ViewOffset());
    }
}

}  // namespace
}  // namespace platform::camera
