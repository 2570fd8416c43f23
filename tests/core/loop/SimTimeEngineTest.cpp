/*
 * Drives a fixed-step simulation clock by hand: Frame advances a manual time source, updates the
 * clock and returns how many steps the registered counter heard. Elapsed time turns into 20 ms
 * steps, the rest is carried to the next update, and a limit per update keeps a stall from being
 * replayed in full. The tests also cover what drops the carry, how a throwing observer is handled
 * and how the observer list may change during a step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/DLog.h"
#include "core/Errors.h"
#include "core/loop/SimTimeEngine.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"

namespace GAME_FILE_LOCAL {

using core::SimTimeEngine;
using core::SimTimeObserver;

struct Counter : SimTimeObserver {
    void OnSimTime(uint32_t dt) override {
        ++steps;
        lastDt = dt;
        if (onStep) onStep();
    }
    int steps = 0;
    uint32_t lastDt = 0;
    std::function<void()> onStep;
};

class SimTimeEngineTest : public ::testing::Test {
protected:
    SimTimeEngineTest() { clock.Register(counter); }

    // Moves engine time on by whole milliseconds and updates the clock.
    int Frame(double milliseconds) {
        const int before = counter.steps;
        time.Advance(milliseconds / 1000.0);
        clock.Update();
        return counter.steps - before;
    }

    platform::engine::ManualMonotonicClock real;
    platform::engine::ManualTimeSource time{real};
    SimTimeEngine clock{time};
    Counter counter;
};

TEST_F(SimTimeEngineTest, UnevenFramesGiveWhole20MsStepsAndCarryTheRest) {
    struct Case {
        const char* label;
        std::vector<double> frames;     // ms of engine time per frame
        std::vector<int> expectedSteps;  // steps emitted at each frame
    };
    // Carry traced: six 7 ms frames reach 21 ms at the third, which leaves 1, then 22 at the
    // sixth; 45 ms gives two steps and leaves 5, which the next 15 completes. 100 ms is exactly
    // five steps, so nothing is skipped there.
    const Case cases[] = {
        {"even ticks", {20, 20, 20}, {1, 1, 1}},
        {"short frames add up", {7, 7, 7, 7, 7, 7}, {0, 0, 1, 0, 0, 1}},
        {"a long frame catches up", {45, 15}, {2, 1}},
        {"nearly a step, then a sliver", {19, 1}, {0, 1}},
        {"nothing happens", {0, 0}, {0, 0}},
        {"the bound of one update", {100, 20}, {5, 1}},
    };
    for (const Case& c : cases) {
        clock.Start();
        std::vector<int> steps;
        for (double ms : c.frames) steps.push_back(Frame(ms));
        EXPECT_EQ(steps, c.expectedSteps) << c.label;
        // The counter is shared by the cases, so the idle case passes on the value left by an
        // earlier one; run first, it would see 0.
        EXPECT_EQ(counter.lastDt, SimTimeEngine::kStepMs) << c.label;
    }
}

TEST_F(SimTimeEngineTest, PausingAndResumingEmitsNoCatchUp) {
    Frame(30);  // one step, 10 ms carried
    clock.ScaleTime(0.0f);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Frame(20), 0);
    clock.ScaleTime(1.0f);
    EXPECT_EQ(Frame(20), 1) << "one second at scale 0 is not caught up";
    // A kept 10 ms would have made 30 with the frame before, and this frame would then complete a
    // second step.
    EXPECT_EQ(Frame(10), 0) << "the carried remainder went with the pause";
    EXPECT_EQ(Frame(10), 1);
}

TEST_F(SimTimeEngineTest, ScaleIsAGateAndOnlyAScaleThatTruncatesToZeroRestarts) {
    struct Case {
        const char* label;
        float from;
        float to;
        int stepsAfter;  // at the next 10 ms frame, after 10 ms were carried
    };
    const Case cases[] = {
        {"from a half: restarts, the carry is dropped", 0.5f, 1.0f, 0},
        {"from one to two: keeps the carry", 1.0f, 2.0f, 1},
        {"to zero: stops", 1.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        clock.ScaleTime(c.from);
        // Start drops what the case before carried: the first case ends with 10 ms over, which
        // would turn the 30 ms frame of the second into two steps.
        clock.Start();
        EXPECT_EQ(Frame(30), 1) << c.label << ": above 0 the clock follows engine time";
        clock.ScaleTime(c.to);
        EXPECT_EQ(Frame(10), c.stepsAfter) << c.label;
        clock.ScaleTime(1.0f);
    }
}

TEST_F(SimTimeEngineTest, ALongStallDoesNotFreezeTheGame) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Frame(10 * 60 * 1000.0), SimTimeEngine::kMaxStepsPerUpdate) << "ten minutes at once";
    const std::string log = testing::internal::GetCapturedStderr();
    // 600000 ms less five steps of 20 ms leaves 599900 skipped.
    EXPECT_NE(log.find("The simulation clock fell 599900 ms behind: that time is skipped"), std::string::npos) << log;
    EXPECT_EQ(Frame(20), 1) << "the next frame is an ordinary one";
    EXPECT_EQ(clock.StepCount(), 6u);
}

TEST_F(SimTimeEngineTest, AFailingObserverIsLoggedAndTheOthersStillHearTheStep) {
    struct Thrower : SimTimeObserver {
        void OnSimTime(uint32_t) override { throw core::InvalidOperationError("observer broke"); }
    } thrower;
    Counter after;
    // Takes out the fixture's counter, so the thrower is called first and the second observer
    // shows that the step goes on after the throw.
    clock.UnregisterAll();
    clock.Register(thrower);
    clock.Register(after);
    std::vector<std::string> logged;
    const auto handle = core::DLog::ListenExceptionLogged([&](const std::exception& e) { logged.push_back(e.what()); });
    testing::internal::CaptureStderr();
    Frame(40);
    testing::internal::GetCapturedStderr();
    // The listener captures a local by reference, so it must go before the test returns.
    core::DLog::UnlistenExceptionLogged(handle);
    EXPECT_EQ(after.steps, 2);
    EXPECT_EQ(logged, (std::vector<std::string>{"observer broke", "observer broke"}));
}

TEST_F(SimTimeEngineTest, ObserversMayChangeTheListWhileBeingCalled) {
    Counter second;
    Counter third;
    clock.Register(second);
    clock.Register(counter);  // a duplicate is ignored
    EXPECT_EQ(clock.ObserverCount(), 2u);
    // This counter was registered by the fixture and so is called before second, which lets the
    // removal take effect within the same step.
    counter.onStep = [&] {
        clock.Unregister(second);
        clock.Register(third);
        counter.onStep = nullptr;
    };
    Frame(20);
    EXPECT_EQ(second.steps, 0) << "removed before its turn";
    EXPECT_EQ(third.steps, 0) << "added during the step: hears the next one";
    Frame(20);
    EXPECT_EQ(third.steps, 1);
    EXPECT_EQ(counter.steps, 2);
    EXPECT_EQ(clock.ObserverCount(), 2u);
}

}  // namespace
