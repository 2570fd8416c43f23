#include <array>
#include <new>

#include "platform/engine/loop/Routine.h"
#include "platform/engine/loop/RoutineFramePool.h"

// A routine's frame is freed when it ends; routines of one kind have frames of
// one size, so the freed ones are kept in lists by size, 64 bytes a class, and
// handed to the next routine of that class. Larger frames go to the heap as
// they are. Under AddressSanitizer every frame goes to the heap
// (RoutineFramePool.h).

namespace platform::engine {
namespace {

#if GAME_ROUTINE_FRAMES_POOLED

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 16;

struct FreeFrame {
    FreeFrame* next;
};

// Set once this thread's pool is gone: a routine ended during the thread's
// last destructors goes straight back to the heap.
thread_local bool poolClosed = false;

class FramePool {
public:
    FramePool() = default;
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;
    ~FramePool() {
        poolClosed = true;
        for (FreeFrame*& head : free_) {
            while (head) ::operator delete(std::exchange(head, head->next));
        }
    }

    static bool Pooled(std::size_t size) { return size > 0 && size <= kClassBytes * kClasses; }

    void* Take(std::size_t size) {
        FreeFrame*& head = free_[ClassOf(size)];
        if (!head) return ::operator new((ClassOf(size) + 1) * kClassBytes);
        return std::exchange(head, head->next);
    }

    void Give(void* frame, std::size_t size) noexcept {
        FreeFrame*& head = free_[ClassOf(size)];
        head = new (frame) FreeFrame{head};
    }

private:
    static std::size_t ClassOf(std::size_t size) { return (size - 1) / kClassBytes; }

    std::array<FreeFrame*, kClasses> free_{};
};

thread_local FramePool pool;

#endif

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
#if GAME_ROUTINE_FRAMES_POOLED
    if (FramePool::Pooled(size) && !poolClosed) return pool.Take(size);
#endif
    return ::operator new(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
#if GAME_ROUTINE_FRAMES_POOLED
    if (FramePool::Pooled(size) && !poolClosed) {
        pool.Give(frame, size);
        return;
    }
#endif
    ::operator delete(frame);
}

}  // namespace platform::engine
