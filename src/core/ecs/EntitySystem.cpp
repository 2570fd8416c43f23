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
    EntityWorld& world = World();
    const float deltaTime = subscribeSimTime_ ? world.SimDelta() : world.ViewDelta();
    const Bag<Entity*>& entities = world.EntityManager().ActiveEntities();
    // Entities made during this pass join the end of the table: passes that
    // start later see them. Nothing leaves the table while an update runs.
    const int count = entities.Count();
    for (int i = 0; i < count; ++i) {
        Entity& entity = *entities[i];
        if (entity.DeletingState() || !aspect_.Interests(entity.ComponentKinds())) continue;
        Process(entity, deltaTime);
    }
}

}  // namespace core
