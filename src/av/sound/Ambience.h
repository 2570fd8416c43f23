#pragma once

#include "helpers/DistinctEnumValues.h"
#include "helpers/EnumNames.h"

namespace av {

// The looping background sounds of the world maps; NONE is silence.
enum class Ambience {
    MAP_1 = 0,
    MAP_2 = 1,
    MAP_3 = 2,
    MAP_4 = 3,
    MAP_5 = 4,
    NONE = 5,
};

constexpr auto EnumNames(Ambience) {
    return helpers::MakeEnumNames<Ambience>("Ambience", {
        {Ambience::MAP_1, "MAP_1"},
        {Ambience::MAP_2, "MAP_2"},
        {Ambience::MAP_3, "MAP_3"},
        {Ambience::MAP_4, "MAP_4"},
        {Ambience::MAP_5, "MAP_5"},
        {Ambience::NONE, "NONE"},
    });
}

static_assert(helpers::HasDistinctValues<Ambience>(), "two Ambience members share a number");

}  // namespace av
