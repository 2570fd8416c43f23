#include "core/ecs/EntitySystem.h"

#include "core/Errors.h"
#include "core/ecs/EntityWorld.h"

namespace core {

EntityWorld& EntitySystem::World() const {
    if (!world_) throw InvalidOperationError("The entity system is not registered in a world");
    return *world_;
}

void EntitySystemWithTime::Process() { Process(World().SimDelta()); }

void EntityProcessingSystemWithTime::Process() {
    ProcessEntities<0>([this](Entity& entity, IComponent* const*, float deltaTime) { Process(entity, deltaTime); });
}

float EntityProcessingSystemWithTime::PassDelta() const {
    const EntityWorld& world = World();
    return subscribeSimTime_ ? world.SimDelta() : world.ViewDelta();
}

const EntityManager& EntityProcessingSystemWithTime::Entities() const { return World().EntityManager(); }

void EntityProcessingSystemWithTime::Admit(Entity& entity) {
    if (aspect_.Interests(entity.ComponentKinds())) entities_.Insert(entity);
}

void EntityProcessingSystemWithTime::KindsChanged(Entity& entity, const ComponentMask& kindsBefore) {
    const bool wanted = aspect_.Interests(entity.ComponentKinds());
    if (wanted == aspect_.Interests(kindsBefore)) return;
    if (wanted) {
        entities_.Insert(entity);
    } else {
        entities_.Erase(entity);
    }
}

void EntityProcessingSystemWithTime::Unlist(const Entity& entity) {
    // Only a system whose aspect accepts the entity lists it.
    if (aspect_.Interests(entity.ComponentKinds())) entities_.Erase(entity);
}

void EntityProcessingSystemWithTime::DeletingStateChanged(const Entity& entity) {
    if (aspect_.Interests(entity.ComponentKinds())) entities_.DeletingStateChanged(entity);
}

}  // namespace core
