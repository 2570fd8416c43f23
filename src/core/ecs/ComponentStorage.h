#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "core/ecs/IComponent.h"
#include "core/ecs/PagedPlaces.h"

namespace core {

// The components of one kind for every entity of a world.
class ComponentStorageBase {
public:
    virtual ~ComponentStorageBase() = default;

    // Gives the table by slot a place for one more entity slot.
    virtual void AddSlot() = 0;
    // The entity's component, or null.
    virtual IComponent* FindComponent(uint32_t entitySlot) const = 0;
    // Destroys the entity's component; nothing when it has none.
    virtual void Remove(uint32_t entitySlot) = 0;
};

// Components of kind T live in pages of places laid out side by side, so a
// pass over one kind walks contiguous memory and a component never moves
// while its entity lives: pointers to it stay valid until the entity
// leaves the world. Beside the pages, a table by entity slot points at each
// entity's component, so a lookup is one load. The table has a place for
// every slot the manager has made: it is sized to them when the storage is
// made and grows with each new slot (AddSlot), so an entity's slot is always
// inside it. Freed places are reused before a new page is taken, so a world
// whose population has peaked allocates nothing more.
template <class T>
class ComponentStorage final : public ComponentStorageBase {
public:
    explicit ComponentStorage(std::size_t slots) : componentOfSlot_(slots, nullptr) {}
    ComponentStorage(const ComponentStorage&) = delete;
    ComponentStorage& operator=(const ComponentStorage&) = delete;

    ~ComponentStorage() override {
        for (T* component : componentOfSlot_) {
            if (component) component->~T();
        }
    }

    void AddSlot() override { componentOfSlot_.push_back(nullptr); }

    T* Find(uint32_t entitySlot) const { return componentOfSlot_[entitySlot]; }
    IComponent* FindComponent(uint32_t entitySlot) const override { return Find(entitySlot); }

    // Stores the component of the entity, replacing the one it had (in the
    // same place, so pointers to it stay valid). When the move throws, the
    // entity is left without a component of this kind.
    T& Put(uint32_t entitySlot, T&& component) {
        T*& stored = componentOfSlot_[entitySlot];
        void* place;
        if (stored) {
            stored->~T();
            place = stored;
        } else {
            place = TakePlace();
        }
        stored = nullptr;
        try {
            stored = new (place) T(std::move(component));
        } catch (...) {
            freePlaces_.push_back(place);
            throw;
        }
        return *stored;
    }

    void Remove(uint32_t entitySlot) override {
        T*& stored = componentOfSlot_[entitySlot];
        if (!stored) return;
        stored->~T();
        freePlaces_.push_back(stored);
        stored = nullptr;
    }

private:
    void* TakePlace() {
        if (freePlaces_.empty()) return places_.Take();
        void* place = freePlaces_.back();
        freePlaces_.pop_back();
        return place;
    }

    PagedPlaces<T> places_;
    std::vector<T*> componentOfSlot_;  // by entity slot; null when absent
    std::vector<void*> freePlaces_;    // places whose component was destroyed
};

}  // namespace core
