/*
 * Drives the main loop tick by tick with scripted events, a window that counts its presents and a
 * clock moved by hand, so no test waits for real time. Hooks, component and window write into one
 * shared trace, and the order of its lines shows the order of the phases. The tests of Run build
 * loops of their own, because they compare tick counts that start at 0. The pacer is tested apart,
 * with a sleep that only moves its clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/EventPump.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/Window.h"
#include "platform/engine/loop/MainLoop.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using namespace platform::engine;

// Hands out the events scripted for each tick (counted from 0).
class ScriptedEvents final : public EventPump {
public:
    // Each call stands for one tick. Looking up a tick without a script adds an empty list to the
    // map, so it yields no events. The reference handed out points at current_, which the next
    // call overwrites.
    const std::vector<PlatformEvent>& Poll() override {
        current_ = script[polls_++];
        return current_;
    }
    std::map<int, std::vector<PlatformEvent>> script;

private:
    std::vector<PlatformEvent> current_;
    int polls_ = 0;
};

class CountingWindow final : public Window {
public:
    explicit CountingWindow(std::vector<std::string>* trace = nullptr) : trace_(trace) {}
    int Width() const override { return 960; }
    int Height() const override { return 540; }
    void Present() override {
        ++presented;
        if (trace_) trace_->push_back("present");
    }
    int presented = 0;

private:
    std::vector<std::string>* trace_;
};

class Traced : public Component {
public:
    explicit Traced(std::vector<std::string>& trace) : trace_(trace) {}

protected:
    void Update(float) override { trace_.push_back("component update"); }
    void LateUpdate(float) override { trace_.push_back("component late update"); }
    void OnDestroy() override { trace_.push_back("component destroyed"); }

private:
    std::vector<std::string>& trace_;
};

class MainLoopTest : public ::testing::Test {
protected:
    // Members are built top to bottom and destroyed in reverse: the loop takes references to the
    // parts above it, and trace comes first so that it is still there when the scene and its
    // components go.
    std::vector<std::string> trace;
    ScriptedEvents events;
    MainThreadQueue queue;
    ManualMonotonicClock fastClock;
    ManualTimeSource time{fastClock};
    ComponentRegistry registry;
    Scene scene{registry};
    CountingWindow window{&trace};
    MainLoop loop{events, queue, time, scene, window, &fastClock};
};

TEST_F(MainLoopTest, OneTickRunsItsPhasesInOrder) {
    SceneObject& object = scene.CreateObject("traced");
    object.AddComponent<Traced>(trace);
    loop.AddFixedUpdate([&] { trace.push_back("fixed update"); });
    loop.AddUpdate([&] { trace.push_back("update hook"); });
    loop.AddRender([&] { trace.push_back("render"); });
    // The line is written before Destroy is called, so "component destroyed" has to follow it. The
    // object is gone by the time RunTick returns, without waiting for another tick.
    loop.AddEndOfFrame([&] {
        trace.push_back("end of frame");
        SceneObject::Destroy(object);
    });
    queue.Post([&] { trace.push_back("queued action"); });

    loop.RunTick();
    EXPECT_EQ(trace, (std::vector<std::string>{"queued action", "fixed update", "component update", "update hook",
                                               "component late update", "render", "present", "end of frame",
                                               "component destroyed"}));
    EXPECT_EQ(loop.TickIndex(), 1);
    EXPECT_EQ(time.FrameCount(), 1);
    EXPECT_DOUBLE_EQ(fastClock.SecondsSinceStart(), 0.02);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(MainLoopTest, EveryCameraTakesTheWindowsSizeBeforeTheTicksUpdates) {
    auto& top = scene.CreateObject("interface").AddComponent<Camera>();
    SceneObject& parent = scene.CreateObject("world");
    auto& nested = scene.CreateObject("battle camera", &parent).AddComponent<Camera>();
    int seenWidth = 0;
    // Reading the width inside a fixed update shows that the fitting came before it; a check after
    // the tick alone would miss a late one.
    loop.AddFixedUpdate([&] { seenWidth = nested.PixelWidth(); });

    loop.RunTick();
    EXPECT_EQ(seenWidth, 960);
    for (const Camera* camera : {&top, &nested}) {
        EXPECT_EQ(camera->PixelWidth(), 960);
        EXPECT_EQ(camera->PixelHeight(), 540);
    }

    // A camera added since, or one whose size was set since, is fitted on
    // the next tick too.
    auto& added = scene.CreateObject("popup camera", &parent).AddComponent<Camera>();
    top.SetPixelSize(top.PixelWidth(), 720);
    loop.RunTick();
    for (const Camera* camera : {&top, &nested, &added}) {
        EXPECT_EQ(camera->PixelWidth(), 960);
        EXPECT_EQ(camera->PixelHeight(), 540);
    }
}

TEST_F(MainLoopTest, RunStopsOnTheFirstOfItsConditions) {
    struct Case {
        const char* label;
        StopConditions stop;
        int quitAtTick;  // -1: no quit event
        int64_t expected;
    };
    // A tick is 20 ms, so 0.1 s is 5 ticks and 60 s is 3000. With 7 frames and 0.1 s both set, the
    // 5 ticks are reached first. A quit polled at tick 2 still lets that tick present, so ticks 0,
    // 1 and 2 make 3.
    const Case cases[] = {
        {"frames", {5, std::nullopt}, -1, 5},
        {"seconds", {std::nullopt, 0.1}, -1, 5},
        {"a minute is 3000 ticks", {std::nullopt, 60.0}, -1, 3000},
        {"the lower of both", {7, 0.1}, -1, 5},
        {"zero frames", {0, std::nullopt}, -1, 0},
        {"quit from the window", {100, std::nullopt}, 2, 3},
    };
    for (const Case& c : cases) {
        ScriptedEvents scripted;
        if (c.quitAtTick >= 0) scripted.script[c.quitAtTick] = {PlatformEvent{PlatformEventType::Quit}};
        ManualTimeSource localTime{fastClock};
        CountingWindow counting;
        MainLoop local(scripted, queue, localTime, scene, counting);
        EXPECT_EQ(local.Run(c.stop, nullptr), c.expected) << c.label;
        EXPECT_EQ(counting.presented, c.expected) << c.label;
    }
}

// The game's stops count from its clocks' start: the ticks before it (here
// four) are not counted, for frames and seconds alike.
TEST_F(MainLoopTest, RunCountsTheTicksItsStopCounts) {
    for (const StopConditions& stop : {StopConditions{5, std::nullopt}, StopConditions{std::nullopt, 0.1}}) {
        ManualTimeSource localTime{fastClock};
        CountingWindow counting;
        MainLoop local(events, queue, localTime, scene, counting);
        StopConditions counted = stop;
        // Gives 0 up to tick index 4 and 5 at index 9, so both stops, 5 frames and 0.1 s, end
        // after 9 ticks. The lambda refers to local, which lives as long as this pass of the loop.
        counted.counted = [&local] { return std::max<int64_t>(0, local.TickIndex() - 4); };
        EXPECT_EQ(local.Run(counted, nullptr), 9);
        EXPECT_EQ(counting.presented, 9);
    }
}

TEST(MainLoop, TicksForASpanOfTime) {
    // Spans round up to whole ticks: 0.03 s is 1.5 ticks and gives 2, and 1e-9 s still gives 1.
    // Zero and negative spans give 0, and 0.1 s must give exactly 5 despite the rounding of
    // doubles.
    const std::pair<double, int64_t> cases[] = {{60.0, 3000}, {0.1, 5}, {0.03, 2}, {0.019, 1}, {0.0, 0}, {-1.0, 0}, {1e-9, 1}};
    for (const auto& [seconds, ticks] : cases) EXPECT_EQ(MainLoop::TicksFor(seconds), ticks) << seconds;
}

// The tick that loses focus already stands still and the one that gains it counts again, so ticks
// 1, 2 and 3 add nothing: 3 times 20 ms is 60. Unscaled time runs through all six ticks, 6 times
// 0.02 s.
TEST_F(MainLoopTest, TheBackgroundStopsScaledTimeWithoutACatchUp) {
    events.script[1] = {PlatformEvent{PlatformEventType::FocusLost}};
    events.script[4] = {PlatformEvent{PlatformEventType::FocusGained}};
    for (int i = 0; i < 6; ++i) loop.RunTick();
    EXPECT_EQ(time.ScaledMs(), 60) << "ticks 0, 4 and 5 count";
    EXPECT_DOUBLE_EQ(time.UnscaledTime(), 0.12);
}

TEST_F(MainLoopTest, AFailingHookIsLoggedAndTheTickGoesOn) {
    test_support::LogCapture log;
    loop.AddFixedUpdate([] { throw std::runtime_error("broken hook"); });
    loop.AddFixedUpdate([&] { trace.push_back("next hook"); });
    loop.RunTick();
    EXPECT_EQ(trace, (std::vector<std::string>{"next hook", "present"}));
    EXPECT_NE(log.Text().find("The fixed update step of tick 0 failed: broken hook"), std::string::npos) << log.Text();
}

TEST_F(MainLoopTest, EventHooksHearEveryEventOfTheTickInOrderBeforeTheUpdates) {
    test_support::LogCapture log;
    events.script[0] = {PlatformEvent{PlatformEventType::FocusLost}, PlatformEvent{PlatformEventType::Back}};
    // Throws for both events, and the listener after it must still hear each of them.
    loop.AddEventHook([](const PlatformEvent&) { throw std::runtime_error("broken listener"); });
    loop.AddEventHook([&](const PlatformEvent& event) {
        trace.push_back(event.type == PlatformEventType::Back ? "back" : "focus lost");
    });
    loop.AddFixedUpdate([&] { trace.push_back("fixed update"); });
    loop.RunTick();
    EXPECT_EQ(trace, (std::vector<std::string>{"focus lost", "back", "fixed update", "present"}));
    EXPECT_NE(log.Text().find("The event step of tick 0 failed: broken listener"), std::string::npos) << log.Text();
}

TEST(TickPacer, KeepsTheTickPaceAndNeverOwesMoreThanFiveTicks) {
    ManualMonotonicClock clock;
    std::vector<double> sleeps;
    // Sleeping moves the hand-driven clock by the same span, as a real sleep would; otherwise the
    // pacer would see no time pass.
    TickPacer pacer(clock, [&](double seconds) {
        sleeps.push_back(seconds);
        clock.Advance(seconds);
    });
    pacer.WaitForTick();  // the first tick is due at once
    clock.Advance(0.005);
    pacer.WaitForTick();  // 15 ms early
    ASSERT_EQ(sleeps.size(), 1u);
    EXPECT_NEAR(sleeps[0], 0.015, 1e-9);

    clock.Advance(2.0);  // a long stall
    int backToBack = 0;
    // Ends at the first new sleep. The stall is worth 100 ticks, but the backlog cap lets only a
    // few calls return without sleeping, and those are what is counted.
    while (sleeps.size() == 1) {
        pacer.WaitForTick();
        if (sleeps.size() == 1) ++backToBack;
    }
    // The owed ticks and the one due now, give or take the rounding of 20 ms.
    EXPECT_GE(backToBack, TickPacer::kMaxBacklog);
    EXPECT_LE(backToBack, TickPacer::kMaxBacklog + 1);
}

}  // namespace
