/*
 * Answers skill lookups from maps that tests fill by entity id.
 */
#include "support/battle/FakeFighterSkills.h"

#include "core/Errors.h"
#include "core/ecs/Entity.h"

namespace test_support {

std::string FakeFighterSkills::GetSkillId(const core::Entity& entity, int32_t skillOrder) const {
    // Checked before the slots, so a failing fighter throws even for a slot that was set. Being in
    // the map is what counts, not the stored value.
    if (failing_.count(entity.Id())) throw core::ArgumentError("No such skill slot");
    const auto found = slots_.find({entity.Id(), skillOrder});
    return found == slots_.end() ? std::string() : found->second;
}

std::optional<FakeFighterSkills::CharacterState> FakeFighterSkills::SkillCharacterState(const core::Entity& entity) const {
    const auto found = states_.find(entity.Id());
    if (found == states_.end()) return std::nullopt;
    return found->second;
}

}  // namespace test_support
