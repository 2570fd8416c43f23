#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace platform::memory {

namespace blocks {

// The blocks of one size on one thread: the ended ones, each holding the
// address of the next in its first bytes, and what is left of the run new
// ones are cut from. Plain data, so it is there for the thread's whole life,
// for objects that end after the thread's other locals too.
struct Shelf {
    void* ended = nullptr;
    std::byte* uncut = nullptr;
    std::size_t uncutCount = 0;
    std::size_t lastRunCount = 0;
};

template <std::size_t Size>
struct ShelfOf {
    static inline thread_local Shelf shelf;
};

// The distance between two blocks of a run: an ended block holds the next
// one's address. Any object of the size is aligned at every block, as its
// alignment divides its size.
constexpr std::size_t Step(std::size_t size) { return size < sizeof(void*) ? sizeof(void*) : size; }

// Whether new blocks are cut from runs. Under AddressSanitizer each block is
// a run of its own, so a write past an object into the next is still seen.
extern const bool kBlocksCutInRuns;

// Cuts the shelf a new run of blocks (twice as many as its last, up to
// 64 KiB; a few blocks or 16 KiB at first) and answers its first block. Runs
// are cut one after the other from a range of address space reserved once
// for the process, whose pages the system backs as they are first written;
// from the allocator once that is used up, and always under
// AddressSanitizer.
void* CutRun(Shelf& shelf, std::size_t step);

}  // namespace blocks

// The memory of an ended object of `Size` bytes on this thread, the latest
// ended first, else a new block. New blocks are cut from runs taken as the
// thread reaches new highs, from address space the process reserved once
// (see CutRun), so a battle making more objects than ever before does not
// ask the allocator for them. A block's memory is never freed: it waits for
// the next object of its size.
template <std::size_t Size>
void* TakeBlock() {
    blocks::Shelf& shelf = blocks::ShelfOf<Size>::shelf;
    if (void* block = shelf.ended) {
        shelf.ended = *std::launder(static_cast<void**>(block));
        return block;
    }
    if (shelf.uncutCount == 0) return blocks::CutRun(shelf, blocks::Step(Size));
    --shelf.uncutCount;
    return std::exchange(shelf.uncut, shelf.uncut + blocks::Step(Size));
}

// Keeps the memory of an ended object of `Size` bytes for this thread's
// next TakeBlock of that size.
template <std::size_t Size>
void GiveBackBlock(void* memory) noexcept {
    blocks::Shelf& shelf = blocks::ShelfOf<Size>::shelf;
    ::new (memory) void*(shelf.ended);
    shelf.ended = memory;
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
