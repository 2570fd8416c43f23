#include <gtest/gtest.h>

#include <array>
#include <set>
#include <thread>
#include <vector>

#include "platform/engine/loop/Routine.h"
#include "platform/engine/loop/RoutineFramePool.h"
#include "support/core/AllocationCounter.h"

namespace GAME_FILE_LOCAL {

using platform::engine::Routine;
using platform::engine::WaitFrames;

Routine Counting(int& steps) {
    ++steps;
    co_await WaitFrames{1};
    ++steps;
}

// A frame well past the pooled sizes: the array lives across the wait.
Routine Large(int& sum) {
    std::array<int, 2048> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int>(i % 7);
    co_await WaitFrames{1};
    for (int value : values) sum += value;
}

// Runs a routine's steps to its end by hand, as a scheduler would.
void RunToEnd(Routine routine) {
    Routine::Handle handle = routine.Release();
    while (!handle.done()) handle.resume();
    handle.destroy();
}

#if GAME_ROUTINE_FRAMES_POOLED
TEST(RoutineFrames, AnEndedRoutinesFrameServesTheNextOfItsSize) {
    int steps = 0;
    Routine first = Counting(steps);
    Routine::Handle handle = first.Release();
    void* const frame = handle.address();
    handle.destroy();

    Routine second = Counting(steps);
    Routine::Handle again = second.Release();
    EXPECT_EQ(again.address(), frame);
    while (!again.done()) again.resume();
    again.destroy();
    EXPECT_EQ(steps, 2) << "the reused frame runs its routine from the start";
}

// A routine first met in a battle, on a thread that has ended no routine of
// its size yet, still takes its frame without asking the allocator.
TEST(RoutineFrames, AFreshThreadsFirstFramesAskTheAllocatorForNothing) {
    std::thread([] {
        int steps = 0;
        const std::size_t before = testsupport::AllocationCount();
        Routine::Handle first = Counting(steps).Release();
        Routine::Handle second = Counting(steps).Release();
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
        EXPECT_NE(first.address(), second.address());
        for (Routine::Handle handle : {first, second}) {
            while (!handle.done()) handle.resume();
            handle.destroy();
        }
        EXPECT_EQ(steps, 4);
    }).join();
}
#endif

TEST(RoutineFrames, LiveRoutinesHaveFramesOfTheirOwnAndAllRunToTheirEnd) {
    int steps = 0;
    std::vector<Routine::Handle> live;
    std::set<void*> frames;
    for (int i = 0; i < 100; ++i) {
        live.push_back(Counting(steps).Release());
        frames.insert(live.back().address());
    }
    EXPECT_EQ(frames.size(), live.size());
    for (Routine::Handle handle : live) handle.resume();
    EXPECT_EQ(steps, 100);
    for (Routine::Handle handle : live) {
        handle.resume();
        EXPECT_TRUE(handle.done());
        handle.destroy();
    }
    EXPECT_EQ(steps, 200);

    int sum = 0;
    RunToEnd(Large(sum));
    RunToEnd(Large(sum));
    int expected = 0;
    for (int i = 0; i < 2048; ++i) expected += i % 7;
    EXPECT_EQ(sum, 2 * expected) << "frames past the pooled sizes keep their locals across a wait";
}

}  // namespace GAME_FILE_LOCAL
