#pragma once

#include <atomic>
#include <vector>

#include "platform/engine/EventPump.h"

namespace platform::engine {

class Input;

// The event source of runs without a display: nothing happens unless a quit
// is asked for, which the next Poll reports once. Given an input, each Poll
// begins its tick (a script may then feed it).
class HeadlessEventPump final : public EventPump {
public:
    // The input, when given, must outlive the pump.
    explicit HeadlessEventPump(Input* input = nullptr) : input_(input) {}

    const std::vector<PlatformEvent>& Poll() override;

    // Safe from any thread.
    void RequestQuit() { quitRequested_ = true; }

private:
    Input* input_;
    std::atomic<bool> quitRequested_{false};
    std::vector<PlatformEvent> events_;
};

}  // namespace platform::engine
