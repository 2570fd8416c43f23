#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "config/enums/EquipmentEnums.h"
#include "userdata/records/RuneAndMaterial.h"

namespace features {

// What the reward commands ask of crafting and runes.
class CraftingPort {
public:
    virtual ~CraftingPort() = default;
    // A stack of one rune drawn from the random-rune entry's rates with the
    // engine's menu generator; none (logged) without the entry.
    virtual std::optional<userdata::Rune> GenerateRandomRune(int32_t randomRuneId) = 0;
    // The kind and rarity of a crafting-material id; none when the crafting
    // table does not list it.
    virtual std::optional<std::pair<userdata::CraftingMaterialType, config::Rarity>> GetMaterialInfo(
        int32_t configId) = 0;
};

}  // namespace features
