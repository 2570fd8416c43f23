#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace core {

class Entity;

// The entities of a world by id, found in constant time: an open-addressed
// table with room for twice as many entities as the world holds, each id
// placed by a multiplicative hash and searched for from there. Its size
// follows the number of entities in the world, not the ids ever given, so
// once a world's population has peaked, filing allocates nothing.
class EntityIdIndex {
public:
    EntityIdIndex() : entries_(kSmallestCapacity) {}

    // The entity filed under the id, or null.
    Entity* Find(int32_t id) const {
        for (std::size_t at = Home(id);; at = Next(at)) {
            const Entry& entry = entries_[at];
            if (!entry.entity || entry.id == id) return entry.entity;
        }
    }

    // Files the entity under its id, which is not filed yet.
    void File(int32_t id, Entity& entity) {
        if ((count_ + 1) * 2 > entries_.size()) Grow();
        Place({id, &entity});
        ++count_;
    }

    // Nothing when the id is not filed.
    void Forget(int32_t id) {
        std::size_t hole = Home(id);
        while (entries_[hole].entity && entries_[hole].id != id) hole = Next(hole);
        if (!entries_[hole].entity) return;
        --count_;
        // Moves back every entry of the run after the hole that may stand in
        // it, so a search never stops early at an empty place.
        for (std::size_t at = Next(hole); entries_[at].entity; at = Next(at)) {
            const std::size_t home = Home(entries_[at].id);
            const bool homeBetweenHoleAndAt = hole < at ? (hole < home && home <= at) : (hole < home || home <= at);
            if (homeBetweenHoleAndAt) continue;
            entries_[hole] = entries_[at];
            hole = at;
        }
        entries_[hole] = {};
    }

private:
    static constexpr std::size_t kSmallestCapacity = 64;  // a power of two

    struct Entry {
        int32_t id = 0;
        Entity* entity = nullptr;  // null for an empty place
    };

    std::size_t Home(int32_t id) const {
        const uint64_t mixed = static_cast<uint64_t>(static_cast<uint32_t>(id)) * 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(mixed >> 32) & (entries_.size() - 1);
    }
    std::size_t Next(std::size_t at) const { return (at + 1) & (entries_.size() - 1); }

    void Place(Entry entry) {
        std::size_t at = Home(entry.id);
        while (entries_[at].entity) at = Next(at);
        entries_[at] = entry;
    }

    void Grow() {
        std::vector<Entry> old(entries_.size() * 2);
        old.swap(entries_);
        for (const Entry& entry : old) {
            if (entry.entity) Place(entry);
        }
    }

    std::vector<Entry> entries_;  // a power of two of them
    std::size_t count_ = 0;
};

}  // namespace core
