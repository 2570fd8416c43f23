/*
 * Checks that the slow motion eases the time scale down, holds it and gives it back, using a
 * routine runner stepped by hand.
 */
#include "skills/assembly/SlowmotionCamera.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/loop/ScaleGameTimeSignal.h"
#include "support/core/LogCapture.h"
#include "support/core/SteppedRoutineRunner.h"

namespace skills {
namespace GAME_FILE_LOCAL {

class SlowmotionCameraTest : public ::testing::Test {
protected:
    SlowmotionCameraTest() {
        // Closes the loop: each scale the effect sends is applied to the same clock the effect was
        // given, and is recorded for the checks.
        scaleGameTime.AddListener([this](float scale) {
            routines.time.SetTimeScale(scale);
            scales.push_back(scale);
        });
    }

    test_support::SteppedRoutineRunner routines;
    core::ScaleGameTimeSignal scaleGameTime;
    std::vector<float> scales;
};

// The target scale is 0 and the easing takes five ticks, so the first tick goes a fifth of the
// way, from 1 to 0.8. The scale returns on the tenth tick, though the clock has stood still since
// the fifth.
TEST_F(SlowmotionCameraTest, EasesDownOverATenthAndGivesTheScaleBackAfterTheDuration) {
    test_support::LogCapture log;
    SlowmotionCamera slowMotion(routines, CameraSlowMotion(0.0f, 0.2f), scaleGameTime, routines.time);
    slowMotion.Play();
    for (int step = 0; step < 5; ++step) routines.Tick();
    ASSERT_GE(scales.size(), 5u);
    EXPECT_NEAR(scales[0], 0.8f, 1e-5f);
    EXPECT_EQ(scales.back(), 0.0f);
    EXPECT_EQ(log.Count("eased time scale "), static_cast<int>(scales.size()));
    for (int step = 0; step < 4; ++step) routines.Tick();
    EXPECT_EQ(routines.time.TimeScale(), 0.0f);
    routines.Tick();
    EXPECT_EQ(routines.time.TimeScale(), 1.0f) << "ends although the game time stands still";
}

TEST_F(SlowmotionCameraTest, DroppedMidwayItLeavesTheClockAlone) {
    {
        // The inner scope destroys the effect after one tick. Sixty further ticks must bring no
        // new scale, not even a final reset to 1.
        SlowmotionCamera slowMotion(routines, CameraSlowMotion(0.5f, 1.0f), scaleGameTime, routines.time);
        slowMotion.Play();
        routines.Tick();
    }
    const auto heard = scales.size();
    for (int step = 0; step < 60; ++step) routines.Tick();
    EXPECT_EQ(scales.size(), heard);
}

}  // namespace
}  // namespace skills
