/*
 * Looks cooldowns up by id without ever inserting one, and counts the running ones down by each
 * step's time.
 */
#include "battle/damage/SkillCooldownManager.h"

namespace battle {

float SkillCooldownManager::GetCooldown(int32_t id) const {
    const auto found = cooldowns_.find(id);
    return found == cooldowns_.end() ? 0.0f : static_cast<float>(found->second.currentCooldown);
}

void SkillCooldownManager::ResetCooldown(int32_t id) {
    if (const auto found = cooldowns_.find(id); found != cooldowns_.end()) {
        found->second.currentCooldown = found->second.originalCooldown;
    }
}

void SkillCooldownManager::Update(float deltaTime) {
    for (auto& [id, cooldown] : cooldowns_) {
        // Once at or below 0 a cooldown is left alone: 0.25 less a step of 0.5 stays at -0.25.
        if (cooldown.currentCooldown > 0.0) cooldown.currentCooldown -= deltaTime;
    }
}

}  // namespace battle
