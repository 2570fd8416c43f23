#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "skills/engine/Character.h"

namespace core {
class Entity;
}

namespace battle {

// What the input needs of a fighter's skills: the skill id in each slot and
// the state of its skill character. The battle's skill assembly answers it
// from the fighter's skill component.
class FighterSkillLookup {
public:
    virtual ~FighterSkillLookup() = default;

    // The id of the skill in slot skillOrder: the ancient slot skillOrder
    // when it is above 99, else the active slot. Empty when the slot holds
    // none; may throw when the fighter has no such slot.
    virtual std::string GetSkillId(const core::Entity& entity, int32_t skillOrder) const = 0;
    // The state of the fighter's skill character; none when the fighter has
    // no skill component.
    virtual std::optional<skills::Character::CharacterState> SkillCharacterState(const core::Entity& entity) const = 0;
};

// Whether the fighter may move and act on its controls: it has a status and
// skills, its status is the default one and its skill character is in no
// input-blocking state.
bool IsAvailableInputMove(const core::Entity& entity, const FighterSkillLookup& skills);

}  // namespace battle
