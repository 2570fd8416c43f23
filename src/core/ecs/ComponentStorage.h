#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include "core/ecs/IComponent.h"
#include "core/ecs/ReservedRange.h"

namespace core {

// The components of one kind for every entity of a world, each at the place
// of its entity's slot: the component of slot s sits s components after the
// first, so it never moves while its entity lives (a replacement takes the
// same place), and a byte by slot tells whether the place holds one. Both
// lie in ranges reserved for kMaxSlots slots, so neither ever grows; memory
// comes to the pages that the slots in use reach.
class ComponentStorageBase {
public:
    // The most entities a world holds at once.
    static constexpr std::size_t kMaxSlots = std::size_t{1} << 16;

    explicit ComponentStorageBase(std::size_t componentSize)
        : places_(kMaxSlots * componentSize), held_(kMaxSlots), componentSize_(componentSize) {}
    virtual ~ComponentStorageBase() = default;
    ComponentStorageBase(const ComponentStorageBase&) = delete;
    ComponentStorageBase& operator=(const ComponentStorageBase&) = delete;

    // The entity's component, or null.
    IComponent* FindComponent(uint32_t entitySlot) const {
        if (!Holds(entitySlot)) return nullptr;
        return reinterpret_cast<IComponent*>(FirstPlace() + componentSize_ * entitySlot + interfaceOffset_);
    }
    // Destroys the entity's component; nothing when it has none.
    virtual void Remove(uint32_t entitySlot) = 0;

    // The place of slot 0's component, and by slot whether the place holds
    // one (non-zero), for look-ups that know the kind.
    std::byte* FirstPlace() const { return places_.Begin(); }
    const std::byte* HeldBySlot() const { return held_.Begin(); }
    // HeldBySlot() for a kind without a storage: no slot holds one.
    static const std::byte* NoneHeld() { return noneHeld_; }

protected:
    bool Holds(uint32_t entitySlot) const { return held_.Begin()[entitySlot] != std::byte{0}; }
    void SetHeld(uint32_t entitySlot, bool held) {
        held_.Begin()[entitySlot] = held ? std::byte{1} : std::byte{0};
        if (held && entitySlot >= slotsReached_) slotsReached_ = entitySlot + 1;
    }

    ReservedRange places_;
    ReservedRange held_;
    std::size_t componentSize_;
    // Where IComponent sits within a component, learnt from those stored.
    std::ptrdiff_t interfaceOffset_ = 0;
    uint32_t slotsReached_ = 0;  // above every slot that ever held a component

private:
    // All zero and never written; not const, so it takes no room in the
    // program file.
    static inline std::byte noneHeld_[kMaxSlots];
};

template <class T>
class ComponentStorage final : public ComponentStorageBase {
public:
    ComponentStorage() : ComponentStorageBase(sizeof(T)) {}

    ~ComponentStorage() override {
        for (uint32_t slot = 0; slot < slotsReached_; ++slot) {
            if (Holds(slot)) At(slot)->~T();
        }
    }

    // The component in the slot's place, which must hold one.
    static T* At(std::byte* firstPlace, uint32_t entitySlot) {
        return std::launder(reinterpret_cast<T*>(firstPlace) + entitySlot);
    }

    // Stores the component of the entity, replacing the one it had (in the
    // same place, so pointers to it stay valid). When the move throws, the
    // entity is left without a component of this kind.
    T& Put(uint32_t entitySlot, T&& component) {
        if (Holds(entitySlot)) {
            At(entitySlot)->T::~T();  // built as exactly T: no virtual call
            SetHeld(entitySlot, false);
        }
        T* made = new (FirstPlace() + sizeof(T) * entitySlot) T(std::move(component));
        interfaceOffset_ = reinterpret_cast<std::byte*>(static_cast<IComponent*>(made)) - reinterpret_cast<std::byte*>(made);
        SetHeld(entitySlot, true);
        return *made;
    }

    void Remove(uint32_t entitySlot) override {
        if (!Holds(entitySlot)) return;
        At(entitySlot)->T::~T();
        SetHeld(entitySlot, false);
    }

private:
    T* At(uint32_t entitySlot) const { return At(FirstPlace(), entitySlot); }
};

}  // namespace core
