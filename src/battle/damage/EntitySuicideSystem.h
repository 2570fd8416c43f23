#pragma once

#include "battle/damage/HealthComponent.h"
#include "core/ecs/EntitySystem.h"

namespace battle {

// Counts down the life time of entities that must disappear after a while
// (summons) and marks them for removal without a corpse when it runs out;
// the death system takes them over in the same step.
class EntitySuicideSystem final : public core::ComponentProcessingSystem<EntitySuicideSystem, HealthComponent> {
public:
    explicit EntitySuicideSystem(bool subscribeSimTime) : ComponentProcessingSystem(subscribeSimTime) {}

    using ComponentProcessingSystem::Process;
    void Process(core::Entity& entity, HealthComponent& health, float deltaTime);
};

}  // namespace battle
