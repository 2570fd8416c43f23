#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace battle {

// A timer that runs its action once. In time mode it counts down seconds by
// each update's delta and fires on the update at which what is left reaches
// 0 or less. In frame mode (TimerFrame) it counts updates and fires on
// update number frame + 1; a frame below 1 never fires. Reset() starts it
// again.
class TimerAction {
public:
    // Idle (done) until TimerFrame is called.
    TimerAction() = default;
    TimerAction(float time, std::function<void()> action)
        : time_(time), action_(std::move(action)), remaining_(time), done_(false) {}

    // Frame mode with the action; returns the timer itself.
    TimerAction& TimerFrame(int32_t frame, std::function<void()> action) {
        action_ = std::move(action);
        frame_ = frame;
        Reset();
        return *this;
    }

    void Reset() {
        remaining_ = time_;
        counted_ = 0;
        done_ = false;
    }

    void Update(float deltaTime) {
        if (done_) return;
        if (frame_ < 0) {
            remaining_ -= deltaTime;
            if (remaining_ <= 0.0f) Fire();
            return;
        }
        if (frame_ >= 1 && counted_ >= frame_) Fire();
        ++counted_;
    }
    bool IsDone() const { return done_; }

private:
    void Fire() {
        done_ = true;
        if (action_) action_();
    }

    float time_ = 0.0f;
    std::function<void()> action_;
    float remaining_ = 0.0f;
    bool done_ = true;
    // -1 in time mode.
    int32_t frame_ = -1;
    int32_t counted_ = 0;
};

}  // namespace battle
