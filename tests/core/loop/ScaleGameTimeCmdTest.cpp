/*
 * Binds a signal to a command and a shared time source to an injection binder, then dispatches
 * scales and reads them back from that same source. The scale must reach the very object the test
 * holds, since the test then advances that object and measures scaled time on it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/loop/ScaleGameTimeSignal.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"

namespace GAME_FILE_LOCAL {

std::vector<std::string> failures;
void Report(const std::exception& error) { failures.push_back(error.what()); }

TEST(ScaleGameTimeCmd, TheSignalSetsTheEngineTimeScale) {
    platform::engine::ManualMonotonicClock real;
    auto time = std::make_shared<platform::engine::ManualTimeSource>(real);
    platform::inject::InjectionBinder injection;
    injection.Bind<platform::engine::TimeSource>().ToValue(time);
    platform::inject::CommandBinder commands(injection, &Report);
    commands.Bind<core::ScaleGameTimeSignal>().To<core::ScaleGameTimeCmd>();

    const auto signal = injection.Get<core::ScaleGameTimeSignal>();
    signal->Dispatch(0.3f);
    EXPECT_EQ(time->TimeScale(), 0.3f);
    time->Advance(0.02);
    EXPECT_EQ(time->ScaledMs(), 6) << "20 ms ticks bring 6 ms of game time";
    signal->Dispatch(1.0f);
    EXPECT_EQ(time->TimeScale(), 1.0f);
    // Command errors end up in failures through Report, so this check shows that neither dispatch
    // failed unseen.
    EXPECT_TRUE(failures.empty());
}

}  // namespace
