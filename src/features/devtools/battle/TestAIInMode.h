#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace features {

// The AI test's two variants: the adventure test hall or the tower's first
// floor.
enum class TestAIInMode : int32_t { Adventure = 0, BloodyTower = 1 };

constexpr auto EnumNames(TestAIInMode) {
    using E = TestAIInMode;
    return helpers::MakeEnumNames<E>("TestAIInMode", {
        {E::Adventure, "Adventure"},
        {E::BloodyTower, "BloodyTower"},
    });
}

}  // namespace features
