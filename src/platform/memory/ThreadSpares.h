#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/memory/ObjectList.h"

namespace platform::memory {

namespace spares {

// A thread's spares of one kind, as the thread's list of every kind it made
// holds them.
struct OfOneKind {
    OfOneKind* next = nullptr;
    void (*end)(OfOneKind&) = nullptr;
};

// Ends the spares when this thread ends, with those of every other kind:
// the latest made first. One thread-local ends them all, made with the
// thread's first spares, rather than one per kind when the kind is first
// used (each of which the C library registers in memory of its own).
void EndWithThisThread(OfOneKind& spares);

// Whether this thread has ended its spares (it is ending).
bool ThisThreadEndedItsSpares();

}  // namespace spares

// An object each thread makes at its first ask, in plain thread-local memory
// that asks the C library for nothing, and ends with the thread's spares
// (see spares::EndWithThisThread). A thread-local with a destructor of its
// own would instead be registered with the C library, in memory of its own,
// when first met, which for a kind first met in play is within a battle's
// step. It ends nothing itself: declare it `thread_local`, one per place
// that keeps such an object.
template <class T>
class ThreadLocalObject : private spares::OfOneKind {
public:
    constexpr ThreadLocalObject() noexcept {}
    ThreadLocalObject(const ThreadLocalObject&) = delete;
    ThreadLocalObject& operator=(const ThreadLocalObject&) = delete;

    // This thread's object, made at the first ask; none once the thread has
    // ended it (something ending after the thread's spares asks for it).
    T* OfThisThread() {
        if (state == State::Live) [[likely]] return Object();
        return state == State::NotMade ? Make() : nullptr;
    }

private:
    enum class State : unsigned char { NotMade, Live, Ended };

    T* Object() { return std::launder(reinterpret_cast<T*>(storage)); }

    [[gnu::noinline]] T* Make() {
        static_assert(std::is_trivially_destructible_v<ThreadLocalObject>,
                      "a thread-local one registers no end of its own with the C library");
        if (spares::ThisThreadEndedItsSpares()) {
            state = State::Ended;
            return nullptr;
        }
        T* object = ::new (static_cast<void*>(storage)) T();
        state = State::Live;
        end = [](spares::OfOneKind& kind) {
            auto& self = static_cast<ThreadLocalObject&>(kind);
            self.Object()->~T();
            self.state = State::Ended;
        };
        spares::EndWithThisThread(*this);
        return object;
    }

    alignas(T) std::byte storage[sizeof(T)]{};
    State state = State::NotMade;
};

// Things an ended object hands back for the next one to reuse (its emptied
// lists and texts, its memory), so that once a battle has warmed up the
// objects it makes and ends by the hundred stop allocating them. Per thread,
// as a battle runs on one; up to a bound, so a burst does not keep its
// memory for the rest of the run.
template <class Item>
class ThreadSpares {
public:
    // This thread's spares, made at the first ask; none once the thread has
    // ended them at its end (what is handed back after that is simply freed).
    static ThreadSpares* OfThisThread() {
        constinit thread_local ThreadLocalObject<ThreadSpares> spares;
        return spares.OfThisThread();
    }

    ThreadSpares(const ThreadSpares&) = delete;
    ThreadSpares& operator=(const ThreadSpares&) = delete;

    // A kept item, or a new one when none is kept.
    Item Take() {
        if (items.empty()) return Item{};
        Item item = std::move(items.back());
        items.pop_back();
        return item;
    }
    // Of the last few kept items (texts or lists), the one with the least
    // capacity that still holds `needed`, the latest of equals: so a big item
    // stays for a big need. Texts then look further back, the latest first:
    // their lengths vary widely and owners of every kind hand them back in
    // turn, so the one that fits is often older, and missing it allocates.
    // A new item when none has enough.
    Item TakeFitting(std::size_t needed) {
        const std::size_t oldest = items.size() > kFitLookBack ? items.size() - kFitLookBack : 0;
        std::size_t best = items.size();
        for (std::size_t i = items.size(); i > oldest; --i) {
            const std::size_t room = items[i - 1].capacity();
            if (room >= needed && (best == items.size() || room < items[best].capacity())) best = i - 1;
        }
        if constexpr (std::is_same_v<Item, std::string>) {
            for (std::size_t i = oldest; best == items.size() && i > 0; --i) {
                if (items[i - 1].capacity() >= needed) best = i - 1;
            }
        }
        if (best == items.size()) return Item{};
        Item item = std::move(items[best]);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(best));
        return item;
    }
    // Keeps the item, which the caller has emptied, unless enough are kept.
    void Keep(Item&& item) {
        if (items.size() >= kMostKept) return;
        items.push_back(std::move(item));
    }
    std::size_t KeptCount() const { return items.size(); }

