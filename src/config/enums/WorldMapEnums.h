#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace config {

// How the world map picks the node it opens on.
enum class ShowWorldMapType : int32_t { CurrentNode = 0, HighestNode = 1, SpecificNode = 2 };

constexpr auto EnumNames(ShowWorldMapType) {
    using E = ShowWorldMapType;
    return helpers::MakeEnumNames<E>("ShowWorldMapType", {
        {E::CurrentNode, "CurrentNode"},
        {E::HighestNode, "HighestNode"},
        {E::SpecificNode, "SpecificNode"},
    });
}

// A star chest as the hero sees it.
enum class StarChestStatus : int32_t { Locked = 0, Available = 1, Opened = 2 };

constexpr auto EnumNames(StarChestStatus) {
    using E = StarChestStatus;
    return helpers::MakeEnumNames<E>("StarChestStatus", {
        {E::Locked, "Locked"},
        {E::Available, "Available"},
        {E::Opened, "Opened"},
    });
}

}  // namespace config
