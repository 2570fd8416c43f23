/*
 * Checks that a quit asked for on another thread reaches the polling thread as one Quit event, and
 * that the polls before and after it are empty.
 */
#include "platform/engine/headless/HeadlessEventPump.h"

#include <gtest/gtest.h>

#include <thread>

namespace platform::engine {
namespace GAME_FILE_LOCAL {

TEST(HeadlessEventPump, YieldsNothingUntilAQuitIsAskedThenReportsItOnce) {
    HeadlessEventPump pump;
    EXPECT_TRUE(pump.Poll().empty());
    std::thread([&] { pump.RequestQuit(); }).join();
    EXPECT_EQ(pump.Poll(), (std::vector<PlatformEvent>{{PlatformEventType::Quit}}));
    EXPECT_TRUE(pump.Poll().empty());
}

}  // namespace
}  // namespace platform::engine
