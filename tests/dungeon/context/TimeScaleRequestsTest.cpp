/*
 * Checks how overlapping time scale requests share one speed. A request returns a scope that holds
 * its scale until it is ended, destroyed or overwritten, and a recorder on the signal keeps every
 * scale sent. The tests end scopes in different orders, through moves, in routines and after their
 * owner is gone, and compare the last scale or the number sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/loop/ScaleGameTimeSignal.h"
#include "dungeon/context/TimeScaleRequests.h"
#include "support/core/SteppedRoutineRunner.h"

namespace GAME_FILE_LOCAL {

using dungeon::TimeScaleRequests;

// The engine's time scale as the application's command sets it.
struct ScaleRecorder {
    ScaleRecorder() {
        signal.AddListener([this](float scale) { scales.push_back(scale); });
    }
    // Before anything is sent the speed counts as normal, hence 1.0.
    float Last() const { return scales.empty() ? 1.0f : scales.back(); }

    core::ScaleGameTimeSignal signal;
    std::vector<float> scales;
};

struct NestingCase {
    const char* name;
    // Which of the two requests (0.3 first, then 0.5) ends first.
    bool firstEndsFirst;
    // The scale of the request that is still open once the other has ended.
    float afterOneEnds;
};

TEST(TimeScaleRequestsTest, OverlappingRequestsNestAndTheLastToEndGivesNormalSpeedBack) {
    const std::vector<NestingCase> cases{
        {"inner ends first: the outer's scale is back", false, 0.3f},
        {"outer ends first: the inner keeps its scale", true, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScaleRecorder engine;
        TimeScaleRequests requests(engine.signal);
        auto outer = requests.Request(0.3f);
        auto inner = requests.Request(0.5f);
        // The newest open request decides, so 0.5 wins over 0.3 even though it is the faster one.
        EXPECT_FLOAT_EQ(engine.Last(), 0.5f);
        (c.firstEndsFirst ? outer : inner).End();
        EXPECT_FLOAT_EQ(engine.Last(), c.afterOneEnds);
        (c.firstEndsFirst ? inner : outer).End();
        EXPECT_FLOAT_EQ(engine.Last(), 1.0f);
        EXPECT_EQ(requests.OpenCount(), 0u);
    }
}

TEST(TimeScaleRequestsTest, AScaleOfZeroIsARequestLikeAnyOtherAndIsGivenBack) {
    ScaleRecorder engine;
    TimeScaleRequests requests(engine.signal);
    {
        auto frozen = requests.Request(0.0f);
        EXPECT_FLOAT_EQ(engine.Last(), 0.0f);
        EXPECT_FLOAT_EQ(requests.CurrentScale(), 0.0f);
    }
    // Leaving the block ends the request, giving exactly two sends: 0 to freeze, then 1 to resume.
    EXPECT_EQ(engine.scales, (std::vector<float>{0.0f, 1.0f}));
}

TEST(TimeScaleRequestsTest, EndAllGivesNormalSpeedAndLaterEndsOfTheOldScopesDoNothing) {
    ScaleRecorder engine;
    TimeScaleRequests requests(engine.signal);
    auto first = requests.Request(0.3f);
    auto second = requests.Request(0.2f);
    requests.EndAll();
    EXPECT_FLOAT_EQ(engine.Last(), 1.0f);
    const std::size_t sent = engine.scales.size();
    auto third = requests.Request(0.6f);
    first.End();
    second.End();
    EXPECT_FLOAT_EQ(engine.Last(), 0.6f) << "old scopes must not end a newer request";
    third.End();
    // Two sends since the count: 0.6 when the third request opened and 1.0 when it ended. The two
    // stale ends sent nothing.
    EXPECT_EQ(engine.scales.size(), sent + 2);
    EXPECT_FLOAT_EQ(engine.Last(), 1.0f);
}

TEST(TimeScaleRequestsTest, AScopeMovedOutOfItsPlaceEndsOnce) {
    ScaleRecorder engine;
    TimeScaleRequests requests(engine.signal);
    TimeScaleRequests::Scope kept;
    {
        auto made = requests.Request(0.4f);
        // After the move, made is destroyed at the end of the block and must not end the request
        // that kept now holds.
        kept = std::move(made);
    }
    EXPECT_FLOAT_EQ(engine.Last(), 0.4f);
    kept = requests.Request(0.7f);  // the old request ends as the new one is kept
    EXPECT_EQ(requests.OpenCount(), 1u);
    kept.End();
    EXPECT_FLOAT_EQ(engine.Last(), 1.0f);
}

core::Routine SlowMotionFor(TimeScaleRequests& requests, float scale, double seconds) {
    // Lives in the coroutine's frame, so the request ends when the routine finishes or when its
    // frame is destroyed midway.
    auto slow = requests.Request(scale);
    co_await core::WaitSeconds{seconds};
}

TEST(TimeScaleRequestsTest, SlowMotionsNestedInRoutinesAndCutByASceneClearEndAtNormalSpeed) {
    ScaleRecorder engine;
    test_support::SteppedRoutineRunner routines;
    TimeScaleRequests requests(engine.signal);
    routines.StartRoutine(SlowMotionFor(requests, 0.3f, 5.0), true);
    routines.StartRoutine(SlowMotionFor(requests, 0.1f, 5.0), true);
    routines.Tick();
    EXPECT_FLOAT_EQ(engine.Last(), 0.1f);

    // Cuts both routines during their wait, so the scopes are ended by destruction and not by the
    // code running on.
    routines.scheduler.StopAllStoppable();

    EXPECT_EQ(requests.OpenCount(), 0u);
    EXPECT_FLOAT_EQ(engine.Last(), 1.0f);
}

TEST(TimeScaleRequestsTest, RequestsThatOutliveTheirOwnerDoNothingWhenTheyEnd) {
    ScaleRecorder engine;
    TimeScaleRequests::Scope survivor;
    {
        TimeScaleRequests requests(engine.signal);
        survivor = requests.Request(0.5f);
    }
    // Normal speed returns when the owner is destroyed, while the surviving scope has not been
    // ended yet.
    EXPECT_FLOAT_EQ(engine.Last(), 1.0f);
    const std::size_t sent = engine.scales.size();
    survivor.End();
    EXPECT_EQ(engine.scales.size(), sent);
}

}  // namespace GAME_FILE_LOCAL
