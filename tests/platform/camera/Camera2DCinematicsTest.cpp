/*
 * Sends a camera along cinematic stops and checks where the view is and which callbacks have run
 * after a counted number of steps. A step is 0.02 s, so durations turn into exact step counts, and
 * linear easing makes each position on the way easy to work out. The callbacks write to one shared
 * log, which shows their order as well as their number. Timed plays take their progress from a
 * clock that the test sets by hand.
 */
#include "platform/camera/Camera2DCinematics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Error.h"
#include "support/platform/camera/CameraRig.h"

namespace platform::camera {
namespace GAME_FILE_LOCAL {

using test_support::CameraRig;

class Cinematics : public ::testing::Test {
protected:
    // The rig must be declared before this reference, since members are built in that order and
    // the component is added to the rig's camera object.
    Cinematics() : cinematics(rig.cameraObject.AddComponent<Camera2DCinematics>()) {
        rig.controller.AddCameraTarget(rig.target);
        rig.Steps(1);
        cinematics.onCinematicFinished = [this] { log.push_back("finished"); };
    }

    // Builds a linear stop whose callbacks log under the given name. They copy the name, because
    // they run long after this call has returned, and reach the log through the fixture.
    CinematicTarget Stop(platform::engine::SceneObject& marker, float easeIn, float hold, std::string name) {
        CinematicTarget stop;
        stop.target = marker.Handle();
        stop.easeInDuration = easeIn;
        stop.holdDuration = hold;
        stop.easeType = tween::EaseType::Linear;
        stop.onReached = [this, name] { log.push_back(name + " reached"); };
        stop.onLeftTarget = [this, name] { log.push_back(name + " left"); };
        return stop;
    }

