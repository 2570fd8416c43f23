/*
 * Turns the steady clock's distance from the start point into fractional seconds.
 */
#include "platform/engine/MonotonicClock.h"

namespace platform::engine {

double SystemMonotonicClock::SecondsSinceStart() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace platform::engine
