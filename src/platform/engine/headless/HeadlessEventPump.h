#pragma once

#include <atomic>
#include <vector>

#include "platform/engine/EventPump.h"

namespace platform::engine {

// The event source of runs without a display: nothing happens unless a quit
// is asked for, which the next Poll reports once.
class HeadlessEventPump final : public EventPump {
public:
    const std::vector<PlatformEvent>& Poll() override;

    // Safe from any thread.
    void RequestQuit() { quitRequested_ = true; }

private:
    std::atomic<bool> quitRequested_{false};
    std::vector<PlatformEvent> events_;
};

}  // namespace platform::engine
