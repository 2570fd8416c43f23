#pragma once

#include "battle/input/FighterSkillLookup.h"
#include "skills/assembly/FighterCharacterLookup.h"

namespace skills {

// The input's and the skill queries' view of a fighter's skills, answered
// from its SkillComponent.
class SkillComponentLookup final : public battle::FighterSkillLookup, public FighterCharacterLookup {
public:
    // Orders above 99 read the ancient slots, the others the active slots;
    // throws for a fighter without a skill component or without the slot.
    std::string GetSkillId(const core::Entity& entity, int32_t skillOrder) const override;
    std::optional<Character::CharacterState> SkillCharacterState(const core::Entity& entity) const override;
    Character* CharacterOf(const core::Entity& entity) const override;
};

}  // namespace skills
