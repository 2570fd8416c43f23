#pragma once

#include <cstdint>
#include <vector>

#include "helpers/utils/RandomUtils.h"

namespace app {

// One of the list's keys, drawn by its percentage from the engine's
// generator.
template <class Percentage, class Key>
Key DrawDropKey(const std::vector<Percentage>& percentages, Key (Percentage::*key)() const) {
    std::vector<int32_t> keys;
    std::vector<float> probabilities;
    for (const auto& entry : percentages) {
        keys.push_back(static_cast<int32_t>((entry.*key)()));
        probabilities.push_back(entry.Percentage() / 100.0f);
    }
    return static_cast<Key>(helpers::Utils::Random(keys, probabilities));
}

}  // namespace app
