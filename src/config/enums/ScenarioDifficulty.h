#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace config {

// Difficulties of world-map nodes and battle modes; rows name them by member
// name.
enum class ScenarioDifficulty : int32_t { NORMAL = 0, HARD = 1, HELL = 2, INSANE = 3 };

constexpr auto EnumNames(ScenarioDifficulty) {
    using E = ScenarioDifficulty;
    return helpers::MakeEnumNames<E>("ScenarioDifficulty", {
        {E::NORMAL, "NORMAL"},
        {E::HARD, "HARD"},
        {E::HELL, "HELL"},
        {E::INSANE, "INSANE"},
    });
}

}  // namespace config
