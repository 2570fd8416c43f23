/*
 * Decides whether a skill can be cast and passes cooldown changes on to the concrete cooldown
 * behind the shared pointer. The constructor checks the pointers once, and the other methods
 * dereference them without testing again. Adjustments and time queries share one helper that finds
 * the concrete kind by dynamic_cast, while using up charges runs its own test.
 */
#include "skills/engine/casting/SkillCastingRequirement.h"

#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "skills/engine/casting/AncientChargeCooldown.h"
#include "skills/engine/casting/ChargeCooldown.h"
#include "skills/engine/casting/Character2Skill1Cooldown.h"
#include "skills/engine/casting/TimeCooldown.h"

namespace skills {

namespace {

// Calls action on the cooldown when it is of one of the three timed kinds,
// tested in the order time, charge, ancient charge.
template <class Action>
void WithTimedCooldown(Cooldown& cooldown, Action&& action) {
    if (auto* time = dynamic_cast<TimeCooldown*>(&cooldown)) {
        action(*time);
    } else if (auto* charge = dynamic_cast<ChargeCooldown*>(&cooldown)) {
        action(*charge);
    } else if (auto* ancient = dynamic_cast<AncientChargeCooldown*>(&cooldown)) {
        action(*ancient);
    }
}

}  // namespace

// plainTimer is read from the member cooldown, which must stay declared before it because members
// initialise in declaration order. A null cooldown casts to null, so the check in the body still
// gets to report it.
SkillCastingRequirement::SkillCastingRequirement(std::shared_ptr<Cooldown> cooldown, Conditions conditions)
    : cooldown(std::move(cooldown)),
      plainTimer(dynamic_cast<TimeCooldown*>(this->cooldown.get())),
      conditions(std::move(conditions)) {
    // this-> matters here: the parameter of the same name has been moved from and is empty.
    core::NotNullReference::Check(this->cooldown, "Cooldown param");
    for (const auto& condition : this->conditions) {
        core::NotNullReference::Check(condition, "Conditions param");
    }
}

bool SkillCastingRequirement::IsCastable() const {
    if (!enabled) return false;
    for (const auto& condition : conditions) {
        if (!condition->IsMeet()) return false;
    }
    return cooldown->IsComplete();
}

// Doesn't look at enabled, so a disabled skill that is otherwise ready gives "Unknown".
std::string SkillCastingRequirement::Reasons() const {
    if (!cooldown->IsComplete()) return "Not yet cooled down";
    for (const auto& condition : conditions) {
        if (!condition->IsMeet()) return condition->Reason();
    }
    return "Unknown";
}

void SkillCastingRequirement::AdjustRemainingOfTimeCooldownByRatio(float value) {
    WithTimedCooldown(*cooldown, [&](auto& timed) { timed.AdjustRemainingWithRatio(value); });
}

void SkillCastingRequirement::AdjustRemainingOfTimeCooldownByRawValue(float value) {
    WithTimedCooldown(*cooldown, [&](auto& timed) { timed.AdjustRemainingWithRawValue(value); });
}

void SkillCastingRequirement::AdjustDurationOfTimeCooldownByRatio(float newValue) {
    // On a plain timer of 10 with 4 remaining, 0.5 makes the duration 5 and leaves 4 to wait; the
    // next Start waits 5.
    WithTimedCooldown(*cooldown, [&](auto& timed) { timed.AdjustDurationWithRatio(newValue); });
}

void SkillCastingRequirement::ConsumeAllCharges() {
    if (auto* hero2 = dynamic_cast<Character2Skill1Cooldown*>(cooldown.get())) {
        hero2->ConsumeAllCharges();
    } else if (auto* charge = dynamic_cast<ChargeCooldown*>(cooldown.get())) {
        charge->ConsumeAllCharges();
    }
}

float SkillCastingRequirement::GetRemaining() const {
    // Stays 0 when no kind matches, since the lambda is then never called.
    float remaining = 0.0f;
    WithTimedCooldown(*cooldown, [&](auto& timed) { remaining = timed.Remaining(); });
    return remaining;
}

float SkillCastingRequirement::GetDuration() const {
    float duration = 0.0f;
    WithTimedCooldown(*cooldown, [&](auto& timed) { duration = timed.Duration(); });
    return duration;
}

}  // namespace skills
