#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "core/ecs/IComponent.h"

namespace core {

// The components of one kind for every entity of a world.
class ComponentStorageBase {
public:
    virtual ~ComponentStorageBase() = default;

    virtual IComponent* Find(uint32_t entitySlot) = 0;
    // Destroys the entity's component; nothing when it has none.
    virtual void Remove(uint32_t entitySlot) = 0;
};

// Components of kind T live in pages of kPageSize elements laid out side by
// side, so a pass over one kind walks contiguous memory and a component never
// moves while its entity lives: pointers to it stay valid until the entity
// leaves the world. Freed places are reused before a new page is taken, so a
// world whose population has peaked allocates nothing more.
template <class T>
class ComponentStorage final : public ComponentStorageBase {
public:
    static constexpr uint32_t kPageSize = 256;

    ComponentStorage() = default;
    ComponentStorage(const ComponentStorage&) = delete;
    ComponentStorage& operator=(const ComponentStorage&) = delete;

    ~ComponentStorage() override {
        for (uint32_t place : placeOfEntity_) {
            if (place != kNone) At(place)->~T();
        }
    }

    T* Find(uint32_t entitySlot) override {
        if (entitySlot >= placeOfEntity_.size()) return nullptr;
        const uint32_t place = placeOfEntity_[entitySlot];
        return place == kNone ? nullptr : At(place);
    }

    // Stores the component of the entity, replacing the one it had (in the
    // same place, so pointers to it stay valid).
    T& Put(uint32_t entitySlot, T&& component) {
        if (entitySlot >= placeOfEntity_.size()) placeOfEntity_.resize(entitySlot + 1, kNone);
        uint32_t& place = placeOfEntity_[entitySlot];
        if (place != kNone) {
            At(place)->~T();
        } else {
            place = TakePlace();
        }
        try {
            return *new (At(place)) T(std::move(component));
        } catch (...) {
            freePlaces_.push_back(place);
            place = kNone;
            throw;
        }
    }

    void Remove(uint32_t entitySlot) override {
        if (entitySlot >= placeOfEntity_.size()) return;
        uint32_t& place = placeOfEntity_[entitySlot];
        if (place == kNone) return;
        At(place)->~T();
        freePlaces_.push_back(place);
        place = kNone;
    }

private:
    static constexpr uint32_t kNone = UINT32_MAX;

    struct Page {
        alignas(T) std::byte bytes[sizeof(T) * kPageSize];
    };

    T* At(uint32_t place) {
        return std::launder(reinterpret_cast<T*>(pages_[place / kPageSize]->bytes) + place % kPageSize);
    }

    uint32_t TakePlace() {
        if (!freePlaces_.empty()) {
            const uint32_t place = freePlaces_.back();
            freePlaces_.pop_back();
            return place;
        }
        if (used_ == pages_.size() * kPageSize) pages_.push_back(std::make_unique<Page>());
        return used_++;
    }

    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<uint32_t> placeOfEntity_;  // by entity slot; kNone when absent
    std::vector<uint32_t> freePlaces_;
    uint32_t used_ = 0;  // places ever taken
};

}  // namespace core
