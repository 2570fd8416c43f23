#pragma once

#include <cstdint>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "userdata/records/ItemInfo.h"
#include "userdata/records/RuneAndMaterial.h"

namespace config {
class CraftConfig;
}
namespace platform::engine {
class Random;
}

namespace features {

// What salvaging one item yields, by the crafting table's extract formula
// of its kind and rarity: a number of material pieces between the formula's
// least and most (the most raised by the essence bonus), each of a rarity
// drawn by the formula's rates, merged by rarity.
class ItemExtractionLogic {
public:
    ItemExtractionLogic(const config::CraftConfig& config, userdata::ItemType itemType, config::Rarity rarity,
                        float essenceBonus = 0.0f)
        : config(&config), itemType(itemType), rarity(rarity), essenceBonus(essenceBonus) {}

    // Draws from `generator` as it stands (the count first, then one rarity
    // per piece): the caller seeds it. Nothing without a formula.
    std::vector<userdata::CraftingMaterial> Extract(platform::engine::Random& generator) const;
    // The most pieces: the formula's most and its fraction of the essence
    // bonus, rounded down.
    int32_t GetMaxMaterialQuantity(int32_t baseValue) const;
    // One free-standing powder stack per rarity with the summed quantity,
    // highest rarity first.
    static std::vector<userdata::CraftingMaterial> ValidateMaterials(const std::vector<userdata::CraftingMaterial>& materials);
    // Highest rarity first.
    static bool ComparerMaterial(const userdata::CraftingMaterial& a, const userdata::CraftingMaterial& b) {
        return b.rarity < a.rarity;
    }

private:
    const config::CraftConfig* config;
    userdata::ItemType itemType;
    config::Rarity rarity;
    float essenceBonus;
};

}  // namespace features
