/*
 * Checks a quadratic Bezier curve and the walker that moves an object along it. Update adds its
 * step divided by the duration to the progress, the mode decides what happens beyond either end,
 * and the transform is then placed on the curve and optionally turned along it.
 */
#include "helpers/SplineWalker.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/Errors.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace helpers {
namespace GAME_FILE_LOCAL {

using platform::engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The registry comes before the scene built on it, and the mover is a reference to an object
// created in that scene, so this order of members matters.
class SplineFixture : public testing::Test {
protected:
    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
    platform::engine::SceneObject& mover_ = scene_.CreateObject("soul");
    // A hump from (0,0) over (2,4) down to (4,0).
    BezierSpline spline_{{{0, 0, 0}, {2, 4, 0}, {4, 0, 0}, {9, 9, 9}}, {}, false, nullptr};
};

TEST_F(SplineFixture, SplineUsesItsFirstThreePointsAndItsTransform) {
    // Halfway, the three points weigh 0.25, 0.5 and 0.25, giving x = 1 + 1 = 2 and y = 2. The
    // fourth point at (9,9,9) must have no influence.
    ExpectNear(spline_.GetPoint(0.5f), {2, 2, 0});
    ExpectNear(spline_.GetPoint(1.0f), {4, 0, 0});
    // A parameter above 1 is held at the end of the curve.
    ExpectNear(spline_.GetPoint(3.0f), {4, 0, 0});
    ExpectNear(spline_.GetDirection(0.5f), {1, 0, 0});

    platform::engine::SceneObject& holder = scene_.CreateObject("holder");
    holder.GetTransform().SetLocalPosition({10, 0, 0});
    holder.GetTransform().SetLocalRotationZ(90.0f);
    const BezierSpline moved({{0, 0, 0}, {2, 4, 0}, {4, 0, 0}}, {}, true, &holder.GetTransform());
    // Turning (2,2) by 90 degrees gives (-2,2), and the holder's offset of 10 makes it (8,2). The
    // direction is only turned, so (1,0) becomes (0,1).
    ExpectNear(moved.GetPoint(0.5f), {8, 2, 0});
    ExpectNear(moved.GetDirection(0.5f), {0, 1, 0});

    // Two points can't define the curve; at least three are required.
    EXPECT_THROW(BezierSpline({{0, 0, 0}, {1, 1, 1}}, {}, false, nullptr), core::ArgumentError);
}

TEST_F(SplineFixture, OnceStopsAtTheEnd) {
    SplineWalker walker(spline_, 2.0f, false, SplineWalkerMode::Once, mover_.GetTransform());
    walker.Update(1.0f);
    EXPECT_FLOAT_EQ(walker.ShowProgress(), 0.5f);
    ExpectNear(mover_.GetTransform().Position(), {2, 2, 0});
    // This would bring the progress to 0.5 + 5 / 2 = 3, which Once holds at 1.
    walker.Update(5.0f);
    EXPECT_FLOAT_EQ(walker.ShowProgress(), 1.0f);
    ExpectNear(mover_.GetTransform().Position(), {4, 0, 0});
    EXPECT_FLOAT_EQ(mover_.GetTransform().RotationZ(), 0.0f);  // not looking forward
}

TEST_F(SplineFixture, LoopAndPingPongKeepProgressInside) {
    struct Case {
        SplineWalkerMode mode;
        std::vector<float> steps;  // in durations
        std::vector<float> progress;
    };
    // Loop keeps the fraction: 0.75 + 0.5 = 1.25 becomes 0.25, and 0.5 + 3.5 = 4 becomes 0.
    // PingPong reflects: 1.25 becomes 0.75 heading back, then 0.25, then -0.25 turns into 0.25
    // heading forward. A last step of 2.25 reaches 2.5, which bounces off both ends and stops at
    // 0.5.
    for (const Case& c : {
             Case{SplineWalkerMode::Loop, {0.75f, 0.5f, 0.25f, 3.5f}, {0.75f, 0.25f, 0.5f, 0.0f}},
             Case{SplineWalkerMode::PingPong, {0.75f, 0.5f, 0.5f, 0.5f, 2.25f}, {0.75f, 0.75f, 0.25f, 0.25f, 0.5f}},
             Case{SplineWalkerMode::Once, {0.75f, 0.5f}, {0.75f, 1.0f}},
         }) {
        // A duration of 1 makes each time step equal to the progress it adds.
        SplineWalker walker(spline_, 1.0f, false, c.mode, mover_.GetTransform());
        for (size_t i = 0; i < c.steps.size(); ++i) {
            walker.Update(c.steps[i]);
            EXPECT_NEAR(walker.ShowProgress(), c.progress[i], 1e-5f) << EnumToString(c.mode) << " step " << i;
        }
    }
}

TEST_F(SplineFixture, LookingForwardTurnsAlongTheCurve) {
    platform::engine::SceneObject& parent = scene_.CreateObject("parent");
    // The parent's turn of 30 degrees must not add to the result: the mover's rotation has to
    // match the curve's own angle, not that angle plus 30.
    parent.GetTransform().SetLocalRotationZ(30.0f);
    mover_.SetParent(&parent);
    SplineWalker walker(spline_, 1.0f, true, SplineWalkerMode::Once, mover_.GetTransform());
    walker.Update(0.0f);  // at the start the curve heads up and right, at 63.43 degrees
    EXPECT_NEAR(mover_.GetTransform().RotationZ(), 63.4349f, 1e-3f);
    walker.Update(0.5f);
    EXPECT_NEAR(mover_.GetTransform().RotationZ(), 0.0f, 1e-3f);
    ExpectNear(mover_.GetTransform().Position(), {2, 2, 0});
}

TEST_F(SplineFixture, DegenerateDurationsAndStepsReachTheEnd) {
    // A duration of zero or less can't scale a step, so the first update goes straight to the end.
    for (const float duration : {0.0f, -1.0f}) {
        SplineWalker walker(spline_, duration, false, SplineWalkerMode::Once, mover_.GetTransform());
        walker.Update(0.02f);
        EXPECT_FLOAT_EQ(walker.ShowProgress(), 1.0f);
    }
    SplineWalker walker(spline_, 1.0f, false, SplineWalkerMode::PingPong, mover_.GetTransform());
    // Infinity has no remainder to reflect, so it is expected to land on the end and not turn the
    // progress into NaN.
    walker.Update(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(walker.ShowProgress(), 1.0f);
    // At this size neighbouring floats lie far more than 1 apart, so the exact progress means
    // nothing and only its range is checked.
    walker.Update(1e30f);
    EXPECT_GE(walker.ShowProgress(), 0.0f);
    EXPECT_LE(walker.ShowProgress(), 1.0f);
}

}  // namespace
}  // namespace helpers
