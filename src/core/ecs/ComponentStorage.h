#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "core/ecs/IComponent.h"
#include "platform/memory/ReservedRange.h"
#include "platform/memory/RecycledFamily.h"

namespace core {

// The components of one kind for every entity of a world, each at the place
// of its entity's slot: the component of slot s sits s components after the
// first, so it never moves while its entity lives (a replacement takes the
// same place). The places lie in a range reserved for kMaxSlots slots, so it
// never grows; memory comes to the pages that the slots in use reach.
//
// A place holds a component exactly when its first word is not zero, so a
// look-up tests the line it reads the component from. Every component is
// polymorphic (IComponent has a virtual destructor), and the first word of
// a polymorphic object is its virtual table pointer, never zero from the
// start of its construction to the end of its destruction; the storage
// zeroes the word once a component is destroyed, or when its construction
// fails.
//
// The storages of a world come with the kinds it first meets, and go with
// it: their memory comes from the size classes, so a later world's
// storages take what an ended one left.
class ComponentStorageBase : public platform::memory::RecycledFamily {
public:
    // The most entities a world holds at once.
    static constexpr std::size_t kMaxSlots = std::size_t{1} << 16;
    // The largest component a storage takes, so that places of a kind
    // without a storage can be shown for any kind.
    static constexpr std::size_t kMaxComponentBytes = 4096;

    explicit ComponentStorageBase(std::size_t componentSize)
        : places_(kMaxSlots * componentSize), componentSize_(componentSize) {}
    virtual ~ComponentStorageBase() = default;
    ComponentStorageBase(const ComponentStorageBase&) = delete;
    ComponentStorageBase& operator=(const ComponentStorageBase&) = delete;

    // The entity's component, or null.
    IComponent* FindComponent(uint32_t entitySlot) const {
        std::byte* const place = PlaceOf(entitySlot);
        return Holds(place) ? reinterpret_cast<IComponent*>(place + interfaceOffset_) : nullptr;
    }
    // Destroys the entity's component; nothing when it has none.
    virtual void Remove(uint32_t entitySlot) = 0;

    // The place of slot 0's component, for look-ups that know the kind.
    std::byte* FirstPlace() const { return places_.Begin(); }
    // Whether the place of a slot holds a component.
    static bool Holds(const std::byte* place) {
        void* firstWord;
        std::memcpy(&firstWord, place, sizeof firstWord);
        return firstWord != nullptr;
    }

protected:
    static void MarkEmpty(std::byte* place) { std::memset(place, 0, sizeof(void*)); }
    std::byte* PlaceOf(uint32_t entitySlot) const { return FirstPlace() + componentSize_ * entitySlot; }

    platform::memory::ReservedRange places_;
    std::size_t componentSize_;
    // Where IComponent sits within a component, learnt from those stored.
    std::ptrdiff_t interfaceOffset_ = 0;
    uint32_t slotsReached_ = 0;  // above every slot that ever held a component
};

template <class T>
class ComponentStorage final : public ComponentStorageBase {
    static_assert(std::is_polymorphic_v<T>, "a component's first word tells whether its place holds one");
    static_assert(sizeof(T) >= sizeof(void*) && sizeof(T) <= kMaxComponentBytes);

public:
    ComponentStorage() : ComponentStorageBase(sizeof(T)) {}

    ~ComponentStorage() override {
        for (uint32_t slot = 0; slot < slotsReached_; ++slot) {
            std::byte* const place = PlaceOf(slot);
            if (Holds(place)) At(place)->T::~T();  // made as exactly T: no virtual call
        }
    }

    // The component in the place, which must hold one.
    static T* At(std::byte* place) { return std::launder(reinterpret_cast<T*>(place)); }

    // Stores the component of the entity, replacing the one it had (in the
    // same place, so pointers to it stay valid). When the move throws, the
    // entity is left without a component of this kind.
    T& Put(uint32_t entitySlot, T&& component) {
        std::byte* const place = PlaceOf(entitySlot);
        if (Holds(place)) {
            At(place)->T::~T();
            MarkEmpty(place);
        }
        return PutInEmpty(entitySlot, std::move(component));
    }

    // Stores the component of the entity, which has none of this kind.
    T& PutInEmpty(uint32_t entitySlot, T&& component) {
        std::byte* const place = PlaceOf(entitySlot);
        T* made;
        try {
            made = new (place) T(std::move(component));
        } catch (...) {
            MarkEmpty(place);  // the bases already made have gone, leaving their table pointer
            throw;
        }
        interfaceOffset_ = reinterpret_cast<std::byte*>(static_cast<IComponent*>(made)) - place;
        if (entitySlot >= slotsReached_) slotsReached_ = entitySlot + 1;
        return *made;
    }

    void Remove(uint32_t entitySlot) override {
        std::byte* const place = PlaceOf(entitySlot);
        if (!Holds(place)) return;
        At(place)->T::~T();
        MarkEmpty(place);
    }
};

}  // namespace core
