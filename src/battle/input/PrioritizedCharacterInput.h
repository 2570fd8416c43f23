#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "battle/input/CharacterInput.h"

namespace battle {

// The input of a pet: skills with a priority pre-empt a cast of lower
// priority and whatever buttons are held; skills without one wait until no
// cast is being processed and no prioritized cast runs.
class PrioritizedCharacterInput final : public CharacterInput {
public:
    // Sets or replaces the skill's priority; a greater number is stronger.
    void AddPriority(const std::string& skillId, int32_t priority) { priorityBySkillId[skillId] = priority; }

    bool CastSkill(int32_t skillOrder, const std::string& skillId) override;
    // Ignored while a prioritized cast runs.
    void ReleaseCastSkill(int32_t skillOrder) override;
    void OnSkillCastingRequestConsumed() override;

    // "" when no cast is in use.
    const std::string& InUseSkillId() const { return inUseSkillId; }
    bool IsCastingPrioritized() const { return isCastingPrioritized; }

private:
    const int32_t* PriorityOf(const std::string& skillId) const;

    std::map<std::string, int32_t, std::less<>> priorityBySkillId;
    std::string inUseSkillId;
    bool isCastingPrioritized = false;
};

}  // namespace battle
