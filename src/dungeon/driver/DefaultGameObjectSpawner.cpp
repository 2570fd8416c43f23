/*
 * Passes a spawn request to the battle world as a signal and finishes the bookkeeping in a
 * callback. The ticket ties the two halves together: it is taken before the dispatch, travels in
 * the spawn info, and is marked once the callback receives the entity.
 */
#include "dungeon/driver/DefaultGameObjectSpawner.h"

#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "config/dungeon/raw/MonsterId.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/spawn/SpawnedMonsterList.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/memory/RecycledCallable.h"

namespace dungeon {

DefaultGameObjectSpawner::DefaultGameObjectSpawner(platform::inject::InjectionBinder& injectionBinder)
    : injectionBinder_(injectionBinder), spawnMonsterSignal_(*injectionBinder.Get<SpawnMonsterSignal>()) {}

platform::engine::SceneObject* DefaultGameObjectSpawner::SpawnCharacter() {
    throw core::InvalidOperationError("SpawnCharacter is not implemented");
}

platform::engine::SceneObject* DefaultGameObjectSpawner::SpawnMonster(const std::string&) {
    throw core::InvalidOperationError("SpawnMonster(id) is not implemented");
}

void DefaultGameObjectSpawner::SpawnMonster(const std::string& id, float spawnX, float spawnY,
                                            skills::SpawnSource spawnSource, OnSpawnSuccess onSpawnSuccess) {
    const auto list = injectionBinder_.Get<SpawnedMonsterList>();
    // Parsed before a ticket is taken, so a malformed id throws without using one up. "2_5_3"
    // gives group 2, sub-id 5 and level 3.
    const config::MonsterId monsterId(id);
    const int32_t ticket = list->ObtainTicket();
    MobSpawnInfo info({spawnX, spawnY, 0.0f}, monsterId.GroupId(), monsterId.SubId(), monsterId.Level(), ticket,
                      spawnSource);
    // The callback is copied into the signal's run and its command: in the
    // memory of an ended spawn's, as monsters spawn by the wave.
    auto spawned = [list, ticket, onSpawnSuccess = std::move(onSpawnSuccess)](core::Entity* entity) {
        // Without an entity the ticket stays unmarked and the caller is not told.
        if (!entity) return;
        list->MarkMonsterAsSpawned(ticket);
        const auto* health = entity->GetComponent<battle::HealthComponent>();
        // A monster without a health component is marked as not beatable.
        list->MarkMonsterBeatable(ticket, health && health->IsBeatable());
        if (onSpawnSuccess) {
            const auto* mediator = entity->GetComponent<battle::CharacterMediatorComponent>();
            // A monster without a mediator is still reported, with a null scene object, so the
            // caller must allow for null beside a valid ticket.
            onSpawnSuccess(mediator ? mediator->GetSceneObject() : nullptr, ticket);
        }
    };
    spawnMonsterSignal_.Dispatch(info, platform::memory::Recycled(std::move(spawned)));
}

}  // namespace dungeon
