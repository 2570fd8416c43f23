#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>

#include "core/ecs/Aspect.h"
#include "core/ecs/ComponentStorage.h"
#include "core/ecs/ComponentType.h"
#include "core/ecs/Entity.h"
#include "core/ecs/IComponent.h"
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
        : EntityProcessingSystemWithTime(aspect, subscribeSimTime, ProcessingList::kNoKind, 0) {}

    void Process() override;
    virtual void Process(Entity& entity, float deltaTime) = 0;

    const Aspect& GetAspect() const { return aspect_; }
    bool SubscribeSimTime() const { return subscribeSimTime_; }

protected:
    // The list of the system keeps, beside each entity, where its component
    // of the passed kind (a kind the aspect requires, of components of
    // passedSize bytes) sits in the kind's storage.
    EntityProcessingSystemWithTime(Aspect aspect, bool subscribeSimTime, int passedKind, uint32_t passedSize)
        : aspect_(aspect), subscribeSimTime_(subscribeSimTime), entities_(passedKind, passedSize) {}

    // One pass over the world's entities (Entities()): calls
    // perEntity(entity, passed, deltaTime) as the class comment says, with
    // the bytes from the first place of the passed kind's storage to the
    // entity's component of that kind; kPassesComponents tells whether the
    // system has one.
    template <bool kPassesComponents, class PerEntity>
    void ProcessEntities(EntityManager& entities, PerEntity&& perEntity) {
        const float deltaTime = PassDelta();
        if (!entities.updating_) [[unlikely]] entities.StartPassOutsideAnUpdate();
        entities_.ForEach<kPassesComponents>(entities.NextId(), [&](Entity& entity, uint32_t passed) {
            perEntity(entity, passed, deltaTime);
        });
    }
    EntityManager& Entities() const;
    // The place of slot 0's component of kind T in the world's storage.
    template <class T>
    static std::byte* FirstPlaceOf(const EntityManager& entities) {
        return entities.FirstPlaceOf<T>();
    }

private:
    friend class EntityManager;
    friend class SystemManager;

    float PassDelta() const;

    // The entity manager keeps the list up to date through these, for every
    // entity that is made, gains or loses a kind, or leaves; inline, as
    // churn calls them for every entity.

    // Lists the entity (new to the world or to the system) when the aspect
    // accepts it.
    void Admit(Entity& entity) {
        if (aspect_.Interests(entity.ComponentKinds())) entities_.Insert(entity);
    }
    // Lists the entity when gaining the kind, which the aspect names, made
    // the aspect accept it.
    void KindGained(Entity& entity, int kind) {
        // Most gained kinds leave the aspect refusing the entity: that case
        // is told without a call.
        if (aspect_.Interests(entity.ComponentKinds())) ListIfNew(entity, kind);
    }
    // Lists the entity, which the aspect accepts, unless it did without
    // the gained kind.
    [[gnu::noinline]] void ListIfNew(Entity& entity, int kind) {
        // A gained kind never makes an aspect refuse an entity, so the entity
        // is new to the system when the aspect did not accept it without the
        // kind: always when it requires the kind, else only when the kind is
        // the one of its alternatives the entity carries.
        const auto bit = static_cast<std::size_t>(kind);
        if (!aspect_.Required()[bit]) {
            ComponentMask without = entity.ComponentKinds();
            without[bit] = false;
            if (aspect_.Interests(without)) return;
        }
        entities_.Insert(entity);
    }
    // Unlists the entity when losing a kind the aspect names made the aspect
    // refuse it.
    void KindLost(const Entity& entity) {
        // A lost kind never makes an aspect accept an entity; erasing one the
        // system does not list does nothing.
        if (!aspect_.Interests(entity.ComponentKinds())) entities_.Erase(entity);
    }
    // Unlists the entity, which leaves the world. The list itself tells
    // whether it holds the entity, for less than asking the aspect.
    [[gnu::always_inline]] void Unlist(const Entity& entity) { entities_.Erase(entity); }
    // Has passes leave the listed entity out, or take it in again, as its
    // deleting state says.
    void DeletingStateChanged(const Entity& entity) { entities_.DeletingStateChanged(entity); }

    Aspect aspect_;
    bool subscribeSimTime_;
    ProcessingList entities_;
};

