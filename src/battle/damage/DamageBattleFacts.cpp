/*
 * Answers what skills ask about the battle, looking up the hero and the damage system anew on each
 * call, so no pointer to either is kept.
 */
#include "battle/damage/DamageBattleFacts.h"

#include <utility>

#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/damage/HealthComponent.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/SystemManager.h"

namespace battle {

bool DamageBattleFacts::IsMainCharacterAlive() {
    auto* hero = dungeonBlackBoard.GetEntry<core::Entity*>(DungeonBlackBoardName::MAIN_CHARACTER);
    if (!hero || hero->DeletingState()) return false;
    // A missing health or status component does not count against the hero; only one that reports
    // death does.
    if (const auto* health = hero->GetComponent<HealthComponent>(); health && !health->IsAlive()) return false;
    const auto* status = hero->GetComponent<CharacterStatusComponent>();
    return !status || !status->CurStatus || status->CurStatus->CharacterStatus() != Status::Death;
}

DamageCalculationSystem& DamageBattleFacts::Damage() const {
    auto* damage = systems.GetSystem<DamageCalculationSystem>();
    if (!damage) throw core::InvalidOperationError("The battle has no damage system");
    return *damage;
}

core::ListenerHandle DamageBattleFacts::ListenToEntityDeathByAttacker(DeathByAttackerListener listener) {
    return Damage().events.onEntityDeathByAttacker.Add(
        [listener = std::move(listener)](skills::Character* attacker, skills::Character* victim) {
            // The damage system passes null for a fighter without a skill character, and the
            // listener takes references, so such deaths are dropped here.
            if (attacker && victim) listener(*attacker, *victim);
        });
}

void DamageBattleFacts::UnListenToEntityDeathByAttacker(core::ListenerHandle handle) {
    // The handle must come from ListenToEntityDeathByAttacker, which adds to this same event.
    Damage().events.onEntityDeathByAttacker.Remove(handle);
}

}  // namespace battle
