#pragma once

#include <cstddef>
#include <new>

#include "platform/memory/RecycledBlocks.h"

namespace platform::memory {

namespace size_classes {

constexpr std::size_t kStep = 32;
constexpr std::size_t kLargest = 2048;

// The memory of an ended block of the size's class (the size rounded up to
// 32 bytes) from this thread's spares, else a new block of the class (see
// TakeBlock); over 2 KiB, memory as usual.
void* Take(std::size_t size);

// Hands a block Take gave back to the spares of its size's class.
void GiveBack(void* memory, std::size_t size) noexcept;

}  // namespace size_classes

// A base for a family of classes of many sizes (the actions or triggers of
// a fighter's AI) whose objects are owned one by one through the family's
// base, which has a virtual destructor (so that an object ends with its own
// size): each object takes the memory of an ended one of its size class (its
// size rounded up to 32 bytes) from this thread's spares and hands it back
// when it ends. As with RecycledObject, objects are still built and torn
// down by their own constructors and destructors; one larger than 2 KiB gets
// its memory as usual. Members of a family must not be over-aligned: the
// build refuses to make one.
class RecycledFamily {
public:
    static void* operator new(std::size_t size) { return size_classes::Take(size); }
    static void* operator new(std::size_t size, std::align_val_t alignment) = delete;
    static void operator delete(void* memory, std::size_t size) noexcept { size_classes::GiveBack(memory, size); }
};

// An allocator for containers that take blocks of more than one item (a
// deque's map and its chunks): each block is the memory of an ended one of
// its size class from this thread's spares, as for RecycledFamily. The items
// are still built and torn down by their own constructors and destructors.
template <class T>
class SizeClassAllocator {
public:
    using value_type = T;

    SizeClassAllocator() = default;
    template <class U>
    SizeClassAllocator(const SizeClassAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned items are not recycled");
        return static_cast<T*>(size_classes::Take(count * sizeof(T)));
    }
    void deallocate(T* items, std::size_t count) noexcept { size_classes::GiveBack(items, count * sizeof(T)); }

    template <class U>
    bool operator==(const SizeClassAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace platform::memory