// A processing system over the entities that carry every one of Kinds. Its
// pass hands each entity's components to
//   Derived::Process(Entity& entity, Kinds&... components, float deltaTime)
// and calls it directly instead of through the vtable, so the compiler can
// inline it into the loop: one virtual call per pass rather than one per
// entity. The system's list tells where the component of the first kind sits
// in its storage, and the others sit at the same slot of theirs: no lookup.
// Derive as
//   class MoveSystem final : public ComponentProcessingSystem<MoveSystem, Position, Velocity>
template <class Derived, class... Kinds>
class ComponentProcessingSystem : public EntityProcessingSystemWithTime {
public:
    static_assert(sizeof...(Kinds) > 0, "a component processing system names the kinds it processes");

    explicit ComponentProcessingSystem(bool subscribeSimTime)
        : EntityProcessingSystemWithTime(Aspect::All<Kinds...>(), subscribeSimTime, ComponentTypeIndex<First>(),
                                         sizeof(First)) {}

    void Process() override {
        // A listed entity carries every kind, so while any is listed each
        // kind has its storage, whose places never move; a pass over an
        // empty list visits none.
        EntityManager& entities = this->Entities();
        const Places firstPlaces{FirstPlaceOf<Kinds>(entities)...};
        ProcessEntities<true>(entities, [this, &firstPlaces](Entity& entity, uint32_t passed, float deltaTime) {
            ProcessWith(entity, passed, firstPlaces, deltaTime, std::index_sequence_for<Kinds...>{});
        });
    }

    void Process(Entity& entity, float deltaTime) final {
        static_cast<Derived*>(this)->Derived::Process(entity, *entity.GetComponent<Kinds>()..., deltaTime);
    }

private:
    using First = std::tuple_element_t<0, std::tuple<Kinds...>>;
    using Places = std::array<std::byte*, sizeof...(Kinds)>;

    template <std::size_t... Index>
    void ProcessWith(Entity& entity, uint32_t passed, const Places& firstPlaces, float deltaTime, std::index_sequence<Index...>) {
        static_cast<Derived*>(this)->Derived::Process(entity, Beside<Index, Kinds>(passed, firstPlaces)..., deltaTime);
    }

    // The inverse of an odd number modulo 2^64: each Newton step doubles
    // the low bits that are right, from the three an odd number is right in.
    static constexpr uint64_t InverseOfOdd(uint64_t odd) {
        uint64_t inverse = odd;
        for (int step = 0; step < 5; ++step) inverse *= 2 - odd * inverse;
        return inverse;
    }

    // The entity's component of the kind at the index, at the slot of its
    // component of the first kind, which sits `passed` bytes from the first
    // kind's first place. Kinds of the same size sit as far from their own
    // first places, which an addressing mode adds for free. Otherwise the
    // offset, a whole number of first-kind components, becomes the kind's
    // with a shift and one multiplication: the odd part of a component's
    // size divides it exactly, which multiplying by its inverse does.
    template <std::size_t kIndex, class Kind>
    static Kind& Beside(uint32_t passed, const Places& firstPlaces) {
        uintptr_t offset = passed;
        if constexpr (sizeof(Kind) != sizeof(First)) {
            constexpr int kShift = std::countr_zero(sizeof(First));
            constexpr uint64_t kScale = InverseOfOdd(sizeof(First) >> kShift) * sizeof(Kind);
            static_assert(sizeof(uintptr_t) == sizeof(uint64_t));
            offset = (offset >> kShift) * kScale;
        }
        return *ComponentStorage<Kind>::At(firstPlaces[kIndex] + offset);
    }
};

}  // namespace core
