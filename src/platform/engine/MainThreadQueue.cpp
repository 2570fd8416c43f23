/*
 * Collects actions under a lock and runs them in batches on the draining thread.
 */
#include "platform/engine/MainThreadQueue.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/LogSink.h"

namespace platform::engine {

void MainThreadQueue::Post(Action action) {
    if (!action) throw Error("MainThreadQueue: an empty action was posted");
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
}

size_t MainThreadQueue::Drain() {
    if (draining_) return 0;
    draining_ = true;
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock short and lets the actions run without it, so an action can call
        // Post without deadlock.
        running_.swap(pending_);
    }
    for (Action& action : running_) {
        try {
            action();
        } catch (const std::exception& error) {
            Log().Write(LogSink::Level::Error, fmt::format("A main-thread action failed: {0}", error.what()));
        } catch (...) {
            Log().Write(LogSink::Level::Error, "A main-thread action failed with an unknown exception");
        }
    }
    const size_t count = running_.size();
    running_.clear();
    draining_ = false;
    return count;
}

void PostAfterDrains(MainThreadQueue& queue, int drains, MainThreadQueue::Action action) {
    if (drains <= 0) return queue.Post(std::move(action));
    // Each drain runs a wrapper that posts the next: with drains at 2, wrappers run in the first
    // two drains and the action in the third.
    queue.Post([&queue, drains, action = std::move(action)]() mutable { PostAfterDrains(queue, drains - 1, std::move(action)); });
}

}  // namespace platform::engine
