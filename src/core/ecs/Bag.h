#pragma once

#include <cstddef>
#include <utility>

#include "platform/memory/ObjectList.h"

namespace core {

// A growable array that keeps the order of its elements. Its room comes
// from the size classes, so the bags of a later world (its entities, its
// groups) take what those of an ended one left.
template <class T>
class Bag {
public:
    explicit Bag(int capacity = 16) { items_.reserve(capacity > 0 ? static_cast<std::size_t>(capacity) : 0); }

    int Count() const { return static_cast<int>(items_.size()); }
    int Capacity() const { return static_cast<int>(items_.capacity()); }
    bool IsEmpty() const { return items_.empty(); }

    // Throws std::out_of_range for an index outside [0, Count()).
    const T& Get(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    // Unchecked.
    T& operator[](int index) { return items_[static_cast<std::size_t>(index)]; }
    const T& operator[](int index) const { return items_[static_cast<std::size_t>(index)]; }

    void Add(T item) { items_.push_back(std::move(item)); }
    void Clear() { items_.clear(); }
    // Keeps the first `count` elements; nothing when there are not more.
    void Truncate(int count) {
        if (count < Count()) items_.resize(static_cast<std::size_t>(count));
    }

    // Removes every element the predicate accepts; the others keep their order.
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(items_, predicate);
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    platform::memory::ObjectList<T> items_;
};

}  // namespace core
