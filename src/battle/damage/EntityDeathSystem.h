#pragma once

#include <vector>

#include "battle/damage/CharacterStatus.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/EntitySystem.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace battle {

class CorpsePool;

// Finishes what the damage pipeline starts. An entity marked for death (by a
// hit, a suicide or a skill) enters its death status in the death system's
// next pass, normally the step it was marked in; when the status has run out
// its HUD goes, its body is kept as a corpse (killed normally, and its basic
// stats keep corpses) or its model is removed, and the entity leaves the
// world or, when its health says so, is only put into its deleting state. The
// boss's model is left to the dungeon.
//
// A request to clear the corpses turns every death running out meanwhile into
// one without a corpse and, after the pass, hands every kept body back to the
// monster pool or destroys it.
class EntityDeathSystem final
    : public core::ComponentProcessingSystem<EntityDeathSystem, CharacterStatusComponent, CharacterMediatorComponent> {
public:
    // corpsePool takes back pooled bodies when corpses are cleared; without
    // one every body is destroyed. It must outlive the system.
    explicit EntityDeathSystem(bool subscribeSimTime, CorpsePool* corpsePool = nullptr)
        : ComponentProcessingSystem(subscribeSimTime), corpsePool(corpsePool) {}

    void Process() override;
    using ComponentProcessingSystem::Process;
    void Process(core::Entity& entity, CharacterStatusComponent& status, CharacterMediatorComponent& mediator,
                 float deltaTime);

    void ClearAllCorpse() { isClearAllCoprse = true; }
    bool IsClearAllCorpsePending() const { return isClearAllCoprse; }
    // The kept bodies, oldest first (bodies destroyed elsewhere read as none).
    const std::vector<platform::engine::ObjectHandle>& Corpses() const { return corpses; }

private:
    // A fighter dying (its health names a reason) or dead.
    [[gnu::noinline]] void ProcessDeath(core::Entity& entity, CharacterStatusComponent& status,
                                        CharacterMediatorComponent& mediator);
    void EnterDeath(core::Entity& entity, CharacterStatusComponent& status, CharacterMediatorComponent& mediator);
    void Remove(core::Entity& entity, DeathStatus& death, CharacterMediatorComponent& mediator);
    void FlushCorpses();

    CorpsePool* corpsePool;
    std::vector<platform::engine::ObjectHandle> corpses;
    bool isClearAllCoprse = false;
};

}  // namespace battle
