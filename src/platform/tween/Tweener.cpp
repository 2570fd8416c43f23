/*
 * Runs a tween's clock: each tick uses up the delay, moves a factor between 0 and 1 forwards or
 * backwards, and passes it through the curve to the subclass's OnSample. The style decides what
 * happens past an end: Once stops there and raises the finish callbacks, Loop wraps and PingPong
 * turns back.
 */
#include "platform/tween/Tweener.h"

#include <cmath>

#include "platform/engine/loop/MainLoop.h"

namespace platform::tween {

void Tweener::ResetToBeginning() {
    factor_ = forward_ ? 0.0f : 1.0f;
    delayLeft_ = delay;
    started_ = true;
    Sample(factor_, false);
}

void Tweener::Play(bool forward) {
    const bool atOtherEnd = forward ? factor_ >= 1.0f : factor_ <= 0.0f;
    // Only a Once tween already at its target restarts; one stopped at 0.4 and played in reverse
    // goes on from 0.4 to 0.
    if (style == Style::Once && atOtherEnd) factor_ = forward ? 0.0f : 1.0f;
    forward_ = forward;
    delayLeft_ = delay;
    started_ = true;
    SetEnabled(true);
}

void Tweener::Sample(float factor, bool isFinished) {
    const float clamped = factor < 0.0f ? 0.0f : (factor > 1.0f ? 1.0f : factor);
    OnSample(curve.Evaluate(clamped), isFinished);
}

void Tweener::Finish() {
    factor_ = forward_ ? 1.0f : 0.0f;
    Sample(factor_, true);
    if (style == Style::Once) End();
}

void Tweener::Update(float deltaTime) {
    Advance(ignoreTimeScale ? static_cast<float>(engine::MainLoop::kTickSeconds) : deltaTime);
}

void Tweener::Advance(float deltaTime) {
    if (!started_) {
        delayLeft_ = delay;
        started_ = true;
    }
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= deltaTime;
        if (delayLeft_ > 0.0f) return;
        // What the tick has left after the delay moves the tween: a delay of 0.5 with ticks of 0.2
        // gives the third tick 0.1 to move.
        deltaTime = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    const float step = duration > 0.0f ? deltaTime / duration : 1.0f;
    factor_ += forward_ ? step : -step;
    switch (style) {
        case Style::Once:
            if (forward_ ? factor_ >= 1.0f : factor_ <= 0.0f) {
                factor_ = forward_ ? 1.0f : 0.0f;
                Sample(factor_, true);
                End();
                return;
            }
            break;
        case Style::Loop:
            if (duration <= 0.0f) {
                factor_ = forward_ ? 1.0f : 0.0f;
            } else if (factor_ > 1.0f || factor_ < 0.0f) {
                // 1.25 wraps to 0.25, and -0.25 to 0.75.
                factor_ -= std::floor(factor_);
            }
            break;
        case Style::PingPong:
            if (duration <= 0.0f) {
                factor_ = forward_ ? 1.0f : 0.0f;
                forward_ = !forward_;
            } else {
                // Reflects until back in range, turning at each end: 2.5 becomes -0.5, then 0.5,
                // moving forwards again.
                while (factor_ > 1.0f || factor_ < 0.0f) {
                    factor_ = factor_ > 1.0f ? 2.0f - factor_ : -factor_;
                    forward_ = !forward_;
                }
            }
            break;
    }
    Sample(factor_, false);
}

void Tweener::End() {
    // Disabled before the callbacks run, so a callback that plays the tween again leaves it
    // enabled.
    SetEnabled(false);
    started_ = false;
    onFinished_.Raise();
}

}  // namespace platform::tween
