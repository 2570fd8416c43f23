#pragma once

#include "skills/heroes/Character2/AirCastingAnimation.h"
#include "skills/kinds/DefaultRangerSkill.h"

namespace skills::Character2 {

// Hero 2's ranged skill with its own animation in the air, aimed from where
// the hero stood and faced when casting; its dashes ignore the least speed
// in the air, and it may be cut short while channelled.
class Character2Skill4 final : public DefaultRangerSkill {
public:
    using Info = AirCastingInfo;

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Character2Skill4(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    bool IsInterruptibleWhileChanneling() const override { return true; }
    bool IgnoreMinSpeedOnAirForDashes() const override { return true; }
    void PlayAnimation() override;
    CharacterPositionAndFacingDirection SelectCharacterPositionAndFacingDirection() override {
        return CharacterPositionAndFacingDirection::CastingMoment;
    }

    const Info& SkillInfo() const { return info; }

private:
    Info info;
};

}  // namespace skills::Character2
