#pragma once

#include <cstdint>
#include <vector>

#include "features/crafting/CraftUtils.h"
#include "features/crafting/CraftableItem.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace platform::engine {
class Random;
}

namespace features {

// The maker of one craftable entry's item, with what the entry costs.
class ItemCraftingLogic {
public:
    ItemCraftingLogic(CraftUtils utils, CraftableItem craftableItem)
        : utils(std::move(utils)), craftableItem(std::move(craftableItem)) {}
    virtual ~ItemCraftingLogic() = default;

    // Draws from `generator` as it stands: the caller seeds it.
    virtual CraftedItem Craft(platform::engine::Random& generator) = 0;
    // Free-standing powder stacks (collect id 0) of the recipe's positive
    // requirements, highest rarity first.
    std::vector<userdata::CraftingMaterial> GetRequiredMaterials() const;
    int32_t GetSoulCost() const { return utils.GetCraftCost(craftableItem); }

protected:
    CraftUtils utils;
    CraftableItem craftableItem;
};

// Rolls a piece of the entry's type and rarity through the hero's crafting
// roll, in the entry's look.
class EquipmentCraftingLogic final : public ItemCraftingLogic {
public:
    // Rows of the random-equipment table whose tier rates crafted pieces
    // roll: relics use the second.
    static constexpr int32_t CRAFTING_EQUIPMENT_RANDOM_ID = 7777772;
    static constexpr int32_t CRAFTING_ANCIENT_RANDOM_ID = 7777773;

    using ItemCraftingLogic::ItemCraftingLogic;
    CraftedItem Craft(platform::engine::Random& generator) override;
};

// One rune of the entry's kind and the rune rarity named like its rarity;
// draws nothing. A rarity no rune has throws std::invalid_argument.
class RuneCraftingLogic final : public ItemCraftingLogic {
public:
    using ItemCraftingLogic::ItemCraftingLogic;
    CraftedItem Craft(platform::engine::Random& generator) override;
};

}  // namespace features
