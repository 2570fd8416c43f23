#pragma once

#include <cstdint>

#include "core/ecs/Aspect.h"
#include "core/ecs/ComponentType.h"
#include "core/ecs/Entity.h"
#include "core/ecs/ProcessingList.h"

namespace core {

class EntityWorld;

// A system of an entity world. The world's system manager owns it, gives it
// the world, and calls Process() once per update of its loop while
// enableUpdate is true.
class EntitySystem {
public:
    virtual ~EntitySystem() = default;

    // One pass of the system.
    virtual void Process() = 0;
    // Called for every entity that leaves the world, before its components go.
    virtual void OnRemoved(Entity& entity) {}

    // While false the world skips the system.
    bool enableUpdate = true;

    // The world the system was registered in; throws InvalidOperationError
    // before that.
    EntityWorld& World() const;

private:
    friend class SystemManager;
    EntityWorld* world_ = nullptr;
};

// Base of systems that work on the world as a whole rather than entity by
// entity: Process(deltaTime) gets the world's simulation step in seconds.
class EntitySystemWithTime : public EntitySystem {
public:
    void Process() override;
    virtual void Process(float deltaTime) = 0;
};

// Base of per-entity systems. A pass calls Process(entity, deltaTime) for
// every entity of the aspect that is not being deleted, in ascending id order
// (the order the entities were made), with the world's simulation step
// (subscribeSimTime true) or its view step. An exception from one entity ends
// the pass. A derived system may override Process() to gate the pass or add
// work after calling the base pass.
//
// The system keeps the list of the entities its aspect accepts; the world
// updates it as components are added and entities leave, so a pass never
// looks at the entities of other systems.
class EntityProcessingSystemWithTime : public EntitySystem {
public:
    EntityProcessingSystemWithTime(Aspect aspect, bool subscribeSimTime)
        : aspect_(aspect), subscribeSimTime_(subscribeSimTime) {}

    void Process() override;
    virtual void Process(Entity& entity, float deltaTime) = 0;

    const Aspect& GetAspect() const { return aspect_; }
    bool SubscribeSimTime() const { return subscribeSimTime_; }

protected:
    // One pass: calls perEntity(entity, deltaTime) as the class comment says.
    template <class PerEntity>
    void ProcessEntities(PerEntity&& perEntity) {
        const float deltaTime = PassDelta();
        entities_.ForEach(NextEntityId(), [&](Entity& entity) { perEntity(entity, deltaTime); });
    }

private:
    friend class EntityManager;
    friend class SystemManager;

    float PassDelta() const;
    // Entities with this id or above were made after the pass started.
    int32_t NextEntityId() const;
    // Lists the entity (new to the world or to the system) when the aspect
    // accepts it.
    void Admit(Entity& entity);
    // Lists or unlists the entity after its component kinds changed from
    // kindsBefore.
    void KindsChanged(Entity& entity, const ComponentMask& kindsBefore);

    Aspect aspect_;
    bool subscribeSimTime_;
    ProcessingList entities_;
};

// A processing system whose pass calls the derived Process(entity, deltaTime)
// directly instead of through the vtable, so the compiler can inline it into
// the loop: one virtual call per pass rather than one per entity. Derive as
//   class MoveSystem final : public InlineEntityProcessingSystem<MoveSystem>
template <class Derived>
class InlineEntityProcessingSystem : public EntityProcessingSystemWithTime {
public:
    using EntityProcessingSystemWithTime::EntityProcessingSystemWithTime;
    using EntityProcessingSystemWithTime::Process;

    void Process() override {
        ProcessEntities([this](Entity& entity, float deltaTime) {
            static_cast<Derived*>(this)->Derived::Process(entity, deltaTime);
        });
    }
};

}  // namespace core
