#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "config/stats/StatsCap.h"
#include "platform/memory/ObjectList.h"

namespace battle {

// The handle of one change in force on a fighter's stat; unique within the
// component that gave it, never reused.
using StatChangeHandle = int32_t;

// The changes modifiers put on a component's stats, each kept as an entry of
// its own so that removing it gives back exactly what it added, whatever
// came and went in between. A stat reads its value with the entries of that
// stat added in the order they were made; with none in force the value is
// untouched, bit for bit.
template <class Stat>
class StatChanges {
public:
    StatChangeHandle Add(Stat stat, float amount) {
        entries_.push_back({++lastHandle_, stat, amount});
        return lastHandle_;
    }
    // False when no entry has the handle.
    bool Remove(StatChangeHandle handle) {
        const auto found = std::find_if(entries_.begin(), entries_.end(),
                                        [handle](const Entry& entry) { return entry.handle == handle; });
        if (found == entries_.end()) return false;
        entries_.erase(found);
        return true;
    }
    // The value with the entries of the stat.
    float Apply(Stat stat, float value) const {
        for (const Entry& entry : entries_) {
            if (entry.stat == stat) value += entry.amount;
        }
        return value;
    }

    // A stat whose bonus is a difference: base + diff, then the entries.
    float Additive(Stat stat, float base, float diff) const { return Apply(stat, base + diff); }
    // The difference that makes it read `value` with the entries in force.
    float DiffFor(Stat stat, float base, float value) const { return value - Apply(stat, 0.0f) - base; }
    // A stat whose bonus is a proportion of its base: base x (1 + prop),
    // then the entries while there is a base to be a proportion of.
    float Proportional(Stat stat, float base, float prop, bool hasBase) const {
        const float value = base * (1.0f + prop);
        return hasBase ? Apply(stat, value) : value;
    }
    // The proportion that makes it read `value` with the entries in force;
    // none without a base.
    std::optional<float> PropFor(Stat stat, float base, float value, bool hasBase) const {
        if (!hasBase) return std::nullopt;
        return (value - Apply(stat, 0.0f) - base) / base;
    }

private:
    struct Entry {
        StatChangeHandle handle;
        Stat stat;
        float amount;
    };
    // In size-class memory: a fighter's changes take the room an ended
    // fighter's left.
    platform::memory::ObjectList<Entry> entries_;
    StatChangeHandle lastHandle_ = 0;
};

// The value, lowered to the cap when the fighter has caps. Caps are doubles
// and compared as such.
inline float CapStat(float value, const std::optional<config::StatsCap>& caps, double config::StatsCap::*cap) {
    if (!caps) return value;
    return static_cast<float>(std::min(static_cast<double>(value), (*caps).*cap));
}

}  // namespace battle
