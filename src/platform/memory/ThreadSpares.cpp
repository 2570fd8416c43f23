#include "platform/memory/ThreadSpares.h"

#include "platform/memory/SpareNames.h"

#include <mutex>
#include <set>

namespace platform::memory {

namespace {

// The room a std::string has without allocating.
const std::size_t kInPlaceRoom = std::string().capacity();

}  // namespace

std::string TakeSpareText(std::string_view head, std::string_view tail) {
    const std::size_t length = head.size() + tail.size();
    auto* spares = ThreadSpares<std::string>::OfThisThread();
    std::string taken = spares ? spares->TakeFitting(length) : std::string();
    taken.reserve(length);
    taken.append(head).append(tail);
    return taken;
}

std::string TakeNameText(std::string_view head, std::string_view tail) {
    if (head.size() + tail.size() > kInPlaceRoom) return TakeSpareText(head, tail);
    std::string name(head);
    name.append(tail);
    return name;
}

std::string_view LastingText(std::string_view text) {
    if (text.empty()) return {};
    return LastingString(text);
}

const std::string& LastingString(std::string_view text) {
    static std::mutex guard;
    // Never freed, so a kept text stays good for objects that end after the
    // process's other statics; a set's texts stay where they are.
    static auto* const kept = new std::set<std::string, std::less<>>();
    const std::lock_guard lock(guard);
    const auto found = kept->find(text);
    if (found != kept->end()) return *found;
    return *kept->emplace(text).first;
}

void GiveBackText(std::string& text) {
    if (text.capacity() <= kInPlaceRoom) return;
    auto* spares = ThreadSpares<std::string>::OfThisThread();
    if (!spares) return;
    text.clear();
    spares->Keep(std::move(text));
}

}  // namespace platform::memory
