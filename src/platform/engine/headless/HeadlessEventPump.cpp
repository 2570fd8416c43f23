/*
 * Reuses one event list, so a poll's events last until the next poll, and takes the quit flag
 * atomically so that no request is lost.
 */
#include "platform/engine/headless/HeadlessEventPump.h"

#include "platform/engine/Input.h"

namespace platform::engine {

const std::vector<PlatformEvent>& HeadlessEventPump::Poll() {
    events_.clear();
    if (input_ != nullptr) input_->BeginTick();
    if (quitRequested_.exchange(false)) events_.push_back({PlatformEventType::Quit});
    return events_;
}

}  // namespace platform::engine
