#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "services/analytics/FrameRateMeter.h"

namespace GAME_FILE_LOCAL {

using Colour = services::FrameRateMeter::Colour;

// Feeds one whole window whose frames each run at `fps`: 32 frames of 1/64 s
// of game time (sums exactly to the window) at the time scale that makes
// each frame's real rate exactly `fps`.
void FeedWindow(services::FrameRateMeter& meter, float fps) {
    constexpr float kScaledDelta = 1.0f / 64.0f;
    for (int i = 0; i < 32; ++i) meter.Frame(kScaledDelta, fps * kScaledDelta);
}

TEST(FrameRateMeter, ColoursAndCountsEachWindow) {
    struct Case {
        float fps;
        const char* text;
        Colour colour;
        int32_t below10, below20;
    };
    const Case cases[] = {
        {60.0f, "60.0", Colour::White, 0, 0},  {30.0f, "30.0", Colour::White, 0, 0},
        {20.0f, "20.0", Colour::Red, 0, 0},    {16.0f, "16.0", Colour::Red, 0, 1},
        {10.0f, "10.0", Colour::Yellow, 0, 1}, {8.0f, "8.0", Colour::Yellow, 1, 1},
    };
    for (const Case& c : cases) {
        services::FrameRateMeter meter;
        meter.StartTrackFps();
        FeedWindow(meter, c.fps);
        EXPECT_EQ(meter.Text(), c.text) << c.fps;
        EXPECT_EQ(meter.WindowColour(), c.colour) << c.fps;
        EXPECT_EQ(meter.Below10Fps(), c.below10) << c.fps;
        EXPECT_EQ(meter.Below20Fps(), c.below20) << c.fps;
        EXPECT_FLOAT_EQ(meter.MinFps(), c.fps);
        EXPECT_FLOAT_EQ(meter.MaxFps(), c.fps);
    }
}

TEST(FrameRateMeter, KeepsTheLowestAndHighestWindowWhileTracking) {
    services::FrameRateMeter meter;
    FeedWindow(meter, 5.0f);  // before tracking: shown, not recorded
    meter.StartTrackFps();
    FeedWindow(meter, 40.0f);
    FeedWindow(meter, 25.0f);
    FeedWindow(meter, 50.0f);
    meter.StopTrackFps();
    FeedWindow(meter, 4.0f);  // after the stop: the records stay
    EXPECT_FLOAT_EQ(meter.MinFps(), 25.0f);
    EXPECT_FLOAT_EQ(meter.MaxFps(), 50.0f);
    EXPECT_EQ(meter.Below20Fps(), 0);
    EXPECT_EQ(meter.Text(), "4.0");
}

TEST(FrameRateMeter, ARunWithNoTrackedWindowKeepsTheStartValues) {
    services::FrameRateMeter meter;
    EXPECT_EQ(meter.Text(), "NaN") << "the first window, taken at once, has no frames";
    EXPECT_EQ(meter.WindowColour(), Colour::Yellow);
    meter.StartTrackFps();
    meter.StopTrackFps();
    EXPECT_EQ(meter.MinFps(), std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(meter.MaxFps(), 0.0f);
}

TEST(FrameRateMeter, ShowsTheRealRateUnderSlowedTimeAndNoRateAcrossAPause) {
    services::FrameRateMeter meter;
    meter.StartTrackFps();
    // 60 real frames a second at half speed; one frame more than the window
    // so that float sums surely close it.
    for (int i = 0; i < 61; ++i) meter.Frame(0.5f / 60.0f, 0.5f);
    EXPECT_EQ(meter.Text(), "60.0");

    for (int i = 0; i < 10; ++i) meter.Frame(0.0f, 0.0f);  // paused: no window closes
    EXPECT_EQ(meter.Text(), "60.0");
    FeedWindow(meter, 60.0f);
    EXPECT_EQ(meter.Text(), "NaN");
    EXPECT_EQ(meter.WindowColour(), Colour::Yellow);
    EXPECT_FLOAT_EQ(meter.MinFps(), 60.0f) << "a window without a rate is not recorded";
    EXPECT_EQ(meter.Below10Fps(), 0);
}

}  // namespace GAME_FILE_LOCAL
