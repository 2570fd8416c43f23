/*
 * Arbitrates between a pet's casts: CastSkill compares a new skill with the one in use, and
 * OnSkillCastingRequestConsumed must be called to end a prioritized cast before skills without a
 * priority are accepted again.
 */
#include "battle/input/PrioritizedCharacterInput.h"

namespace battle {

bool PrioritizedCharacterInput::CastSkill(int32_t skillOrder, const std::string& skillId) {
    if (const int32_t* priority = PriorityOf(skillId)) {
        const int32_t* inUse = PriorityOf(inUseSkillId);
        // With 5 in use, another 5 is refused and a 7 goes through; refusing before anything
        // changes leaves the running cast and its buttons alone.
        if (inUse && *inUse >= *priority) return false;
        isCastingPrioritized = true;
        ReleaseAllSkillButtons();
    } else if (IsProcessingSkillCastingRequest() || isCastingPrioritized) {
        return false;
    }
    AcceptCast(skillOrder, skillId);
    inUseSkillId = skillId;
    return true;
}

void PrioritizedCharacterInput::ReleaseCastSkill(int32_t skillOrder) {
    if (isCastingPrioritized) return;
    CharacterInput::ReleaseCastSkill(skillOrder);
}

void PrioritizedCharacterInput::OnSkillCastingRequestConsumed() {
    isCastingPrioritized = false;
    processingSkillCastingRequestId = -1;
    inUseSkillId.clear();
}

const int32_t* PrioritizedCharacterInput::PriorityOf(const std::string& skillId) const {
    const auto found = priorityBySkillId.find(skillId);
    return found == priorityBySkillId.end() ? nullptr : &found->second;
}

}  // namespace battle
