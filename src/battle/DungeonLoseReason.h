#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace battle {

// Why a run was lost; the mode's lose logic and the lose popup read it.
enum class DungeonLoseReason : int32_t {
    MainCharacterDeath = 0,
    OutOfTime = 1,
};

constexpr auto EnumNames(DungeonLoseReason) {
    using E = DungeonLoseReason;
    return helpers::MakeEnumNames<E>("DungeonLoseReason", {
        {E::MainCharacterDeath, "MainCharacterDeath"},
        {E::OutOfTime, "OutOfTime"},
    });
}

}  // namespace battle
