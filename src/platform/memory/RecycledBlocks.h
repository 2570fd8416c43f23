#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "platform/memory/ThreadSpares.h"

namespace platform::memory {

// The memory of one object of a given size (a projectile, a status, a scene
// object, a shared one with its reference counts).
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

// The memory of an ended object of `Size` bytes from this thread's spares,
// else new memory of that size.
template <std::size_t Size>
void* TakeBlock() {
    auto* spares = ThreadSpares<SpareBlock<Size>>::OfThisThread();
    void* memory = spares ? spares->Take().Release() : nullptr;
    return memory ? memory : ::operator new(Size);
}

// Keeps the memory of an ended object of `Size` bytes for the next TakeBlock
// (unless enough are kept: a block not kept frees its memory).
template <std::size_t Size>
void GiveBackBlock(void* memory) noexcept {
    auto* spares = ThreadSpares<SpareBlock<Size>>::OfThisThread();
    if (!spares) {
        ::operator delete(memory);
        return;
    }
    spares->Keep(SpareBlock<Size>(memory));
}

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
        return static_cast<T*>(TakeBlock<sizeof(T)>());
    }

    void deallocate(T* object, std::size_t count) noexcept {
        if (count != 1) {
            ::operator delete(object);
            return;
        }
        GiveBackBlock<sizeof(T)>(object);
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }
};

// A base giving a class whose objects are owned one by one (a unique_ptr,
// through a base with a virtual destructor) the memory of ended objects of
// its size from this thread's spares, as RecyclingAllocator does for shared
// ones. Objects are still built and torn down by their own constructors and
// destructors; a derived class of another size gets its memory as usual.
template <class Derived>
class RecycledObject {
public:
    static void* operator new(std::size_t size) {
        static_assert(alignof(Derived) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned objects are not recycled");
        return size == sizeof(Derived) ? TakeBlock<sizeof(Derived)>() : ::operator new(size);
    }

    static void operator delete(void* memory, std::size_t size) noexcept {
        if (size != sizeof(Derived)) {
            ::operator delete(memory);
            return;
        }
        GiveBackBlock<sizeof(Derived)>(memory);
    }
};

// std::make_shared, in memory an ended object of the same kind left.
template <class T, class... Args>
std::shared_ptr<T> MakeRecycled(Args&&... args) {
    return std::allocate_shared<T>(RecyclingAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace platform::memory
