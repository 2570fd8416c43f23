/*
 * Records each command the watch reports with its start time, and on request names the oldest
 * recorded one still retained past the limit.
 */
#include "app/boot/StartUpWatchdog.h"

#include <typeinfo>

#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/Command.h"
#include "platform/inject/TypeName.h"

namespace app {

StartUpWatchdog::StartUpWatchdog(const platform::engine::TimeSource& time)
    : time_(time), watch_([this](platform::inject::CommandBase& command) {
          steps_.push_back(Step{command.weak_from_this(), time_.UnscaledTime(), platform::inject::TypeName(typeid(command))});
      }) {}

std::string StartUpWatchdog::Overdue() {
    const double now = time_.UnscaledTime();
    std::string overdue;
    // Commands that are gone or released drop out here. With a start at 10 s, 40 s is not yet
    // overdue but 40.1 s is.
    std::erase_if(steps_, [&](const Step& step) {
        const auto command = step.command.lock();
        if (!command || !command->IsRetained()) return true;
        if (overdue.empty() && now - step.started > kLimitSeconds) overdue = step.name;
        return false;
    });
    return overdue;
}

}  // namespace app
