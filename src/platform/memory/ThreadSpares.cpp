#include "platform/memory/ThreadSpares.h"

#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/SpareNames.h"

#include <mutex>
#include <set>
#include <utility>

namespace platform::memory {

namespace spares {

namespace {

thread_local bool endedThisThreads = false;

// Every kind of spares this thread made, the latest first.
struct ThisThreadsSpares {
    OfOneKind* latest = nullptr;

    ~ThisThreadsSpares() {
        // A kind's end can hand things back to a kind not made yet, which is
        // then made, linked and ended in its turn.
        while (latest) {
            OfOneKind& spares = *std::exchange(latest, latest->next);
            spares.end(spares);
        }
        endedThisThreads = true;
    }
};

}  // namespace

void EndWithThisThread(OfOneKind& spares) {
    thread_local ThisThreadsSpares all;
    spares.next = all.latest;
    all.latest = &spares;
}

bool ThisThreadEndedItsSpares() { return endedThisThreads; }

}  // namespace spares

namespace {

// The room a std::string has without allocating.
const std::size_t kInPlaceRoom = std::string().capacity();

// The reserve this thread lends, if any (see TextReserve::Lending).
thread_local TextReserve* lentReserve = nullptr;

// A kept text with room for `length` characters, else a new empty one.
std::string TakeKeptText(std::size_t length) {
    auto* spares = ThreadSpares<std::string>::OfThisThread();
    return spares ? spares->TakeFitting(length) : std::string();
}

// head followed by tail, in the room given when it is enough.
std::string Joined(std::string room, std::string_view head, std::string_view tail) {
    room.reserve(head.size() + tail.size());
    room.append(head).append(tail);
    return room;
}

}  // namespace

std::string TakeSpareText(std::string_view head, std::string_view tail) {
    const std::size_t length = head.size() + tail.size();
    std::string room = TakeKeptText(length);
    if (room.capacity() < length) room = TextReserve::LentRoom(length);
    return Joined(std::move(room), head, tail);
}

std::string TakeNameText(std::string_view head, std::string_view tail) {
    if (head.size() + tail.size() > kInPlaceRoom) return TakeSpareText(head, tail);
    std::string name(head);
    name.append(tail);
    return name;
}

const std::string& LastingText(std::string_view text) {
    // Never freed, so a view stays good for objects that end after the
    // process's other statics; a set's texts stay where they are.
    static const std::string* const none = new std::string();
    if (text.empty()) return *none;
    static std::mutex guard;
    // Its nodes are blocks cut from the recycled runs, which are never freed
    // either: a text first met in play takes nothing from the allocator but
    // the room of a long text.
    static auto* const kept = new std::set<std::string, std::less<>, RecyclingAllocator<std::string>>();
    const std::lock_guard lock(guard);
    const auto found = kept->find(text);
    if (found != kept->end()) return *found;
    return *kept->emplace(text).first;
}

TextReserve::TextReserve(std::size_t count, std::size_t room) : rooms_(count) {
    for (std::string& text : rooms_) text.reserve(room);
}

std::string TextReserve::Take(std::string_view head, std::string_view tail) {
    const std::size_t length = head.size() + tail.size();
    std::string room = TakeKeptText(length);
    if (room.capacity() < length) room = Room(length);
    return Joined(std::move(room), head, tail);
}

std::string TextReserve::Room(std::size_t length) {
    if (rooms_.empty() || rooms_.back().capacity() < length) return {};
    std::string room = std::move(rooms_.back());
    rooms_.pop_back();
    return room;
}

std::string TextReserve::LentRoom(std::size_t length) {
    return lentReserve ? lentReserve->Room(length) : std::string();
}

TextReserve::Lending::Lending(TextReserve& reserve) : previous_(lentReserve) { lentReserve = &reserve; }

TextReserve::Lending::~Lending() { lentReserve = previous_; }

void AssignInSpareRoom(std::string& text, std::string_view value) {
    if (text.capacity() >= value.size()) {
        text.assign(value);
        return;
    }
    std::string room = TakeSpareText(value);
    GiveBackText(text);
    text = std::move(room);
}

void GiveBackText(std::string& text) {
    if (text.capacity() <= kInPlaceRoom) return;
    auto* spares = ThreadSpares<std::string>::OfThisThread();
    if (!spares) return;
    text.clear();
    spares->Keep(std::move(text));
}

}  // namespace platform::memory
