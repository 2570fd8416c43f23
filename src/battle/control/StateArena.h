#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <utility>

#include "battle/control/HeroStateMachine.h"

namespace battle {

// The memory of one fighter machine's states. They are all built when the
// fighter spawns and live as long as its machine, so one block holds them
// instead of an allocation each. Every state shares the arena through its
// allocator, so the arena lives until the last state is gone, wherever the
// states were handed to.
class StateArena {
public:
    StateArena() = default;
    StateArena(const StateArena&) = delete;
    StateArena& operator=(const StateArena&) = delete;

    template <class S, class... Args>
    static std::shared_ptr<S> Make(const std::shared_ptr<StateArena>& arena, Args&&... args) {
        return std::allocate_shared<S>(Allocator<S>(arena), std::forward<Args>(args)...);
    }

private:
    template <class T>
    struct Allocator {
        using value_type = T;
        explicit Allocator(std::shared_ptr<StateArena> arena) : arena(std::move(arena)) {}
        template <class U>
        Allocator(const Allocator<U>& other) : arena(other.arena) {}
        T* allocate(std::size_t n) { return static_cast<T*>(arena->memory_.allocate(n * sizeof(T), alignof(T))); }
        void deallocate(T* p, std::size_t n) { arena->memory_.deallocate(p, n * sizeof(T), alignof(T)); }
        template <class U>
        bool operator==(const Allocator<U>& other) const {
            return arena == other.arena;
        }
        std::shared_ptr<StateArena> arena;
    };

    // Enough for a monster's states; a hero's go on in blocks from the heap.
    static constexpr std::size_t kBytesHeld = 4096;
    alignas(std::max_align_t) std::byte buffer_[kBytesHeld];
    std::pmr::monotonic_buffer_resource memory_{buffer_, sizeof buffer_};
};

template <class S, class... Args>
std::shared_ptr<S> HeroStateMachine::NewState(Args&&... args) const {
    return StateArena::Make<S>(stateArena, std::forward<Args>(args)...);
}

}  // namespace battle
