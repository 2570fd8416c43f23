/*
 * Fills and reads the id-to-cooldown map; an add checks both arguments before touching the map, so
 * a failed one leaves it as it was.
 */
#include "skills/engine/casting/CooldownsCollection.h"

#include "core/Errors.h"
#include "core/NotNullReference.h"

namespace skills {

void CooldownsCollection::AddCooldown(const std::string& skillId, std::shared_ptr<Cooldown> cd) {
    if (skillId.empty()) throw core::NullReferenceError("SkillId is null");
    core::NotNullReference::Check(cd, "Cooldown");
    cooldownBySkillId[skillId] = std::move(cd);
}

bool CooldownsCollection::TryGetCooldown(const std::string& skillId, std::shared_ptr<Cooldown>& cd) const {
    const auto found = cooldownBySkillId.find(skillId);
    if (found == cooldownBySkillId.end()) {
        // Cleared on a miss, so a caller reusing cd doesn't keep an earlier result.
        cd = nullptr;
        return false;
    }
    cd = found->second;
    return true;
}

}  // namespace skills
