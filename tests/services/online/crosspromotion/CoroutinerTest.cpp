/*
 * Checks the cross-promotion coroutine runner: starting, pausing, resuming, stopping and finishing
 * routines, and what it refuses. The runner is reached through static calls and keeps a shared
 * list of controllers, so the fixture gives it a hand-driven clock and destroys its host after
 * each test. Small routines count their steps into a test's variable, and the tests compare those
 * counts with the controller's state frame by frame.
 */
#include "services/online/crosspromotion/Coroutiner.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/Errors.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using crosspromotion::CoroutineController;
using crosspromotion::Coroutiner;
using crosspromotion::CoroutineState;
using platform::engine::Routine;
using platform::engine::WaitFrames;

// Has three steps parted by two waits. The counter is held by reference across the waits, so it
// must outlive the routine.
Routine YieldTwice(int& steps) {
    ++steps;
    co_await WaitFrames{1};
    ++steps;
    co_await WaitFrames{1};
    ++steps;
}

Routine Forever(int& steps) {
    while (true) {
        ++steps;
        co_await WaitFrames{1};
    }
}

Routine ThrowsAtSecondStep(int& steps) {
    ++steps;
    co_await WaitFrames{1};
    throw std::runtime_error("broken routine");
}

class CrossPromotionRunner : public testing::Test {
protected:
    CrossPromotionRunner() { Coroutiner::UseTime(time); }
    // The host is static and was given this fixture's time source. Destroying it in the
    // destructor's body comes before the members are destroyed, so it cannot outlast the time it
    // uses.
    ~CrossPromotionRunner() override { Coroutiner::DestroyHost(); }

    void Frame() {
        time.Advance(0.02);
        Coroutiner::cache()->Scheduler().ResumeFrame();
    }
    // Handing out a shared pointer lets a test go on reading a controller's state after the runner
    // has dropped it from its list.
    std::shared_ptr<CoroutineController> Only() {
        return Coroutiner::cache()->coroutineController.empty() ? nullptr : Coroutiner::cache()->coroutineController.front();
    }

    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
};

TEST_F(CrossPromotionRunner, ARoutineIsReportedFinishedOneResumptionAfterItsLastStep) {
    int steps = 0;
    Coroutiner::StartCoroutine(YieldTwice(steps), true);
    const auto controller = Only();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(steps, 1) << "the first step runs at the start";
    EXPECT_EQ(controller->state(), CoroutineState::Running);
    Frame();
    EXPECT_EQ(steps, 2);
    Frame();
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(controller->state(), CoroutineState::Finished);
    ASSERT_EQ(Coroutiner::cache()->coroutineController.size(), 1u) << "still listed until its finish runs";
    Frame();
    EXPECT_TRUE(Coroutiner::cache()->coroutineController.empty());
}

TEST_F(CrossPromotionRunner, PausedRoutinesWaitAndOnlyStoppableOnesStopAll) {
    int stoppable = 0, kept = 0;
    Coroutiner::StartCoroutine(Forever(stoppable), true);
    Coroutiner::StartCoroutine(Forever(kept), false);
    Coroutiner::PauseAllCoroutine();
    Frame();
    Frame();
    // The count of 1 comes from the start, which runs the first step at once; the two paused
    // frames add nothing.
    EXPECT_EQ(stoppable, 1);
    EXPECT_EQ(kept, 1);
    Coroutiner::ResumeAllCoroutine();
    Frame();
    EXPECT_EQ(stoppable, 2);
    Coroutiner::StopAllCoroutine();
    Frame();
    Frame();
    EXPECT_EQ(stoppable, 2) << "stopped";
    // One step at the start, one after the resume and two after the stop-all make 4; the paused
    // frames do not count.
    EXPECT_EQ(kept, 4) << "a routine the stop-all may not stop goes on";
    ASSERT_EQ(Coroutiner::cache()->coroutineController.size(), 1u);
    EXPECT_EQ(Only()->state(), CoroutineState::Running);
}

TEST_F(CrossPromotionRunner, WrongStatesAreRefusedWithTheirNames) {
    int steps = 0;
    Coroutiner::StartCoroutine(YieldTwice(steps), true);
    const auto controller = Only();
    // Stopping takes the controller straight to Finished, the state named in the refusal below.
    controller->Stop();
    try {
        controller->Pause();
        FAIL() << "a finished routine cannot pause";
    } catch (const core::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Unable to pause coroutine in state: Finished");
    }
    Coroutiner::ResumeAllCoroutine();
    EXPECT_EQ(controller->state(), CoroutineState::Finished) << "resume-all leaves a finished routine";

    const test_support::LogCapture log;
    const auto fresh = std::make_shared<CoroutineController>(YieldTwice(steps), true);
    // Resume on a controller that was never started moves it to Running, which is how this one
    // leaves Ready without a start.
    fresh->Resume();
    // Unlike Pause above, a start in the wrong state does not throw; it writes the refusal to the
    // log.
    fresh->StartCoroutine(Coroutiner::cache()->Scheduler());
    ASSERT_EQ(log.Errors().size(), 1u) << "a controller started out of Ready refuses";
    EXPECT_NE(log.Errors()[0].find("Unable to start coroutine in state: Running"), std::string::npos);
    // A default Routine holds no coroutine, so it is rejected as an argument before any controller
    // runs it.
    EXPECT_THROW(Coroutiner::StartCoroutine(Routine(), true), core::ArgumentError);
}

TEST_F(CrossPromotionRunner, ARoutineThatThrowsIsFinishedAndDropped) {
    const test_support::LogCapture log;
    int steps = 0;
    Coroutiner::StartCoroutine(ThrowsAtSecondStep(steps), true);
    const auto controller = Only();
    Frame();
    EXPECT_EQ(controller->state(), CoroutineState::Finished);
    // A failure drops the routine in the same frame, whereas one that ends normally stays listed
    // for one more resumption.
    EXPECT_TRUE(Coroutiner::cache()->coroutineController.empty());
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_NE(log.Errors().front().find("broken routine"), std::string::npos);
}

}  // namespace GAME_FILE_LOCAL
