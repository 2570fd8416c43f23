#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "core/ecs/IComponent.h"
#include "core/ecs/PagedPlaces.h"

namespace core {

// The components of one kind for every entity of a world, and a table by
// entity slot pointing at each entity's component, so finding one is a load
// without a call. The table has a place for every slot the manager has made:
// it is sized to them when the storage is made and grows with each new slot
// (AddSlot), so an entity's slot is always inside it.
class ComponentStorageBase {
public:
    explicit ComponentStorageBase(std::size_t slots) : componentOfSlot_(slots, nullptr) {}
    virtual ~ComponentStorageBase() = default;
    ComponentStorageBase(const ComponentStorageBase&) = delete;
    ComponentStorageBase& operator=(const ComponentStorageBase&) = delete;

    // Gives the table a place for one more entity slot.
    void AddSlot() { componentOfSlot_.push_back(nullptr); }
    // The entity's component, or null.
    IComponent* FindComponent(uint32_t entitySlot) const { return componentOfSlot_[entitySlot]; }
    // Destroys the entity's component; nothing when it has none.
    virtual void Remove(uint32_t entitySlot) = 0;

protected:
    std::vector<IComponent*> componentOfSlot_;  // by entity slot; null when absent
};

// Components of kind T live in pages of places laid out side by side, so a
// pass over one kind walks contiguous memory and a component never moves
// while its entity lives: pointers to it stay valid until the entity
// leaves the world. Freed places are reused before a new page is taken, and
// the free list has room for every place, so a world whose population has
// peaked allocates nothing more.
template <class T>
class ComponentStorage final : public ComponentStorageBase {
public:
    explicit ComponentStorage(std::size_t slots) : ComponentStorageBase(slots) {}

    ~ComponentStorage() override {
        for (IComponent* component : componentOfSlot_) {
            if (component) static_cast<T*>(component)->~T();
        }
    }

    T* Find(uint32_t entitySlot) const { return static_cast<T*>(componentOfSlot_[entitySlot]); }

    // Stores the component of the entity, replacing the one it had (in the
    // same place, so pointers to it stay valid). When the move throws, the
    // entity is left without a component of this kind.
    T& Put(uint32_t entitySlot, T&& component) {
        IComponent*& stored = componentOfSlot_[entitySlot];
        void* place;
        if (stored) {
            T* replaced = static_cast<T*>(stored);
            replaced->~T();
            place = replaced;
        } else {
            place = TakePlace();
        }
        stored = nullptr;
        T* made;
        try {
            made = new (place) T(std::move(component));
        } catch (...) {
            freePlaces_.push_back(place);
            throw;
        }
        stored = made;
        return *made;
    }

    void Remove(uint32_t entitySlot) override {
        IComponent*& stored = componentOfSlot_[entitySlot];
        if (!stored) return;
        T* removed = static_cast<T*>(stored);
        removed->~T();
        freePlaces_.push_back(removed);
        stored = nullptr;
    }

private:
    void* TakePlace() {
        if (freePlaces_.empty()) {
            void* place = places_.Take();
            // Room for every place there is, taken with each new page: the
            // free list then never grows while components come and go.
            freePlaces_.reserve(places_.Capacity());
            return place;
        }
        void* place = freePlaces_.back();
        freePlaces_.pop_back();
        return place;
    }

    PagedPlaces<T> places_;
    std::vector<void*> freePlaces_;    // places whose component was destroyed
};

}  // namespace core
