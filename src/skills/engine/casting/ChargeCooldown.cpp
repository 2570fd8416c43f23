/*
 * Keeps a charge count and a queue of recharge timers, of which only the one moved out of the
 * queue advances. Start takes a charge and queues a timer; Update picks the next timer, applies
 * pending adjustments, advances it and returns a charge when it ends.
 */
#include "skills/engine/casting/ChargeCooldown.h"

#include <algorithm>
#include <string>

#include "core/DLog.h"

namespace skills {

ChargeCooldown::ChargeCooldown(float duration, int32_t max_charge)
    : max_charge(max_charge), duration(duration), currentCharge(max_charge) {}

void ChargeCooldown::Start() {
    currentCharge -= 1;
    core::DLog::Log("Current charge: " + std::to_string(currentCharge));
    TimeCooldown recharge(duration);
    recharge.Start();
    timeCooldowns.push_back(recharge);
}

float ChargeCooldown::RemainingPercentage() const { return timeCooldown ? timeCooldown->RemainingPercentage() : 0.0f; }

float ChargeCooldown::Remaining() const { return timeCooldown ? timeCooldown->Remaining() : 0.0f; }

void ChargeCooldown::Update(float dt) {
    // With two recharges queued, the second keeps its full time until the first has ended and a
    // later update takes it out.
    if (!timeCooldown && !timeCooldowns.empty()) {
        timeCooldown = timeCooldowns.front();
        timeCooldowns.pop_front();
    }
    // When idle, a raw adjustment is discarded, but a ratio stays pending for the next recharge.
    if (!timeCooldown) {
        adjustRaw = false;
        return;
    }
    if (adjust) {
        adjust = false;
        timeCooldown->AdjustRemainingWithRatio(ratio);
    }
    if (adjustRaw) {
        adjustRaw = false;
        timeCooldown->AdjustRemainingWithRawValue(rawValue);
    }
    // An adjustment may already have used up the time; the charge then comes back in this same
    // update.
    if (timeCooldown->Remaining() > 0.0f) timeCooldown->Update(dt);
    if (timeCooldown->Remaining() <= 0.0f) {
        timeCooldown.reset();
        // The cap matters after Reset, which fills the count while a running recharge goes on.
        currentCharge = std::min(currentCharge + 1, max_charge);
    }
}

void ChargeCooldown::Reset() {
    currentCharge = max_charge;
    timeCooldowns.clear();
}

void ChargeCooldown::ConsumeAllCharges() {
    // Copied first because Start lowers the count the loop would otherwise test.
    const int32_t charges = currentCharge;
    for (int32_t i = 0; i < charges; ++i) Start();
}

void ChargeCooldown::AdjustRemainingWithRatio(float value) {
    // Only stored here, so a second call before the next update replaces the first value.
    adjust = true;
    ratio = value;
}

void ChargeCooldown::AdjustRemainingWithRawValue(float value) {
    adjustRaw = true;
    rawValue = value;
}

void ChargeCooldown::AdjustDurationWithRatio(float value) {
    for (TimeCooldown& waiting : timeCooldowns) waiting.AdjustDurationWithRatio(value);
}

}  // namespace skills
