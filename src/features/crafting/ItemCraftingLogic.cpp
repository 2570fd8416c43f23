/*
 * Makes the item of one craftable entry and lists the materials its recipe asks for. Equipment is
 * rolled through the hero's generator with type and rarity pinned, while a rune is copied from the
 * entry itself. Neither path takes payment here; cost and materials are only reported.
 */
#include "features/crafting/ItemCraftingLogic.h"

#include <algorithm>
#include <stdexcept>

#include "config/economy/crafting/CraftConfig.h"
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/equipment/EquipmentTypeMethods.h"

namespace features {

std::vector<userdata::CraftingMaterial> ItemCraftingLogic::GetRequiredMaterials() const {
    std::vector<userdata::CraftingMaterial> materials;
    for (const auto& required : utils.GetRecipe(craftableItem).RequiredMaterials()) {
        if (required.Quantity() <= 0) continue;
        userdata::CraftingMaterial material;
        material.rarity = required.Rarity();
        material.type = userdata::CraftingMaterialType::POWDER;
        material.SetQuantity(required.Quantity());
        materials.push_back(material);
    }
    // Stable, so requirements of equal rarity keep the recipe's order. They also stay separate
    // stacks, as nothing merges them.
    std::stable_sort(materials.begin(), materials.end(),
                     [](const userdata::CraftingMaterial& a, const userdata::CraftingMaterial& b) {
                         return a.rarity > b.rarity;
                     });
    return materials;
}

CraftedItem EquipmentCraftingLogic::Craft(platform::engine::Random& generator) {
    const bool ancient = config::EquipmentTypeMethods::IsAncient(craftableItem.equipmentType);
    // Visual id 12 gives "ancient_12" for a relic; other pieces pass an empty category.
    const std::string visualCategory = ancient ? "ancient_" + std::to_string(craftableItem.visualId) : "";
    // A single type and a single rarity at 100 percent leave the roll no choice in either.
    const auto identity = utils.GetGenerator().CraftingRegerate(
        ancient ? CRAFTING_ANCIENT_RANDOM_ID : CRAFTING_EQUIPMENT_RANDOM_ID,
        {config::TypeDropPercentage(craftableItem.equipmentType, 100)},
        {config::RarityDropPercentage(craftableItem.rarity, 100)}, craftableItem.visualId, visualCategory, generator);
    return userdata::EquipmentCollectData(identity, 0);
}

CraftedItem RuneCraftingLogic::Craft(platform::engine::Random&) {
    // The entry's preview is already the rune the recipe makes.
    if (const auto* rune = std::get_if<userdata::Rune>(&craftableItem.item)) return *rune;
    // Reached when the entry's item holds something other than a rune.
    throw std::invalid_argument("Recipe " + std::to_string(craftableItem.id) + " makes no rune");
}

}  // namespace features
