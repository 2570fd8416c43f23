#pragma once

#include <chrono>

namespace platform::engine {

// Real time that never jumps: seconds since the clock started.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;

    virtual double SecondsSinceStart() const = 0;
};

// The operating system's steady clock, started when this object is made.
class SystemMonotonicClock final : public MonotonicClock {
public:
    SystemMonotonicClock() : start_(std::chrono::steady_clock::now()) {}

    double SecondsSinceStart() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

// A monotonic clock that moves only when told: for tests, and for fast runs,
// where the loop advances it by each tick's length so real-time waits take
// the same number of ticks as in a normal run.
class ManualMonotonicClock final : public MonotonicClock {
public:
    double SecondsSinceStart() const override { return seconds_; }

    // Negative steps are ignored: the clock never goes back.
    void Advance(double seconds) {
        if (seconds > 0) seconds_ += seconds;
    }

private:
    double seconds_ = 0.0;
};

}  // namespace platform::engine
