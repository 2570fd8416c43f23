#pragma once

#include <functional>

namespace core {

// A one-shot timed call: time is fed in with OnElapsed, and the first time
// the total reaches timeToOccur the action runs, once. With timeToOccur at or
// below 0 the first call runs it, even OnElapsed(0).
class TimelineEvent {
public:
    TimelineEvent(float timeToOccur, std::function<void()> action)
        : timeToOccur_(timeToOccur), action_(std::move(action)) {}

    void OnElapsed(float seconds);

    bool IsOccurred() const { return occurred_; }
    float Elapsed() const { return elapsed_; }
    float TimeToOccur() const { return timeToOccur_; }

private:
    float timeToOccur_;
    std::function<void()> action_;
    float elapsed_ = 0.0f;
    bool occurred_ = false;
};

}  // namespace core
