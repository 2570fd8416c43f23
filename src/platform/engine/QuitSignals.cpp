/*
 * Turns SIGTERM and SIGINT into a Quit event: the handler only sets an atomic flag, and the next
 * Poll takes it.
 */
#include "platform/engine/QuitSignals.h"

#include <SDL.h>

#include <atomic>

namespace platform::engine {
namespace {

std::atomic<bool> quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler sets the flag");

extern "C" void OnQuitSignal(int) { quitRequested = true; }

void Take(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, &previous);
}

}  // namespace

QuitSignals::QuitSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Cleared before the handlers go in, so a signal arriving just after is not wiped out.
    quitRequested = false;
    Take(SIGTERM, previousTerminate_);
    Take(SIGINT, previousInterrupt_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

// Reads and clears in one step, so several signals between two polls give one Quit.
bool QuitSignals::TakeRequest() { return quitRequested.exchange(false); }

QuitSignalPump::QuitSignalPump(std::unique_ptr<EventPump> events, QuitSignals& signals)
    : events_(std::move(events)), signals_(signals) {}

const std::vector<PlatformEvent>& QuitSignalPump::Poll() {
    // Copied because the inner pump's list is const; the result is overwritten by the next Poll.
    polled_ = events_->Poll();
    if (signals_.TakeRequest()) polled_.push_back({PlatformEventType::Quit});
    return polled_;
}

}  // namespace platform::engine
