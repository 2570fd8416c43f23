#pragma once

#include "skills/heroes/Character2/AirCastingAnimation.h"
#include "skills/heroes/FrameOrderedModifierSelection.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Character2 {

// Hero 2's strike with its own animation in the air: its first damage frame
// knocks back with the first knockback, the later frames with the second.
// It may be cut short while channelled.
class Character2Skill3 final : public DefaultMeleeSkill {
public:
    using Info = AirCastingInfo;

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Character2Skill3(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    bool IsInterruptibleWhileChanneling() const override { return true; }
    // Until a second damage frame has hit, hits keep knockback 0; from then
    // on, knockback 1.
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;
    void PlayAnimation(skills::Character& caster) override;

    const Info& SkillInfo() const { return info; }

private:
    Info info;
    // The damage frames in the order of their first hit.
    FrameOrderedModifierSelection hitFrames;
};

}  // namespace skills::Character2
