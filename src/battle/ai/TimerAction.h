#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace battle {

// A timer that runs its action once. In time mode it counts down seconds by
// each update's delta; in frame mode (TimerFrame) it counts updates. It fires
// on the update at which what is left reaches 0 or less, then is done.
class TimerAction {
public:
    TimerAction(float time, std::function<void()> action) : remaining_(time), action_(std::move(action)) {}
    static TimerAction TimerFrame(int32_t frame, std::function<void()> action) {
        TimerAction timer(static_cast<float>(frame), std::move(action));
        timer.countsFrames_ = true;
        return timer;
    }

    void Update(float deltaTime) {
        if (done_) return;
        remaining_ -= countsFrames_ ? 1.0f : deltaTime;
        if (remaining_ > 0.0f) return;
        done_ = true;
        if (action_) action_();
    }
    bool IsDone() const { return done_; }

private:
    float remaining_;
    std::function<void()> action_;
    bool countsFrames_ = false;
    bool done_ = false;
};

}  // namespace battle
