/*
 * Ties a system's pass to its world: both the step length and the entity manager come through
 * World(), so an unregistered system throws before any entity is visited.
 */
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
    // False because systems built without a passed kind have no component offset to hand on; the
    // virtual Process looks components up itself.
    ProcessEntities<false>(Entities(), [this](Entity& entity, uint32_t, float deltaTime) { Process(entity, deltaTime); });
}

float EntityProcessingSystemWithTime::PassDelta() const {
    const EntityWorld& world = World();
    return subscribeSimTime_ ? world.SimDelta() : world.ViewDelta();
}

EntityManager& EntityProcessingSystemWithTime::Entities() const { return World().EntityManager(); }

}  // namespace core
