#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/memory/RecycledBlocks.h"

namespace platform::json {

// A map keyed by text that keeps its entries in insertion order: the order in
// which saved records list them and in which the mapper writes them as the
// members of a JSON object. Lookups by key are constant time.
template <typename V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // Iterates the entries as (key, value) pairs of references: values may be
    // changed in place, keys may not. Bind with `auto [key, value]`.
    class iterator {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = std::pair<const std::string&, V&>;

        iterator() = default;
        explicit iterator(typename std::vector<Entry>::iterator at) : at_(at) {}
        value_type operator*() const { return {at_->first, at_->second}; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++at_;
            return before;
        }
        friend bool operator==(const iterator&, const iterator&) = default;

    private:
        typename std::vector<Entry>::iterator at_;
    };

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& entry : entries) Set(entry.first, entry.second);
    }

    std::size_t Count() const { return entries_.size(); }
    // Room for this many entries in all: adding up to that many takes no
    // memory for the order or the index (each entry's key and node still do).
    void Reserve(std::size_t count) {
        entries_.reserve(count);
        index_.reserve(count);
    }
    bool Empty() const { return entries_.empty(); }
    bool Contains(std::string_view key) const { return index_.find(key) != index_.end(); }

    // The value stored under the key, or null.
    V* Find(std::string_view key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    const V* Find(std::string_view key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }

    // The value under the key, appending a default-constructed one first when
    // the key is absent.
    V& GetOrAdd(std::string_view key) {
        if (V* existing = Find(key)) return *existing;
        return Append(std::string(key), V{});
    }

    // Stores the value under the key: an existing entry keeps its place.
    V& Set(std::string_view key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        return Append(std::string(key), std::move(value));
    }

    // Appends the entry unless the key is present; answers whether it did.
    bool TryAdd(std::string_view key, V value) {
        if (Contains(key)) return false;
        Append(std::string(key), std::move(value));
        return true;
    }

    // Removes the entry; the others keep their order. Answers whether the key
    // was present.
    bool Remove(std::string_view key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        const std::size_t position = found->second;
        index_.erase(found);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    iterator begin() { return iterator(entries_.begin()); }
    iterator end() { return iterator(entries_.end()); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    V& Append(std::string key, V value) {
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
        return entries_.back().second;
    }

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::vector<Entry> entries_;
    // On recycled nodes: records made again for every battle (a loadout's
    // skill levels) add their entries into the nodes an ended one left.
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>,
                       memory::RecyclingAllocator<std::pair<const std::string, std::size_t>>>
        index_;
};

}  // namespace platform::json
