#pragma once

#include <functional>

namespace platform::inject {

class CommandBase;

// While one lives, every command that a signal's bindings run is shown to it
// just before it executes, in run order: what a set-up ran, and in which
// order, for diagnosing and testing it. The watcher may hold a step open as
// an asynchronous step would (Retain it, Release it later), and what it
// throws counts as that command's failure. One at a time, on the main
// thread; a second throws platform::Error.
class CommandWatch {
public:
    using Watcher = std::function<void(CommandBase&)>;

    explicit CommandWatch(Watcher watcher);
    ~CommandWatch();
    CommandWatch(const CommandWatch&) = delete;
    CommandWatch& operator=(const CommandWatch&) = delete;

    // Called by the bindings; nothing while no watch lives.
    static void Executing(CommandBase& command);

private:
    Watcher watcher_;
    static inline CommandWatch* current_ = nullptr;
};

}  // namespace platform::inject
