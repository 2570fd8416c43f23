/*
 * Checks how routines start, wait, pause, stop, fail and are freed, on a clock moved by hand. Tick
 * plays one turn of the main loop: it moves the time, then runs the fixed update, frame and end of
 * frame passes, and a routine goes on in the pass its wait belongs to. Routines write into a
 * shared trace, often with the tick number in front, so a single comparison shows both when and in
 * what order the steps ran.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/loop/RoutineScheduler.h"
#include "support/core/AllocationCounter.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using platform::engine::ManualMonotonicClock;
using platform::engine::ManualTimeSource;
using platform::engine::Routine;
using platform::engine::RoutineHandle;
using platform::engine::RoutineScheduler;
using platform::engine::RoutineState;
using platform::engine::WaitEndOfFrame;
using platform::engine::WaitFixedUpdate;
using platform::engine::WaitFrames;
using platform::engine::WaitSeconds;

// A scheduler on a hand-driven clock, ticked as the main loop does.
class RoutineSchedulerTest : public ::testing::Test {
public:  // the routines below drive the fixture
    // The time moves before the passes, so a wait of one frame started between ticks ends in the
    // next call. The order of the passes decides where a step lands in the trace.
    void Tick() {
        time.Advance(0.02);
        ++tick;
        scheduler.ResumeFixedUpdate();
        scheduler.ResumeFrame();
        scheduler.ResumeEndOfFrame();
    }
    void Note(const std::string& what) { trace.push_back(std::to_string(tick) + " " + what); }

    ManualMonotonicClock clock;
    ManualTimeSource time{clock};
    RoutineScheduler scheduler{time};
    std::vector<std::string> trace;
    int tick = 0;
};


TEST_F(RoutineSchedulerTest, TheFirstStepRunsInsideStart) {
    // A routine's parameters are kept in its frame, while captures stay in the lambda object;
    // passing the trace in keeps the routine independent of that object's life.
    auto routine = [](std::vector<std::string>& out) -> Routine {
        out.push_back("first step");
        co_await WaitFrames{1};
        out.push_back("second step");
    };
    scheduler.Start(routine(trace), true);
    EXPECT_EQ(trace, (std::vector<std::string>{"first step"}));
    Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"first step", "second step"}));
    EXPECT_EQ(scheduler.Count(), 0u);
}

// Starts a routine that records the tick at which each wait ends.
Routine Waiter(RoutineSchedulerTest& test, int kind, double amount) {
    for (int i = 0; i < 2; ++i) {
        switch (kind) {
            case 0: co_await WaitFrames{static_cast<int64_t>(amount)}; break;
            case 1: co_await WaitSeconds{amount}; break;
            case 2: co_await WaitEndOfFrame{}; break;
            case 3: co_await WaitFixedUpdate{}; break;
        }
        test.trace.push_back(std::to_string(test.tick));
    }
}

TEST_F(RoutineSchedulerTest, EachWaitEndsAtItsTick) {
    struct Case {
        const char* label;
        int kind;
        double amount;
        std::vector<std::string> expected;  // ticks at which the two waits end
    };
    // One tick adds 0.02 s. A wait of 0.03 s is not over at 0.02 but is at 0.04, tick 2; the next
    // one starts there, is due at 0.07 and ends at 0.08, tick 4. Counted from the due time 0.03 it
    // would have ended at tick 3.
    const Case cases[] = {
        {"one frame", 0, 1, {"1", "2"}},
        {"three frames", 0, 3, {"3", "6"}},
        {"zero frames count as one", 0, 0, {"1", "2"}},
        {"seconds in whole ticks", 1, 0.1, {"5", "10"}},
        {"seconds between ticks round up", 1, 0.03, {"2", "4"}},
        {"zero seconds wait one frame", 1, 0.0, {"1", "2"}},
        {"end of frame of the same tick, then each tick", 2, 0, {"0", "1"}},
        {"next fixed update, then each tick", 3, 0, {"1", "2"}},
    };
    for (const Case& c : cases) {
        trace.clear();
        scheduler.Start(Waiter(*this, c.kind, c.amount), false);
        if (c.kind == 2) scheduler.ResumeEndOfFrame();  // the end of the tick it was started in
        // The longest case needs 10 ticks; the limit of 12 keeps a wait that does not end from
        // hanging the test.
        for (int i = 0; i < 12 && scheduler.Count() > 0; ++i) Tick();
        EXPECT_EQ(trace, c.expected) << c.label;
        // Only the number for the trace starts over; the clock runs on, so the later cases also
        // show that waits count from their own start.
        tick = 0;
    }
}

TEST_F(RoutineSchedulerTest, RoutinesResumeInStartOrderAndNewOnesWaitForTheNextPass) {
    auto named = [](RoutineSchedulerTest& test, std::string name) -> Routine {
        for (int i = 0; i < 2; ++i) {
            co_await WaitFrames{1};
            test.Note(name);
            if (name == "b" && i == 0) {
                // Started during a pass: its first step runs now, its next one next tick.
                test.scheduler.Start(
                    [](RoutineSchedulerTest& t) -> Routine {
                        // This lambda object is a temporary, gone right after Start while the
                        // routine still waits. The routine can go on using t because parameters
                        // live in the frame, where a capture would be lost.
                        t.Note("c first");
                        co_await WaitFrames{1};
                        t.Note("c second");
                    }(test),
                    false);
            }
        }
    };
    scheduler.Start(named(*this, "a"), false);
    scheduler.Start(named(*this, "b"), false);
    Tick();
    Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"1 a", "1 b", "1 c first", "2 a", "2 b", "2 c second"}));
}

TEST_F(RoutineSchedulerTest, RoutinesChangingTheirKindOfWaitKeepStartOrderInEveryPass) {
    // "a" waits for fixed updates and frames by turns; "b" only frames, "c"
    // only fixed updates. Each pass resumes, in start order, exactly the
    // routines whose waits end in it, however often "a" moves between passes.
    auto turns = [](RoutineSchedulerTest& test) -> Routine {
        // A one-frame wait begun in tick 1's fixed pass does not end in the frame pass of that
        // same tick but in tick 2's, and the fixed update after it comes in tick 3. Two rounds
        // thus fill the four ticks.
        for (int i = 0; i < 2; ++i) {
            co_await WaitFixedUpdate{};
            test.Note("a fixed");
            co_await WaitFrames{1};
            test.Note("a frame");
        }
    };
    auto frames = [](RoutineSchedulerTest& test) -> Routine {
        for (int i = 0; i < 4; ++i) {
            co_await WaitFrames{1};
            test.Note("b frame");
        }
    };
    auto fixed = [](RoutineSchedulerTest& test) -> Routine {
        for (int i = 0; i < 4; ++i) {
            co_await WaitFixedUpdate{};
            test.Note("c fixed");
        }
    };
    scheduler.Start(turns(*this), false);
    scheduler.Start(frames(*this), false);
    scheduler.Start(fixed(*this), false);
    for (int i = 0; i < 4; ++i) Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"1 a fixed", "1 c fixed", "1 b frame", "2 c fixed", "2 a frame",
                                               "2 b frame", "3 a fixed", "3 c fixed", "3 b frame", "4 c fixed",
                                               "4 a frame", "4 b frame"}));
}

TEST_F(RoutineSchedulerTest, AStepThatMovesTheClockIsSeenByTheRoutinesAfterItInTheSamePass) {
    // The first routine's step moves the clock a second on; the waits after
    // it in the same frame pass are measured against the moved clock.
    auto mover = [](RoutineSchedulerTest& test) -> Routine {
        co_await WaitFrames{1};
        test.Note("mover");
        // Advance also counts a frame: the tick made it frame 1 and this call makes it 2, which
        // ends the two-frame wait. The time goes from 0.02 to 1.02 s, past the half second.
        test.time.Advance(1.0);
    };
    auto waiter = [](RoutineSchedulerTest& test, Routine::Wait wait, std::string name) -> Routine {
        if (wait.kind == Routine::WaitKind::Seconds) {
            co_await WaitSeconds{wait.seconds};
        } else {
            co_await WaitFrames{wait.frames};
        }
        test.Note(name);
    };
    scheduler.Start(mover(*this), false);
    scheduler.Start(waiter(*this, {Routine::WaitKind::Seconds, 1, 0.5}, "half a second"), false);
    scheduler.Start(waiter(*this, {Routine::WaitKind::Frames, 2, 0.0}, "two frames"), false);
    Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"1 mover", "1 half a second", "1 two frames"}));
}

// Records when its frame is freed.
struct FrameWatch {
    explicit FrameWatch(std::vector<std::string>& trace) : trace(trace) {}
    ~FrameWatch() { trace.push_back("freed"); }
    std::vector<std::string>& trace;
};

// The watch is a local, so it writes its line when the body ends, after the callback, or when the
// frame is destroyed while waiting, in which case the callback does not run. The callback is held
// by value in the frame.
Routine Guarded(std::vector<std::string>& trace, std::function<void()> callback) {
    FrameWatch watch(trace);
    co_await WaitFrames{2};
    callback();
}

TEST_F(RoutineSchedulerTest, StopAllStoppableEndsOnlyStoppableRoutinesAndTheirCallbacksNeverRun) {
    struct Case {
        bool canStopWhenClearScene;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {true, {"freed"}},
        {false, {"callback", "freed"}},
    };
    for (const Case& c : cases) {
        trace.clear();
        const RoutineHandle handle =
            scheduler.Start(Guarded(trace, [this] { trace.push_back("callback"); }), c.canStopWhenClearScene);
        // One of the two frames has passed, so a stoppable routine is ended in the middle of its
        // wait; the other kind runs its callback in the next tick.
        Tick();
        scheduler.StopAllStoppable();
        EXPECT_EQ(scheduler.StateOf(handle).has_value(), !c.canStopWhenClearScene);
        Tick();
        Tick();
        EXPECT_EQ(trace, c.expected) << "canStopWhenClearScene " << c.canStopWhenClearScene;
    }
}

TEST_F(RoutineSchedulerTest, ARoutineCanStopItselfOrAnother) {
    RoutineHandle other;
    auto stopper = [](RoutineSchedulerTest& test, RoutineHandle& victim) -> Routine {
        co_await WaitFrames{1};
        test.scheduler.Stop(victim);
        test.Note("stopped the other");
    };
    auto selfStopping = [](RoutineSchedulerTest& test, RoutineHandle& self) -> Routine {
        co_await WaitFrames{1};
        test.Note("stopping myself");
        // Stop does not cut the running step short: the step goes on to its next wait and is not
        // resumed from there.
        test.scheduler.Stop(self);
        co_await WaitFrames{1};
        test.Note("never");
    };
    // The handles are passed by reference because the first steps run inside Start, before it has
    // returned a handle. They are read only at tick 1, when both have been assigned.
    RoutineHandle self;
    scheduler.Start(stopper(*this, other), false);
    other = scheduler.Start(Guarded(trace, [this] { trace.push_back("never"); }), false);
    self = scheduler.Start(selfStopping(*this, self), false);
    Tick();
    Tick();
    Tick();
    // Frames are freed once the pass is over, never in the middle of a step.
    EXPECT_EQ(trace, (std::vector<std::string>{"1 stopped the other", "1 stopping myself", "freed"}));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, PausedRoutinesWaitUntilResumed) {
    auto counter = [](RoutineSchedulerTest& test) -> Routine {
        for (;;) {
            co_await WaitFrames{1};
            test.Note("step");
        }
    };
    const RoutineHandle handle = scheduler.Start(counter(*this), true);
    Tick();
    scheduler.PauseAll();
    EXPECT_EQ(scheduler.StateOf(handle), RoutineState::Paused);
    Tick();
    Tick();
    // The one-frame wait ran out during the pause. It gives a single step at tick 4, with none
    // made up for ticks 2 and 3.
    scheduler.ResumeAll();
    EXPECT_EQ(scheduler.StateOf(handle), RoutineState::Running);
    Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"1 step", "4 step"}));
}

TEST_F(RoutineSchedulerTest, ScaledWaitsMakeNoProgressAtTimeScaleZero) {
    auto poll = [](RoutineSchedulerTest& test) -> Routine {
        for (;;) {
            co_await WaitSeconds{0.25};
            test.Note("poll");
        }
    };
    scheduler.Start(poll(*this), true);
    time.SetTimeScale(0.0f);
    for (int i = 0; i < 100; ++i) Tick();
    EXPECT_TRUE(trace.empty());
    time.SetTimeScale(1.0f);
    // 0.25 s is 12.5 ticks, so the 13th tick at full speed ends the wait: 100 + 13 = 113.
    for (int i = 0; i < 13; ++i) Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"113 poll"}));
}

TEST_F(RoutineSchedulerTest, AnExceptionEndsOnlyItsRoutineAndReachesTheHandler) {
    std::vector<std::string> errors;
    scheduler.SetErrorHandler([&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    });
    auto failing = [](RoutineSchedulerTest& test) -> Routine {
        co_await WaitFrames{1};
        throw std::runtime_error("step failed");
    };
    auto steady = [](RoutineSchedulerTest& test) -> Routine {
        for (int i = 0; i < 2; ++i) {
            co_await WaitFrames{1};
            test.Note("steady");
        }
    };
    // Started first, so that the steady routine's step at tick 1 comes after the failure in the
    // same pass.
    scheduler.Start(failing(*this), false);
    scheduler.Start(steady(*this), false);
    Tick();
    Tick();
    EXPECT_EQ(errors, (std::vector<std::string>{"step failed"}));
    EXPECT_EQ(trace, (std::vector<std::string>{"1 steady", "2 steady"}));
}

TEST_F(RoutineSchedulerTest, WithoutAHandlerFailuresAreLogged) {
    test_support::LogCapture log;
    auto failing = []() -> Routine {
        // The co_return after the throw is what makes this a coroutine; without it the exception
        // would leave the call itself, and Start would not be reached.
        throw std::runtime_error("at once");
        co_return;
    };
    const RoutineHandle handle = scheduler.Start(failing(), false);
    EXPECT_FALSE(scheduler.StateOf(handle).has_value());
    EXPECT_NE(log.Text().find("A routine failed: at once"), std::string::npos) << log.Text();
    // An empty Routine makes Start itself throw, while a failing step is only logged.
    EXPECT_THROW(scheduler.Start(Routine(), false), platform::Error);
}

TEST_F(RoutineSchedulerTest, DestroyingTheSchedulerFreesEveryRoutine) {
    {
        RoutineScheduler local(time);
        local.Start(Guarded(trace, [] {}), false);
        local.Start(Guarded(trace, [] {}), true);
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"freed", "freed"}));
}

// An effect pool's warm-up returns all its instances at once, ending as many
// routines in one pass as were ever running: once that many had run, in
// passes of their own, ending them together allocates nothing.
TEST_F(RoutineSchedulerTest, RoutinesEndingTogetherAllocateNothingOnceAsManyRan) {
    constexpr int kRoutines = 40;
    auto waitThenEnd = [](int frames, int& ended) -> Routine {
        co_await WaitFrames{frames};
        ++ended;
    };
    int ended = 0;
    // All 40 are running at once here, yet waits of 1 to 40 frames end one per tick, so no pass
    // has ended more than one of them before the measured one.
    for (int i = 1; i <= kRoutines; ++i) scheduler.Start(waitThenEnd(i, ended), true);
    for (int i = 0; i < kRoutines; ++i) Tick();
    ASSERT_EQ(ended, kRoutines);

    // Creating and starting the routines, and growing this vector, may allocate, so all of it is
    // done before the count is taken; the measured span is the single Tick that ends all 40.
    std::vector<Routine> together;
    for (int i = 0; i < kRoutines; ++i) together.push_back(waitThenEnd(1, ended));
    for (Routine& routine : together) scheduler.Start(std::move(routine), true);
    const size_t before = testsupport::AllocationCount();
    Tick();
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_EQ(ended, 2 * kRoutines);
    EXPECT_EQ(scheduler.Count(), 0u);
}

}  // namespace
