#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace config {

// The bonus reward kind of a world-map node.
enum class NodeBonusRewardType : int32_t { None = 0, Soul = 1, Exp = 2, Equipment = 3 };

constexpr auto EnumNames(NodeBonusRewardType) {
    using E = NodeBonusRewardType;
    return helpers::MakeEnumNames<E>("NodeBonusRewardType", {
        {E::None, "None"},
        {E::Soul, "Soul"},
        {E::Exp, "Exp"},
        {E::Equipment, "Equipment"},
    });
}

// How a dungeon is played.
enum class DungeonMode : int32_t { SCENARIO = 0, TUTORIAL = 1, TOWER = 2 };

constexpr auto EnumNames(DungeonMode) {
    using E = DungeonMode;
    return helpers::MakeEnumNames<E>("DungeonMode", {
        {E::SCENARIO, "SCENARIO"},
        {E::TUTORIAL, "TUTORIAL"},
        {E::TOWER, "TOWER"},
    });
}

}  // namespace config
