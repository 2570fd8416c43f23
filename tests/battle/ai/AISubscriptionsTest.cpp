/*
 * Checks that dropping subscriptions silences their handlers and runs a kept step just once, and
 * that a later keeper can store its steps without allocating.
 */
#include "battle/ai/AISubscriptions.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/ListenerList.h"
#include "support/core/AllocationCounter.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using Signal = core::ListenerList<void(int)>;

TEST(AISubscriptions, DropAllTakesEverySubscriptionBackOnce) {
    Signal signal;
    std::vector<int> heard;
    int kept = 0;
    {
        // The inner scope ends the keeper before the last checks, so a step run again at its end
        // would leave kept at 2.
        AISubscriptions subscriptions;
        subscriptions.Listen(signal, [&](int value) { heard.push_back(value); });
        // Negating tells the handlers apart: Raise(1) gives 1, then -1.
        subscriptions.Listen(signal, [&](int value) { heard.push_back(-value); });
        subscriptions.Keep([&] { ++kept; });
        signal.Raise(1);
        subscriptions.DropAll();
        signal.Raise(2);
        EXPECT_TRUE(subscriptions.Empty());
        EXPECT_EQ(kept, 1);
    }
    EXPECT_EQ(heard, (std::vector<int>{1, -1})) << "nothing heard after the drop";
    EXPECT_EQ(kept, 1) << "the keeper's end drops nothing twice";
}

// AI objects subscribe by the wave: a new keeper's steps grow into the room
// an ended keeper handed back.
TEST(AISubscriptions, ANewKeeperKeepsItsStepsInTheRoomOfAnEndedOnes) {
    std::thread([] {
        Signal signal;
        const auto life = [&] {
            AISubscriptions subscriptions;
            // Read after construction and again before destruction, so the difference covers just
            // the five Keep calls.
            const std::size_t before = testsupport::AllocationCount();
            for (int i = 0; i < 5; ++i) subscriptions.Keep([] {});
            return testsupport::AllocationCount() - before;
        };
        // This first life may allocate, so its count is ignored.
        life();
        EXPECT_EQ(life(), 0u);
    }).join();
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
