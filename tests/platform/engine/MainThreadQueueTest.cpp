/*
 * Posts actions to a queue, from other threads and from running actions, and checks that Drain
 * runs them on the calling thread in the order posted. Drain returns how many actions it ran,
 * including those that threw, and leaves work posted meanwhile for the next call.
 */
#include "platform/engine/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/Error.h"
#include "support/core/LogCapture.h"

namespace platform::engine {
namespace GAME_FILE_LOCAL {

TEST(MainThreadQueue, ActionsPostedFromOtherThreadsRunOnTheDrainingThreadInPostOrder) {
    MainThreadQueue queue;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    // One list per posting thread. The actions all run on the draining thread, so neither vector
    // needs a lock.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread::id> ranOn;

    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                queue.Post([&, t, i] {
                    seen[t].push_back(i);
                    ranOn.push_back(std::this_thread::get_id());
                });
            }
        });
    }
    // The loop ends when 4 * 500 = 2000 actions have run, so a lost action would keep it spinning.
    size_t ran = 0;
    // Drain while the workers post, as the loop would.
    while (ran < static_cast<size_t>(kThreads * kPerThread)) ran += queue.Drain();
    for (auto& worker : workers) worker.join();

    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread));
        // Order is checked within one posting thread; how the threads interleave is left open.
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
    for (const auto& id : ranOn) ASSERT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainThreadQueue, AFailingActionIsLoggedAndTheDrainGoesOn) {
    test_support::LogCapture log;
    MainThreadQueue queue;
    std::vector<int> trace;
    queue.Post([&] { trace.push_back(1); });
    queue.Post([] { throw std::runtime_error("load failed: Config/Heroes"); });
    // An int is not a std::exception, so a handler for that type alone would let it escape from
    // Drain.
    queue.Post([] { throw 42; });
    queue.Post([&] { trace.push_back(2); });

    EXPECT_EQ(queue.Drain(), 4u);

    EXPECT_EQ(trace, (std::vector<int>{1, 2}));
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, LogSink::Level::Error);
    EXPECT_NE(lines[0].second.find("load failed: Config/Heroes"), std::string::npos);
    // A thrown int carries no message, so just the level is checked here.
    EXPECT_EQ(lines[1].first, LogSink::Level::Error);
}

TEST(MainThreadQueue, WorkPostedDuringADrainWaitsForTheNextOne) {
    MainThreadQueue queue;
    std::vector<int> trace;
    queue.Post([&] {
        trace.push_back(1);
        queue.Post([&] { trace.push_back(3); });
        EXPECT_EQ(queue.Drain(), 0u) << "a drain inside a drain does nothing";
    });
    queue.Post([&] { trace.push_back(2); });

    // The action posted from inside the first one is not counted: two were waiting when the drain
    // began.
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(trace, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(trace, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, AnEmptyActionIsRefusedWhereItIsPosted) {
    MainThreadQueue queue;
    EXPECT_THROW(queue.Post(MainThreadQueue::Action{}), platform::Error);
    // The refusal happens in Post, so nothing was queued.
    EXPECT_EQ(queue.Drain(), 0u);
}

}  // namespace
}  // namespace platform::engine
