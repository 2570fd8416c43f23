#pragma once

#include <string>

#include "skills/engine/casting/AncientChargeContainer.h"
#include "skills/engine/casting/Cooldown.h"
#include "skills/engine/casting/TimeCooldown.h"

namespace skills {

// The cooldown of an ancient-relic skill: a timer, plus one charge used from
// the fighter's ancient charge store at every start. Whether a charge is left
// is the ancient condition's to test.
class AncientChargeCooldown : public Cooldown {
public:
    AncientChargeCooldown(std::string skillId, AncientChargeLookup findCharges, float cdDuration);

    void Start() override;
    float RemainingPercentage() const override { return timeCooldown.RemainingPercentage(); }
    float Remaining() const override { return timeCooldown.Remaining(); }
    float Duration() const override { return timeCooldown.Duration(); }
    bool IsComplete() const override { return timeCooldown.IsComplete(); }
    void Update(float dt) override { timeCooldown.Update(dt); }
    void Reset() override { timeCooldown.Reset(); }

    void AdjustRemainingWithRatio(float value) { timeCooldown.AdjustRemainingWithRatio(value); }
    void AdjustRemainingWithRawValue(float value) { timeCooldown.AdjustRemainingWithRawValue(value); }
    void AdjustDurationWithRatio(float value) { timeCooldown.AdjustDurationWithRatio(value); }

private:
    std::string skillId;
    AncientChargeLookup findCharges;
    TimeCooldown timeCooldown;
    // Found on first use and kept.
    AncientChargeContainer* charges = nullptr;
};

}  // namespace skills
