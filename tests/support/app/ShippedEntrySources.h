#pragma once

#include <memory>

#include "app/context/StartCommand.h"

namespace platform::engine {
class MainThreadQueue;
class PersistentFolder;
class TimeSource;
}  // namespace platform::engine

namespace app_test {

// What the game's application context starts from in a test: the shipped
// data folder's assets (loaded through the queue) and tables, version
// "1.0.0", the clock, and the data folder the account lives in (none: the
// start-up makes no account managers). Everything given must outlive the
// context.
std::shared_ptr<app::SubSystemSources> ShippedEntrySources(const platform::engine::TimeSource& time,
                                                           platform::engine::MainThreadQueue& queue,
                                                           platform::engine::PersistentFolder* folder);

}  // namespace app_test