    CameraRig rig;
    Camera2DCinematics& cinematics;
    std::vector<std::string> log;
};

TEST_F(Cinematics, EasesInHoldsAndComesBackInItsPhaseTimes) {
    auto& marker = rig.scene.CreateObject("CameraTargetData");
    marker.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    cinematics.cinematicTargets.push_back(Stop(marker, 0.5f, 0.2f, "a"));
    cinematics.endDuration = 0.4f;
    cinematics.endEaseType = tween::EaseType::Linear;
    cinematics.Play();

    rig.Steps(12);
    // The ease takes 0.5 s, or 25 steps, so 12 steps cover 12/25 of the way to 10.
    EXPECT_NEAR(rig.X(), 10.0f * 12.0f / 25.0f, 1e-4f);
    EXPECT_TRUE(log.empty());
    rig.Steps(13);  // 0.5 s in
    EXPECT_EQ(log, std::vector<std::string>{"a reached"});
    EXPECT_NEAR(rig.X(), 10.0f, 1e-4f);
    rig.Steps(9);
    EXPECT_EQ(log.size(), 1u);
    // The hold of 0.2 s is 10 steps: after 34 steps the stop is still held, and the 35th leaves
    // it.
    rig.Steps(1);  // 0.7 s in
    EXPECT_EQ(log, (std::vector<std::string>{"a reached", "a left"}));
    rig.Steps(10);  // half way back to the followed hero at 0
    // The way back takes 0.4 s, or 20 steps, and 10 of them are done.
    EXPECT_NEAR(rig.X(), 5.0f, 1e-3f);
    rig.Steps(9);
    EXPECT_TRUE(cinematics.IsPlaying());
    rig.Steps(1);  // 1.1 s in
    EXPECT_EQ(log, (std::vector<std::string>{"a reached", "a left", "finished"}));
    EXPECT_FALSE(cinematics.IsPlaying());
    EXPECT_NEAR(rig.X(), 0.0f, 1e-4f);
}

TEST_F(Cinematics, VisitsStopsInOrderAndZooms) {
    auto& first = rig.scene.CreateObject("first");
    first.GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    auto& second = rig.scene.CreateObject("second");
    second.GetTransform().SetPosition({-4.0f, 2.0f, 0.0f});
    // Taken before the cinematic starts, as the zoom is checked against it and must be undone at
    // the end.
    const float halfHeight = rig.controller.ViewHalfHeight();
    cinematics.cinematicTargets.push_back(Stop(first, 0.1f, 0.0f, "first"));
    cinematics.cinematicTargets.push_back(Stop(second, 0.1f, 0.1f, "second"));
    cinematics.cinematicTargets.back().zoom = 2.0f;
    cinematics.endDuration = 0.0f;
    cinematics.Play();
    rig.Steps(5);
    // With no hold, the first stop is reached and left within the same step.
    EXPECT_EQ(log, (std::vector<std::string>{"first reached", "first left"}));
    rig.Steps(5);
    EXPECT_EQ(log.back(), "second reached");
    EXPECT_NEAR(rig.X(), -4.0f, 1e-4f);
    EXPECT_NEAR(rig.Y(), 2.0f, 1e-4f);
    // Zoom 2 shows half the height, and is complete when the stop is reached.
    EXPECT_NEAR(rig.controller.ViewHalfHeight(), halfHeight / 2.0f, 1e-3f);
    rig.Steps(5);
    // The hold ends after 5 steps, and with an end duration of 0 the view and zoom are back in
    // that same step.
    EXPECT_EQ(log.back(), "finished");
    EXPECT_NEAR(rig.controller.ViewHalfHeight(), halfHeight, 1e-3f);
    EXPECT_NEAR(rig.X(), 0.0f, 1e-4f);
}

TEST_F(Cinematics, StartsFromWhereTheViewIs) {
    auto& marker = rig.scene.CreateObject("CameraTargetData");
    marker.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    rig.cameraObject.GetTransform().SetPosition({3.0f, 0.0f, -10.0f});  // left there by a cinematic cut short
    cinematics.cinematicTargets.push_back(Stop(marker, 0.5f, 0.0f, "a"));
    cinematics.Play();
    rig.Steps(1);
    // One of 25 steps covers 0.04 of the 7 units left, giving 3.28; starting from the followed
    // target at 0 would give 0.4.
    EXPECT_NEAR(rig.X(), 3.0f + 7.0f * 0.04f, 1e-4f);
}

TEST_F(Cinematics, WithoutTargetsFinishesAtOnce) {
    cinematics.Play();
    // The callback runs inside Play, before any step, and the steps below must not call it again.
    EXPECT_EQ(log, std::vector<std::string>{"finished"});
    EXPECT_FALSE(cinematics.IsPlaying());
    rig.Steps(3);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Cinematics, TimedPlayFollowsTheGameClock) {
    float clock = 0.0f;
    // Captured by reference, so assigning to the local variable moves the game's time.
    cinematics.gameClock = [&clock] { return clock; };
    auto& marker = rig.scene.CreateObject("CameraTargetData");
    marker.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    cinematics.cinematicTargets.push_back(Stop(marker, 1.0f, 1.0f, "a"));
    cinematics.PlayTimed();
    rig.Steps(5);  // the clock stands still: nothing moves
    EXPECT_NEAR(rig.X(), 0.0f, 1e-6f);
    clock = 0.5f;
    rig.Steps(1);
    // A single step goes half way, as the clock shows 0.5 s of the 1 s ease; the number of steps
    // does not matter.
    EXPECT_NEAR(rig.X(), 5.0f, 1e-4f);
    clock = 1.0f;
    rig.Steps(1);
    // The hold lasts until the clock reads 2, so the stop is not left yet.
    EXPECT_EQ(log, std::vector<std::string>{"a reached"});
}

// The fixture sets no clock, and PlayTimed must refuse to start without one.
TEST_F(Cinematics, TimedPlayNeedsAClock) { EXPECT_THROW(cinematics.PlayTimed(), platform::Error); }

}  // namespace
}  // namespace platform::camera
