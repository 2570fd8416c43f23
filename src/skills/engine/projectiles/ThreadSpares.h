#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace skills {

// Things an ended projectile hands back for the next one to reuse (its
// emptied lists, its unlinked map nodes), so that once a battle has warmed
// up its projectiles stop allocating them. Per thread, as a battle runs on
// one; up to a bound, so a burst does not keep its memory for the rest of
// the run.
template <class Item>
class ThreadSpares {
public:
    // This thread's spares; none once the thread has destroyed them at its
    // end (what is handed back after that is simply freed).
    static ThreadSpares* OfThisThread() {
        if (ended) return nullptr;
        thread_local ThreadSpares spares;
        return &spares;
    }

    ~ThreadSpares() { ended = true; }
    ThreadSpares(const ThreadSpares&) = delete;
    ThreadSpares& operator=(const ThreadSpares&) = delete;

    // A kept item, or a new one when none is kept.
    Item Take() {
        if (items.empty()) return Item{};
        Item item = std::move(items.back());
        items.pop_back();
        return item;
    }
    // Keeps the item, which the caller has emptied, unless enough are kept.
    void Keep(Item&& item) {
        if (items.size() >= kMostKept) return;
        if (items.capacity() == 0) items.reserve(kMostKept);
        items.push_back(std::move(item));
    }

private:
    ThreadSpares() = default;

    static constexpr std::size_t kMostKept = 256;
    static inline thread_local bool ended = false;
    std::vector<Item> items;
};

// An empty list, with the room of one an ended projectile handed back when
// there is one.
template <class T>
std::vector<T> TakeSpareList() {
    auto* spares = ThreadSpares<std::vector<T>>::OfThisThread();
    return spares ? spares->Take() : std::vector<T>{};
}

// Empties the list and keeps it for the next TakeSpareList; a list without
// room is not worth keeping.
template <class T>
void GiveBackList(std::vector<T>& list) {
    if (list.capacity() == 0) return;
    auto* spares = ThreadSpares<std::vector<T>>::OfThisThread();
    if (!spares) return;
    list.clear();
    spares->Keep(std::move(list));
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

}  // namespace skills
