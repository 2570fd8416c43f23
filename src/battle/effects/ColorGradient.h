#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/scene/Color.h"

namespace battle {

// A colour over time from 0 to 1: straight blends between colour keys, the
// first and last key's colour outside them.
class ColorGradient {
public:
    struct Key {
        float time = 0.0f;
        platform::engine::Color color;
    };

    // Opaque white throughout.
    ColorGradient();
    // Keys in any order; they are sorted by time. Throws core::ArgumentError
    // for no keys.
    explicit ColorGradient(std::vector<Key> keys);

    // Keys written "time r g b a" with channels from 0 to 1, separated by ';'
    // ("0 1 1 1 1; 1 1 1 1 0" fades white out). Throws core::FormatError
    // naming the key at fault.
    static ColorGradient Parse(std::string_view text);

    platform::engine::Color Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace battle
