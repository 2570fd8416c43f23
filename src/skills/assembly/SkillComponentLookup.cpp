/*
 * Answers questions about a fighter's skills by fetching its SkillComponent anew on each call and
 * keeping no state. A fighter without the component is an error when a skill id is asked for, but
 * a plain empty answer for the state and the character.
 */
#include "skills/assembly/SkillComponentLookup.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "skills/assembly/SkillComponent.h"

namespace skills {

std::string SkillComponentLookup::GetSkillId(const core::Entity& entity, int32_t skillOrder) const {
    const auto* skillComponent = entity.GetComponent<SkillComponent>();
    if (!skillComponent)
        throw core::InvalidOperationError(fmt::format("Fighter {0} has no skill component", entity.Id()));
    const EquippedSkills& slots = skillComponent->GetEquippedSkills();
    // Order 99 still reads the active slots and 100 the ancient ones; the order is passed on as it
    // is, not rebased to 0.
    return skillOrder > 99 ? slots.GetAncient(skillOrder).SkillId() : slots.GetActive(skillOrder).SkillId();
}

std::optional<Character::CharacterState> SkillComponentLookup::SkillCharacterState(const core::Entity& entity) const {
    const auto* skillComponent = entity.GetComponent<SkillComponent>();
    if (!skillComponent) return std::nullopt;
    return skillComponent->Character().State();
}

Character* SkillComponentLookup::CharacterOf(const core::Entity& entity) const {
    const auto* skillComponent = entity.GetComponent<SkillComponent>();
    // The component keeps ownership, so the pointer is good only as long as its character lives.
    return skillComponent ? &skillComponent->Character() : nullptr;
}

}  // namespace skills