    // As many as the objects a battle ends within one tick (a monster and
    // its parts, the effects of a wave's last blow).
    static constexpr std::size_t kMostKept = 4096;
    // How far back TakeFitting looks: owners of one kind end and are made
    // again together, so a fitting item is among the last ones kept.
    static constexpr std::size_t kFitLookBack = 16;

private:
    friend class ThreadLocalObject<ThreadSpares>;

    ThreadSpares() { items.reserve(kFirstRoom); }
    ~ThreadSpares() = default;

    static constexpr std::size_t kFirstRoom = 64;
    // The list's room comes from the thread's recycled blocks, so that a
    // kind first met in a battle takes no memory from the allocator.
    ObjectList<Item> items;
};

// An empty list, with the room of one an ended owner handed back when there
// is one.
template <class T>
std::vector<T> TakeSpareList() {
    auto* spares = ThreadSpares<std::vector<T>>::OfThisThread();
    return spares ? spares->Take() : std::vector<T>{};
}

// Empties the list (its items destroyed first to last, as the list's own
// end would) and keeps it for the next TakeSpareList; a list without room is
// not worth keeping.
template <class T>
void GiveBackList(std::vector<T>& list) {
    if (list.capacity() == 0) return;
    list.clear();
    auto* spares = ThreadSpares<std::vector<T>>::OfThisThread();
    if (!spares) return;
    spares->Keep(std::move(list));
}

// The text head followed by tail, in the room of one an ended owner handed
// back when one of the last ones has enough: a name or a path built for
// objects made by the hundred.
std::string TakeSpareText(std::string_view head = {}, std::string_view tail = {});
// Empties the text and keeps its room for the next TakeSpareText; a text
// that fits the string itself has none worth keeping.
void GiveBackText(std::string& text);
// Sets the text to `value`: in its own room when that is enough, else in the
// room of a handed-back text that fits (its own room going back), so that a
// text set again with longer values (a label's, a sprite's name) takes the
// room ended texts left rather than growing.
void AssignInSpareRoom(std::string& text, std::string_view value);

// Gives the empty list room for at least `room` items: the room of one of
// the last lists handed back when one has enough (the list's own goes back
// in its place), else its own grown. For owners whose lists differ in size,
// so that a small given-back list is not grown while a big one waits.
template <class T>
void MakeRoom(std::vector<T>& list, std::size_t room) {
    if (list.capacity() >= room) return;
    auto* spares = ThreadSpares<std::vector<T>>::OfThisThread();
    if (spares) {
        std::vector<T> kept = spares->TakeFitting(room);
        if (kept.capacity() >= room) {
            list.swap(kept);
            GiveBackList(kept);
            return;
        }
    }
    list.reserve(room);
}

// Makes sure the last lists this thread keeps include `count` with room
// for `room` items, making the missing ones now: at the load of an owner
// whose lists are taken in play (TakeSpareList, MakeRoom) and handed on or
// back, so that the first ones taken there find room instead of growing.
// Kept lists with enough room count (they move up to the last), so loads
// over and over make no more than play used up.
template <class T>
void KeepSpareLists(std::size_t count, std::size_t room) {
    auto* spares = ThreadSpares<std::vector<T>>::OfThisThread();
    if (!spares || room == 0 || count == 0) return;
    ObjectList<std::vector<T>> rooms;
    rooms.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        rooms.push_back(spares->TakeFitting(room));
        rooms.back().reserve(room);
    }
    for (std::vector<T>& list : rooms) spares->Keep(std::move(list));
}

// Moves the items of a full list, in order, into the room of one of the last
// lists handed back with room for twice as many (one at least), else into
// new room of that size; the list's old room goes back. For lists that grow
// item by item in owners made by the hundred, so that a list does not grow
// through sizes an ended owner's list already reached.
template <class T>
void GrowIntoSpareRoom(std::vector<T>& list) {
    std::vector<T> roomier;
    MakeRoom(roomier, std::max<std::size_t>(2 * list.size(), 1));
    roomier.insert(roomier.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    GiveBackList(list);
    list = std::move(roomier);
}

// A list an owner takes from this thread's spares when it is made and hands
// back, emptied, when it ends: for owners made by the hundred in a battle
// (a cast's records) whose lists would otherwise be allocated anew each time.
template <class T>
class SpareList {
public:
    SpareList() : items(TakeSpareList<T>()) {}
    ~SpareList() { GiveBackList(items); }
    SpareList(const SpareList&) = delete;
    SpareList& operator=(const SpareList&) = delete;

    std::vector<T>& operator*() { return items; }
    const std::vector<T>& operator*() const { return items; }
    std::vector<T>* operator->() { return &items; }
    const std::vector<T>* operator->() const { return &items; }

private:
    std::vector<T> items;
};

}  // namespace platform::memory
