/*
 * Decides whether a fighter's controls count at this moment; a missing status component or skill
 * state means no.
 */
#include "battle/input/FighterSkillLookup.h"

#include "battle/damage/CharacterStatus.h"
#include "core/ecs/Entity.h"
#include "skills/engine/CharacterStateMethods.h"

namespace battle {

bool IsAvailableInputMove(const core::Entity& entity, const FighterSkillLookup& skills) {
    const auto* status = entity.GetComponent<CharacterStatusComponent>();
    if (!status) return false;
    const auto state = skills.SkillCharacterState(entity);
    if (!state) return false;
    // The component can exist without a current status, so the pointer is tested before it is
    // used.
    return status->CurStatus && status->CurStatus->CharacterStatus() == Status::Default &&
           !skills::CharacterStateMethods::IsInputBlocked(*state);
}

}  // namespace battle
