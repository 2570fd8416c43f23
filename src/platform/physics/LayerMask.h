#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace platform::physics {

// A set of object layers, one bit per layer (bit n for layer n).
struct LayerMask {
    uint32_t value = 0;

    friend bool operator==(const LayerMask&, const LayerMask&) = default;
    friend LayerMask operator|(LayerMask a, LayerMask b) { return {a.value | b.value}; }

    static LayerMask None() { return {}; }
    static LayerMask All() { return {0xFFFFFFFFu}; }
    // The mask of one layer; empty for a number outside [0, 31].
    static LayerMask Of(int layer);
    // The layer's number, or -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // The mask of the named layers; names no layer has add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static LayerMask GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1u) != 0; }
};

}  // namespace platform::physics
