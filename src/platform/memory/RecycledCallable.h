#pragma once

#include <type_traits>
#include <utility>

#include "platform/memory/RecycledBlocks.h"

namespace platform::memory {

// A callable that std::function cannot hold in itself (one bigger than two
// pointers, or holding a weak or shared pointer) is copied into memory the
// function allocates with `new`. Wrapped in this, that memory is the memory
// of an ended callable of the same size from this thread's spares, as
// RecycledObject gives objects: for callbacks made by the hundred in a
// battle (one per hit, one per delayed launch). Calling, copying and
// destroying are the wrapped callable's own.
template <class Callable>
class RecycledCallable : public Callable, public RecycledObject<RecycledCallable<Callable>> {
public:
    explicit RecycledCallable(Callable callable) : Callable(std::move(callable)) {}
    using Callable::operator();
};

// The callable, for a std::function to keep in recycled memory.
template <class Callable>
RecycledCallable<std::decay_t<Callable>> Recycled(Callable&& callable) {
    return RecycledCallable<std::decay_t<Callable>>(std::forward<Callable>(callable));
}

}  // namespace platform::memory
