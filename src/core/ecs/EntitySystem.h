#pragma once

#include "core/ecs/Aspect.h"

namespace core {

class Entity;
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
// every entity of the aspect that is not being deleted, in the world's
// active-entity order, with the world's simulation step (subscribeSimTime
// true) or its view step. An exception from one entity ends the pass. A
// derived system may override Process() to gate the pass or add work after
// calling the base pass.
class EntityProcessingSystemWithTime : public EntitySystem {
public:
    EntityProcessingSystemWithTime(Aspect aspect, bool subscribeSimTime)
        : aspect_(aspect), subscribeSimTime_(subscribeSimTime) {}

    void Process() override;
    virtual void Process(Entity& entity, float deltaTime) = 0;

    const Aspect& GetAspect() const { return aspect_; }
    bool SubscribeSimTime() const { return subscribeSimTime_; }

private:
    Aspect aspect_;
    bool subscribeSimTime_;
};

}  // namespace core
