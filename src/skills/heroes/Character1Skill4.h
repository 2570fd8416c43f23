#pragma once

#include <memory>
#include <vector>

#include "skills/heroes/FrameOrderedModifierSelection.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills {

// Hero 1's melee skill whose damage frames each carry their own status
// effect: the n-th damage frame to launch applies the n-th status-effect
// record of its hits (with the later records of the same kind), nothing else.
class Character1Skill4 : public DefaultMeleeSkill {
public:
    explicit Character1Skill4(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // Remembers the frame's position at its first launch, then launches as
    // the melee skill does.
    std::vector<std::shared_ptr<Projectile>> OnLaunchProjectiles(EventFrame& ef) override;
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;

    const std::vector<const EventFrame*>& ProcessedEventFrames() const { return selection.ProcessedEventFrames(); }

private:
    FrameOrderedModifierSelection selection;
};

}  // namespace skills
