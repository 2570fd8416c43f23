/*
 * Ticks the countdown of living, suicideable entities and marks them for an InstantKill death once
 * it reaches zero.
 */
#include "battle/damage/EntitySuicideSystem.h"

namespace battle {

void EntitySuicideSystem::Process(core::Entity&, HealthComponent& health, float deltaTime) {
    if (!health.IsAlive() || !health.IsSuicideable()) return;
    health.UpdateSuicideCountdown(deltaTime);
    if (health.SuicideCountdown() <= 0.0f) health.ChangeToDeath(DeathReason::InstantKill);
}

}  // namespace battle
