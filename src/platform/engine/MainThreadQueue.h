#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform::engine {

// Where asynchronous work hands its answers to the game thread. Post is safe
// from any thread; Drain runs on the game thread, once per tick, every action
// posted before it started, in post order. An action posted while a drain
// runs waits for the next drain, so a drain always ends. An exception thrown
// by an action is logged and the drain goes on with the next action.
class MainThreadQueue {
public:
    using Action = std::function<void()>;

    // Throws platform::Error for an empty action, at the caller that made it.
    void Post(Action action);
    // Returns the number of actions run. A drain started by an action of
    // the running drain does nothing and returns 0.
    size_t Drain();

private:
    std::mutex mutex_;
    std::vector<Action> pending_;
    std::vector<Action> running_;  // kept to reuse its storage
    bool draining_ = false;
};

// Posts the action so that it runs in the drain `drains` drains after the
// next one (0: the next drain).
void PostAfterDrains(MainThreadQueue& queue, int drains, MainThreadQueue::Action action);

}  // namespace platform::engine
