#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace app {

// The kinds of item that can be salvaged into materials.
enum class EnhanceItemType : int32_t { EQUIPMENT = 0, PET = 1 };

constexpr auto EnumNames(EnhanceItemType) {
    using E = EnhanceItemType;
    return helpers::MakeEnumNames<E>("EnhanceItemType", {
        {E::EQUIPMENT, "EQUIPMENT"},
        {E::PET, "PET"},
    });
}

}  // namespace app
