#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/scene/Component.h"
#include "platform/tween/KeyframeCurve.h"
#include "platform/ui/UiEvent.h"

namespace platform::tween {

// A component that moves one property of its object from a start to an end
// value over a duration, shaped by a curve. Subclasses say what the eased
// share of the way means (a position, an alpha, ...). A tween runs while it
// is enabled: playing enables it, and a tween played Once disables itself
// when it reaches its end. It follows unscaled tick time unless it opts into
// the game's scaled time.
class Tweener : public engine::Component {
public:
    enum class Style { Once, Loop, PingPong };

    // Seconds of waiting before each play starts moving.
    float delay = 0.0f;
    // Seconds from start to end; 0 reaches the end in the first tick.
    float duration = 1.0f;
    Style style = Style::Once;
    KeyframeCurve curve = KeyframeCurve::Linear();
    // PlayTween plays the tweens of one group together.
    int tweenGroup = 0;
    bool ignoreTimeScale = true;

    // Called once per play, in the tick the tween reaches its end (the start,
    // when played in reverse), after the final sample. Only Once tweens end.
    uint64_t AddOnFinished(std::function<void()> callback) { return onFinished_.Add(std::move(callback)); }
    void RemoveOnFinished(uint64_t token) { onFinished_.Remove(token); }
    void ClearOnFinished() { onFinished_.Clear(); }

    // Back to the start of the current direction, sampled at once; the delay
    // waits again.
    void ResetToBeginning();
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Enables the tween and sets its direction; a tween that had ended starts
    // again from the other end.
    void Play(bool forward);
    // Sets the property at that share of the way (before the curve).
    void Sample(float factor, bool isFinished);
    // Jumps to the end of the current direction, sampled, with the finish
    // callbacks of a Once tween.
    void Finish();

    // The share of the way, 0 at the start and 1 at the end.
    float Factor() const { return factor_; }
    bool IsForward() const { return forward_; }

    // Moves the tween on by that much time: what Update does with the tick's
    // unscaled or scaled length.
    void Advance(float deltaTime);

protected:
    // The property at that eased share of the way (the curve's value, which
    // may leave [0, 1]).
    virtual void OnSample(float eased, bool isFinished) = 0;

    void Update(float deltaTime) override;

private:
    void End();

    ui::UiEvent<> onFinished_;
    float factor_ = 0.0f;
    float delayLeft_ = 0.0f;
    bool forward_ = true;
    bool started_ = false;  // the delay of this play was set
};

}  // namespace platform::tween
