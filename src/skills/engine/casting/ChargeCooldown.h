#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "skills/engine/casting/Cooldown.h"
#include "skills/engine/casting/TimeCooldown.h"

namespace skills {

// Charges that come back one after another: every cast uses one and queues a
// recharge; the queued recharges run one at a time, each starting in the tick
// after the previous one ended, and at most one charge comes back per tick.
class ChargeCooldown : public Cooldown {
public:
    ChargeCooldown(float duration, int32_t max_charge);

    void Start() override;
    // Of the running recharge; 0 when none runs.
    float RemainingPercentage() const override;
    float Remaining() const override;
    float Duration() const override { return duration; }
    bool IsComplete() const override { return currentCharge > 0; }
    void Update(float dt) override;
    // Full charges and no waiting recharge; one already running goes on, but
    // the count never rises above the maximum.
    void Reset() override;

    int32_t CurrentCharge() const { return currentCharge; }
    // One Start per charge held at the call.
    void ConsumeAllCharges();
    // Applied to the running recharge at the next update.
    void AdjustRemainingWithRatio(float value);
    // Applied to the running recharge at the next update; dropped when no
    // recharge runs or waits then.
    void AdjustRemainingWithRawValue(float value);
    // Every waiting recharge's duration times max(0, value); the running one
    // and later ones keep theirs.
    void AdjustDurationWithRatio(float value);

private:
    int32_t max_charge;
    float duration;
    int32_t currentCharge;
    std::optional<TimeCooldown> timeCooldown;
    std::deque<TimeCooldown> timeCooldowns;
    bool adjust = false;
    float ratio = 0.0f;
    bool adjustRaw = false;
    float rawValue = 0.0f;
};

}  // namespace skills
