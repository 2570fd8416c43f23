/*
 * Keeps the one living watch in a static pointer and passes each command about to execute to its
 * watcher.
 */
#include "platform/inject/CommandWatch.h"

#include <utility>

#include "platform/Error.h"

namespace platform::inject {

CommandWatch::CommandWatch(Watcher watcher) : watcher_(std::move(watcher)) {
    // Throwing here leaves the first watch in place, as a half-built second one never runs the
    // destructor.
    if (current_) throw Error("Only one command watch can live at a time");
    current_ = this;
}

CommandWatch::~CommandWatch() { current_ = nullptr; }

void CommandWatch::Executing(CommandBase& command) {
    if (current_ && current_->watcher_) current_->watcher_(command);
}

}  // namespace platform::inject
