#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/inject/CommandWatch.h"

namespace platform::engine {
class TimeSource;
}
namespace platform::inject {
class CommandBase;
}

namespace app {

// Watches the start-up's commands until the title is ready, so the boot
// never waits forever: a command that holds its chain longer than
// kLimitSeconds of unscaled time is overdue. One lives at a time (it holds
// the command watch).
class StartUpWatchdog {
public:
    static constexpr double kLimitSeconds = 30.0;
    // What the player is told when the start-up is stuck.
    static constexpr const char* kErrorKey = "ERROR_WHEN_INIT_GAME";

    explicit StartUpWatchdog(const platform::engine::TimeSource& time);

    // The name of the first command held longer than the limit; empty when none.
    std::string Overdue();

private:
    struct Step {
        std::weak_ptr<platform::inject::CommandBase> command;
        double started = 0.0;
        std::string name;
    };

    const platform::engine::TimeSource& time_;
    std::vector<Step> steps_;
    platform::inject::CommandWatch watch_;
};

}  // namespace app
