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

void EntityProcessingSystemWithTime::KindGained(Entity& entity, int kind) {
    // A gained kind never makes an aspect refuse an entity, so the entity is
    // new to the system when the aspect accepts it now and did not without
    // the kind: never when it requires the kind, else only when the kind is
    // the one of its alternatives the entity carries.
    const ComponentMask& kinds = entity.ComponentKinds();
    if (!aspect_.Interests(kinds)) return;
    const auto bit = static_cast<std::size_t>(kind);
    if (!aspect_.Required().test(bit) && aspect_.Interests(ComponentMask(kinds).reset(bit))) return;
    entities_.Insert(entity);
}

void EntityProcessingSystemWithTime::KindLost(const Entity& entity) {
    // A lost kind never makes an aspect accept an entity; erasing one the
    // system does not list does nothing.
    if (!aspect_.Interests(entity.ComponentKinds())) entities_.Erase(entity);
}

void EntityProcessingSystemWithTime::Unlist(const Entity& entity) {
    // Only a system whose aspect accepts the entity lists it.
    if (aspect_.Interests(entity.ComponentKinds())) entities_.Erase(entity);
}

void EntityProcessingSystemWithTime::DeletingStateChanged(const Entity& entity) {
    if (aspect_.Interests(entity.ComponentKinds())) entities_.DeletingStateChanged(entity);
}

}  // namespace core
