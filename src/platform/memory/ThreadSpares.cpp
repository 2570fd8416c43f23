#include "platform/memory/ThreadSpares.h"

namespace platform::memory {

namespace {

// The room a std::string has without allocating.
const std::size_t kInPlaceRoom = std::string().capacity();

}  // namespace

std::string TakeSpareText(std::string_view head, std::string_view tail) {
    auto* spares = ThreadSpares<std::string>::OfThisThread();
    std::string taken = spares ? spares->Take() : std::string();
    taken.reserve(head.size() + tail.size());
    taken.append(head).append(tail);
    return taken;
}

void GiveBackText(std::string& text) {
    if (text.capacity() <= kInPlaceRoom) return;
    auto* spares = ThreadSpares<std::string>::OfThisThread();
    if (!spares) return;
    text.clear();
    spares->Keep(std::move(text));
}

}  // namespace platform::memory
