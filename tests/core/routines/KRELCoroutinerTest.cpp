/*
 * Tests a static coroutine runner that keeps one host for its callers. A time source has to be
 * supplied through UseTime before the first StartCoroutine, which makes the host; after that Tick
 * advances the time and resumes the waiting routines once. Routines leave their names in a trace,
 * which shows how many steps each one ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DLog.h"
#include "core/Errors.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"

namespace GAME_FILE_LOCAL {

using core::KRELCoroutiner;
using core::Routine;
using core::WaitFrames;

class KRELCoroutinerTest : public ::testing::Test {
protected:
    // The host is static and would outlive the test; the first test expects none at its start,
    // which holds only if an earlier test has removed its own.
    ~KRELCoroutinerTest() override { KRELCoroutiner::DestroyHost(); }

    void Tick() {
        time.Advance(0.02);
        KRELCoroutiner::Host().ResumeFrame();
    }

    platform::engine::ManualMonotonicClock real;
    platform::engine::ManualTimeSource time{real};
};

// The name is copied into the coroutine frame and survives each wait, while trace is held by
// reference and must outlive the running routine.
Routine Steps(std::vector<std::string>& trace, std::string name, int count) {
    for (int i = 0; i < count; ++i) {
        trace.push_back(name);
        co_await WaitFrames{1};
    }
}

TEST_F(KRELCoroutinerTest, TheHostIsMadeOnFirstUseAndNeedsTheEngineTime) {
    std::vector<std::string> trace;
    EXPECT_FALSE(KRELCoroutiner::HostExists());
    KRELCoroutiner::PauseAllCoroutine();  // nothing to pause: does nothing
    KRELCoroutiner::ResumeAllCoroutine();
    KRELCoroutiner::StopAllCoroutine();
    EXPECT_FALSE(KRELCoroutiner::HostExists());
    EXPECT_THROW(KRELCoroutiner::StartCoroutine(Steps(trace, "x", 1), true), core::InvalidOperationError);

    KRELCoroutiner::UseTime(time);
    KRELCoroutiner::StartCoroutine(Steps(trace, "first", 2), true);
    EXPECT_TRUE(KRELCoroutiner::HostExists());
    // The refused routine named x left nothing here, so making a Routine does not run its body.
    EXPECT_EQ(trace, (std::vector<std::string>{"first"})) << "the first step runs inside the start";

    platform::engine::ManualTimeSource other{real};
    EXPECT_THROW(KRELCoroutiner::UseTime(other), core::InvalidOperationError);
}

TEST_F(KRELCoroutinerTest, ClearingTheSceneStopsOnlyStoppableRoutines) {
    std::vector<std::string> trace;
    KRELCoroutiner::UseTime(time);
    KRELCoroutiner::StartCoroutine(Steps(trace, "stoppable", 3), true);
    KRELCoroutiner::StartCoroutine(Steps(trace, "lasting", 3), false);
    // The flag passed to StartCoroutine decides: true is stopped here, false goes on through both
    // ticks.
    KRELCoroutiner::StopAllCoroutine();
    Tick();
    Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"stoppable", "lasting", "lasting", "lasting"}));
}

TEST_F(KRELCoroutinerTest, PauseAndResumeAllAndStopOne) {
    std::vector<std::string> trace;
    KRELCoroutiner::UseTime(time);
    const auto kept = KRELCoroutiner::StartCoroutine(Steps(trace, "a", 10), true);
    const auto stopped = KRELCoroutiner::StartCoroutine(Steps(trace, "b", 10), true);
    KRELCoroutiner::StopCoroutine(stopped);
    KRELCoroutiner::PauseAllCoroutine();
    EXPECT_EQ(KRELCoroutiner::Host().StateOf(kept), core::RoutineState::Paused);
    // The kept routine is paused for this tick and does not make it up later: only the tick after
    // the resume adds its second entry.
    Tick();
    KRELCoroutiner::ResumeAllCoroutine();
    Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(KRELCoroutinerTest, AFailingRoutineIsLoggedAsAnException) {
    KRELCoroutiner::UseTime(time);
    std::vector<std::string> logged;
    const auto handle = core::DLog::ListenExceptionLogged([&](const std::exception& e) { logged.push_back(e.what()); });
    testing::internal::CaptureStderr();
    // The lambda object is gone after this statement, but as it has no captures the coroutine
    // needs nothing from it. The wait puts the throw inside Tick, not inside the start.
    KRELCoroutiner::StartCoroutine([]() -> Routine {
        co_await WaitFrames{1};
        throw core::FormatError("bad routine");
    }(), true);
    Tick();
    const std::string err = testing::internal::GetCapturedStderr();
    core::DLog::UnlistenExceptionLogged(handle);
    EXPECT_EQ(logged, (std::vector<std::string>{"bad routine"}));
    EXPECT_NE(err.find("bad routine"), std::string::npos);
}

}  // namespace
