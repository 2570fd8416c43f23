#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "skills/engine/projectiles/ThreadSpares.h"

namespace skills {

// The memory of one shared object of a given size: a projectile, its
// collider, a hit's status record or a status, with its reference counts.
template <std::size_t Size>
class SpareBlock {
public:
    SpareBlock() = default;
    explicit SpareBlock(void* memory) : memory(memory) {}
    ~SpareBlock() { ::operator delete(memory); }
    SpareBlock(SpareBlock&& other) noexcept : memory(std::exchange(other.memory, nullptr)) {}
    SpareBlock& operator=(SpareBlock&& other) noexcept {
        std::swap(memory, other.memory);
        return *this;
    }

    // The memory, which the caller now owns; null for an empty block.
    void* Release() { return std::exchange(memory, nullptr); }

private:
    void* memory = nullptr;
};

// An allocator that takes the memory of ended objects of the same size back
// from this thread's spares and hands its own back to them. Objects are
// still built by their constructors and torn down by their destructors:
// only the memory is reused, so a reused one starts exactly as a new one.
template <class T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned objects are not recycled");
        if (count != 1) return static_cast<T*>(::operator new(count * sizeof(T)));
        auto* spares = ThreadSpares<Block>::OfThisThread();
        void* memory = spares ? spares->Take().Release() : nullptr;
        return static_cast<T*>(memory ? memory : ::operator new(sizeof(T)));
    }

    void deallocate(T* object, std::size_t count) noexcept {
        auto* spares = count == 1 ? ThreadSpares<Block>::OfThisThread() : nullptr;
        if (!spares) {
            ::operator delete(object);
            return;
        }
        // Kept unless enough are; a block not kept frees its memory here.
        Block block(object);
        spares->Keep(std::move(block));
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }

private:
    using Block = SpareBlock<sizeof(T)>;
};

// std::make_shared, in memory an ended object of the same kind left.
template <class T, class... Args>
std::shared_ptr<T> MakeRecycled(Args&&... args) {
    return std::allocate_shared<T>(RecyclingAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace skills
