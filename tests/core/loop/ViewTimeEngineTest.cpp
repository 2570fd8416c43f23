/*
 * Feeds a view clock from a manual time source and records what three kinds of observer receive
 * from an Update. Frame observers get the elapsed time in one piece, physics observers get it in
 * chunks of at most 0.033 s and at most five per update, and clock observers get one call per full
 * tick of the size they state, with the remainder kept for later updates.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/loop/ViewTimeEngine.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"

namespace GAME_FILE_LOCAL {

using core::ViewTimeEngine;

struct Recorder : core::ViewFrameTimeObserver, core::ViewPhysicsTimeObserver, core::ClockTimeObserver {
    explicit Recorder(float tick) : tick(tick) {}
    void OnViewFrameTime(float s) override { frames.push_back(s); }
    void OnViewPhysicsTime(float s) override { physics.push_back(s); }
    float TickSize() const override { return tick; }
    void OnClockTime() override { ++clockTicks; }

    float tick;
    std::vector<float> frames;
    std::vector<float> physics;
    int clockTicks = 0;
};

TEST(ViewTimeEngine, HandsOutElapsedTimeWholeInPhysicsChunksAndInClockTicks) {
    struct Case {
        const char* label;
        double seconds;
        std::vector<float> physics;
        int clockTicks;  // of a 0.05 s clock
    };
    // For 1.0 s the five physics chunks cover 0.165 s and the other 0.835 s is lost to physics
    // alone: the frame observer still gets 1.0 and the clock 1.0 / 0.05 = 20 ticks.
    const Case cases[] = {
        {"one tick", 0.02, {0.02f}, 0},
        {"two chunks", 0.05, {0.033f, 0.017f}, 1},
        {"more than five chunks: the rest is dropped", 1.0, {0.033f, 0.033f, 0.033f, 0.033f, 0.033f}, 20},
    };
    for (const Case& c : cases) {
        platform::engine::ManualMonotonicClock real;
        platform::engine::ManualTimeSource time{real};
        ViewTimeEngine view(time);
        Recorder recorder(0.05f);
        // Recorder implements all three interfaces, so the cast is needed to pick one Register
        // overload.
        view.Register(static_cast<core::ViewFrameTimeObserver&>(recorder));
        view.Register(static_cast<core::ViewPhysicsTimeObserver&>(recorder));
        view.Register(static_cast<core::ClockTimeObserver&>(recorder));
        time.Advance(c.seconds);
        view.Update();
        ASSERT_EQ(recorder.frames.size(), 1u) << c.label;
        EXPECT_FLOAT_EQ(recorder.frames[0], static_cast<float>(c.seconds)) << c.label;
        ASSERT_EQ(recorder.physics.size(), c.physics.size()) << c.label;
        for (std::size_t i = 0; i < c.physics.size(); ++i) EXPECT_NEAR(recorder.physics[i], c.physics[i], 1e-6) << c.label;
        EXPECT_EQ(recorder.clockTicks, c.clockTicks) << c.label;
    }
}

TEST(ViewTimeEngine, ClockObserversCarryTheirRemainder) {
    platform::engine::ManualMonotonicClock real;
    platform::engine::ManualTimeSource time{real};
    ViewTimeEngine view(time);
    Recorder slow(0.05f);
    view.Register(static_cast<core::ClockTimeObserver&>(slow));
    std::vector<int> ticks;
    for (int i = 0; i < 10; ++i) {
        time.Advance(0.02);
        view.Update();
        ticks.push_back(slow.clockTicks);
    }
    // Running totals: 0.06 s at the third update gives the first tick and leaves 0.01, so the
    // second comes at 0.10, the third at 0.16 and the fourth at 0.20.
    EXPECT_EQ(ticks, (std::vector<int>{0, 0, 1, 1, 2, 2, 2, 3, 3, 4}));
    view.UnregisterAll();
    time.Advance(1.0);
    view.Update();
    EXPECT_EQ(slow.clockTicks, 4);
}

}  // namespace
