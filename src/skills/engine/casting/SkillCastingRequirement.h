#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/memory/ObjectList.h"
#include "skills/engine/casting/Condition.h"
#include "skills/engine/casting/Cooldown.h"
#include "skills/engine/casting/TimeCooldown.h"

namespace skills {

// What a fighter checks before it casts a skill id: a cooldown, conditions
// tested in order, and an enabled flag.
class SkillCastingRequirement {
public:
    // In size-class blocks ended fighters' lists left: monsters come by the
    // wave, each with a requirement per skill.
    using Conditions = platform::memory::ObjectList<std::unique_ptr<Condition>>;

    // A missing cooldown fails with "Cooldown param is null".
    SkillCastingRequirement(std::shared_ptr<Cooldown> cooldown, Conditions conditions);

    // Advances the cooldown. Inline, with the plain timer of most skills
    // called directly: every fighter runs it for each of its skills every
    // battle tick.
    void Update(float dt) {
        if (plainTimer) {
            plainTimer->Update(dt);
        } else {
            cooldown->Update(dt);
        }
    }
    bool IsEnabled() const { return enabled; }
    void SetEnable(bool isEnabled) { enabled = isEnabled; }
    // Enabled, every condition met (the first failing one ends the test),
    // and the cooldown complete.
    bool IsCastable() const;
    // "Not yet cooled down" while the cooldown runs; else the reason of the
    // first unmet condition; else "Unknown".
    std::string Reasons() const;
    void StartCooldown() { cooldown->Start(); }
    void ResetCooldown() { cooldown->Reset(); }

    // The adjustments reach the time, charge and ancient-charge cooldowns;
    // other kinds are left unchanged.
    void AdjustRemainingOfTimeCooldownByRatio(float value);
    void AdjustRemainingOfTimeCooldownByRawValue(float value);
    void AdjustDurationOfTimeCooldownByRatio(float newValue);
    // Charge and hero-2 charge cooldowns lose every charge.
    void ConsumeAllCharges();
    // Of a time, charge or ancient-charge cooldown; 0 for other kinds.
    float GetRemaining() const;
    float GetDuration() const;

private:
    // Shared with the fighter's cooldown collection, which serves it by skill id.
    std::shared_ptr<Cooldown> cooldown;
    // The cooldown when it is a plain timer, else null.
    TimeCooldown* plainTimer;
    Conditions conditions;
    bool enabled = true;
};

}  // namespace skills
