#include "platform/engine/loop/Routine.h"
#include "platform/engine/loop/RoutineFramePool.h"
#include "platform/memory/RecycledFamily.h"

// A routine's frame is freed when it ends; routines of one kind have frames of
// one size, so a frame is a block of its size's class from this thread's
// recycled blocks, handed to the next routine of that class. New blocks are
// cut from the address space the process reserved, so a routine first met in
// a battle asks the allocator for nothing. Under AddressSanitizer every frame
// goes to the heap (RoutineFramePool.h).

namespace platform::engine {

void* Routine::promise_type::operator new(std::size_t size) {
#if GAME_ROUTINE_FRAMES_POOLED
    return memory::size_classes::Take(size);
#else
    return ::operator new(size);
#endif
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
#if GAME_ROUTINE_FRAMES_POOLED
    memory::size_classes::GiveBack(frame, size);
#else
    ::operator delete(frame);
#endif
}

}  // namespace platform::engine
