#pragma once

#include <signal.h>
#include <memory>
#include <vector>

#include "platform/engine/EventPump.h"

namespace platform::engine {

// Takes SIGTERM and SIGINT for the game while it exists, so that the system
// asking the game to quit ends it the way closing its window does, save
// included. SDL is told to install no handlers of its own (its quit would only
// reach its own event queue). The previous handlers come back when it goes.
// One exists at a time; make it before SDL starts.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();

    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Whether a signal to quit arrived since the last call.
    bool TakeRequest();

private:
    struct sigaction previousTerminate_ {};
    struct sigaction previousInterrupt_ {};
};

// The events of another pump, with a Quit added once a signal to quit arrived.
class QuitSignalPump final : public EventPump {
public:
    // `signals` must outlive the pump.
    QuitSignalPump(std::unique_ptr<EventPump> events, QuitSignals& signals);

    const std::vector<PlatformEvent>& Poll() override;

private:
    std::unique_ptr<EventPump> events_;
    QuitSignals& signals_;
    std::vector<PlatformEvent> polled_;
};

}  // namespace platform::engine
