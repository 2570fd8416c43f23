#pragma once

#include "skills/engine/casting/Cooldown.h"

namespace skills {

// A plain timer; complete once its remaining time is 0 or less. A new timer
// is complete.
class TimeCooldown final : public Cooldown {
public:
    explicit TimeCooldown(float duration) : duration(duration) {}

    void Start() override { remaining = duration; }
    float RemainingPercentage() const override;
    // May read below 0 after the tick that completes it, until the next Start.
    float Remaining() const override { return remaining; }
    float Duration() const override { return duration; }
    bool IsComplete() const override { return remaining <= 0.0f; }
    void Update(float dt) override {
        if (remaining > 0.0f) remaining -= dt;
    }
    void Reset() override { remaining = 0.0f; }

    // remaining times value clamped to [0, 1].
    void AdjustRemainingWithRatio(float value);
    // remaining plus value, clamped to [0, duration].
    void AdjustRemainingWithRawValue(float value);
    // duration times max(0, value); remaining unchanged.
    void AdjustDurationWithRatio(float value);

private:
    float duration;
    float remaining = 0.0f;
};

}  // namespace skills
