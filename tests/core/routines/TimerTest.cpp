/*
 * Covers two one-shot triggers driven by elapsed time. The timer is a scene component built from a
 * template: it counts the time passed to scene updates while enabled, calls its listeners once,
 * and starts over when enabled again. The timeline event is a plain object fed with time slices
 * that runs its action on the first call at which their sum reaches its moment.
 */
#include <gtest/gtest.h>

#include "core/routines/TimelineEvent.h"
#include "core/routines/Timer.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace GAME_FILE_LOCAL {

using namespace platform::engine;

TEST(Timer, CallsItsListenersOnceAfterItsDurationSinceEnabled) {
    ComponentRegistry registry;
    core::RegisterRoutineComponents(registry);
    Scene scene(registry);
    auto parsed = SceneTemplate::Parse("Timed", R"({"components": [{"type": "Timer", "duration": 0.05}]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    auto made = scene.Instantiate(*parsed.Value());
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    core::Timer& timer = *made.Value()->GetComponent<core::Timer>();
    EXPECT_FLOAT_EQ(timer.duration, 0.05f);
    int calls = 0;
    timer.AddListener([&] { ++calls; });

    std::vector<int> afterEachFrame;
    for (int i = 0; i < 5; ++i) {
        scene.Update(0.02f);
        afterEachFrame.push_back(calls);
    }
    // The sum is 0.04 after two frames and 0.06 after three, so the 0.05 s timer fires at index 2
    // and not again.
    EXPECT_EQ(afterEachFrame, (std::vector<int>{0, 0, 1, 1, 1}));

    timer.SetEnabled(false);
    scene.Update(0.02f);
    timer.SetEnabled(true);  // counts afresh
    scene.Update(0.02f);
    scene.Update(0.02f);
    // Only 0.04 s have passed since enabling: neither the frame spent disabled nor the earlier
    // time counts.
    EXPECT_EQ(calls, 1);
    scene.Update(0.02f);
    EXPECT_EQ(calls, 2);
}

TEST(TimelineEvent, RunsItsActionTheFirstTimeTheElapsedTimeReachesItsMoment) {
    struct Case {
        const char* label;
        float timeToOccur;
        std::vector<float> feeds;
        int firesAtFeed;  // -1: never
    };
    // 0.25 is exact in binary, so 0.25 + 0.25 meets 0.5 without rounding and shows that equality
    // is enough to fire.
    const Case cases[] = {
        {"reached in steps", 0.5f, {0.2f, 0.2f, 0.2f, 0.2f}, 2},
        {"reached exactly", 0.5f, {0.25f, 0.25f, 1.0f}, 1},
        {"never reached", 1.0f, {0.1f, 0.1f}, -1},
        {"zero fires at the first call, even with nothing", 0.0f, {0.0f, 0.0f}, 0},
        {"negative fires at the first call", -1.0f, {0.01f}, 0},
    };
    for (const Case& c : cases) {
        int runs = 0;
        int firedAt = -1;
        core::TimelineEvent event(c.timeToOccur, [&] { ++runs; });
        for (std::size_t i = 0; i < c.feeds.size(); ++i) {
            event.OnElapsed(c.feeds[i]);
            if (runs == 1 && firedAt < 0) firedAt = static_cast<int>(i);
        }
        EXPECT_EQ(firedAt, c.firesAtFeed) << c.label;
        EXPECT_LE(runs, 1) << c.label;
        EXPECT_EQ(event.IsOccurred(), c.firesAtFeed >= 0) << c.label;
    }
}

}  // namespace
