#pragma once

#include <memory>
#include <vector>

#include "battle/damage/DamageInfo.h"
#include "skills/heroes/FrameOrderedModifierSelection.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Character4 {

// The hero's melee skill: its modifier configurations are written in the
// order of its damage frames, and each damage frame applies only the status
// effect at its own position (with the ones of the same kind attached after
// it). Shock effects stay on every hit. It may be interrupted while
// channelling.
class Character4MeleeSkill : public DefaultMeleeSkill {
public:
    explicit Character4MeleeSkill(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    bool IsInterruptibleWhileChanneling() const override { return true; }
    // Notes the frame's position at its first launch, then launches.
    std::vector<std::shared_ptr<Projectile>> OnLaunchProjectiles(EventFrame& ef) override;
    // Leaves on the hit the records of the frame's position and the
    // white-listed kinds. A hit holding fewer records than the frame's
    // position is left as it is (logged once per cast).
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;

    const std::vector<const EventFrame*>& ProcessedEventFrames() const { return selection.ProcessedEventFrames(); }

private:
    FrameOrderedModifierSelection selection;
};

}  // namespace skills::Character4
